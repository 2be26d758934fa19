package com.common.android.social_network;

import partyday.host.HostServices;
import partyday.host.Service;

/** Shares a saved photo. */
public final class SocialNetworkCenter extends Service {
    public SocialNetworkCenter(HostServices host) {
        super(host);
    }

    @Override
    public boolean register() {
        return nativeInit();
    }

    public void shareWithImage(String path) {
        host.called("shareWithImage", path);
        host.share(path, this::nativeNetworkResult);
    }

    private native boolean nativeInit();

    private native void nativeNetworkResult(int code);
}
