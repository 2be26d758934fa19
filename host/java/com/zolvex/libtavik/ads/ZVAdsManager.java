package com.zolvex.libtavik.ads;

import partyday.host.AdsService;
import partyday.host.HostServices;

/** Ads, in the partner's edition. */
public final class ZVAdsManager extends AdsService {
    public ZVAdsManager(HostServices host) {
        super(host);
    }

    @Override
    public boolean register() {
        return navtiveInit();
    }

    private native boolean navtiveInit();

    @Override
    public native void onAdsLoaded(int type);

    @Override
    public native void onAdsFailed(int type, String message);

    @Override
    public native void onAdsClicked(int type);

    @Override
    public native void onAdsExpanded(int type);

    @Override
    public native void onAdsCollapsed(int type);

    @Override
    public native void onAdsRewarded(String name, int amount, boolean skipped);

    public native void onExitCallback(boolean confirmed);
}
