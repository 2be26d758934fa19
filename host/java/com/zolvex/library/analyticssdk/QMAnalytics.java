package com.zolvex.library.analyticssdk;

import java.util.HashMap;
import partyday.host.HostServices;
import partyday.host.Service;

/** Analytics events. The host hears of them, and they go no further. */
public final class QMAnalytics extends Service {
    private boolean debugMode;

    public QMAnalytics(HostServices host) {
        super(host);
    }

    @Override
    public boolean register() {
        return nativeInit();
    }

    public void sendEvent(String name, String value, String label) {
        host.called("sendEvent", name, value, label);
    }

    public void sendEvent(String name, String value, HashMap<String, String> details) {
        host.called("sendEvent", name, value, details);
    }

    public void setDebugMode(boolean debug) {
        host.called("setDebugMode", debug);
        debugMode = debug;
    }

    public void endSession() {
        host.called("endSession");
    }

    public boolean getDebugMode() {
        host.called("getDebugMode");
        return debugMode;
    }

    private native boolean nativeInit();
}
