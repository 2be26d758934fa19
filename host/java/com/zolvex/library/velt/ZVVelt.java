package com.zolvex.library.velt;

import partyday.host.HostServices;
import partyday.host.HostServices.LegalPage;
import partyday.host.Service;

/** The platform SDK: remote switches, the rating entrance and the store's pages. */
public final class ZVVelt extends Service {
    public ZVVelt(HostServices host) {
        super(host);
    }

    @Override
    public boolean register() {
        return nativeInit();
    }

    public long getServerTime() {
        host.called("getServerTime");
        return System.currentTimeMillis();
    }

    public boolean showRatingentrance() {
        host.called("showRatingentrance");
        return host.offersRating();
    }

    public void showNuvoMoreGame() {
        host.called("showNuvoMoreGame");
    }

    public void showUserCenter() {
        host.called("showUserCenter");
        host.showLegalPage(LegalPage.USER_CENTRE);
    }

    public boolean getSwitchState(String key) {
        host.called("getSwitchState", key);
        return host.isSwitchOn(key);
    }

    private native boolean nativeInit();
}
