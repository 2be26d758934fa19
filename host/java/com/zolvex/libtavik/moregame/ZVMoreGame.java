package com.zolvex.libtavik.moregame;

import partyday.host.HostServices;
import partyday.host.Service;

/** The partner's more-games page and offer wall. There is no partner here, so neither exists. */
public final class ZVMoreGame extends Service {
    public ZVMoreGame(HostServices host) {
        super(host);
    }

    @Override
    public boolean register() {
        return nativeInit();
    }

    public void showMoreGame() {
        host.called("showMoreGame");
    }

    public void showMoreIcon(int width, int height, int x, int y) {
        host.called("showMoreIcon", width, height, x, y);
    }

    public boolean hasMoreGame() {
        host.called("hasMoreGame");
        return false;
    }

    public boolean hasIntegralWall() {
        host.called("hasIntegralWall");
        return false;
    }

    public void hideMoreIcon() {
        host.called("hideMoreIcon");
    }

    public void showIntegralWall() {
        host.called("showIntegralWall");
    }

    private native boolean nativeInit();

    public native void integralWallReward(int amount);
}
