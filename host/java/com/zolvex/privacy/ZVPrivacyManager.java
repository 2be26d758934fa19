package com.zolvex.privacy;

import partyday.host.HostServices;
import partyday.host.HostServices.LegalPage;
import partyday.host.Service;

/** The legal texts, and the dialog that asks for consent to them. */
public final class ZVPrivacyManager extends Service {
    public ZVPrivacyManager(HostServices host) {
        super(host);
    }

    @Override
    public boolean register() {
        return nativeInit();
    }

    public boolean showLoginPrivacyDialog() {
        host.called("showLoginPrivacyDialog");
        host.askPrivacyConsent(this::onAcceptPrivacy);
        return true;
    }

    public void showPrivacyDetail() {
        host.called("showPrivacyDetail");
        host.showLegalPage(LegalPage.PRIVACY);
    }

    public void showUserProtocolDetail() {
        host.called("showUserProtocolDetail");
        host.showLegalPage(LegalPage.AGREEMENT);
    }

    public void showKidsPrivacyDetail() {
        host.called("showKidsPrivacyDetail");
        host.showLegalPage(LegalPage.KIDS_PRIVACY);
    }

    public void showKidsUserProtocolDetail() {
        host.called("showKidsUserProtocolDetail");
        host.showLegalPage(LegalPage.KIDS_AGREEMENT);
    }

    private native boolean nativeInit();

    private native void onAcceptPrivacy();
}
