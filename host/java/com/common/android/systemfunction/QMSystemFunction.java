package com.common.android.systemfunction;

import partyday.host.HostServices;
import partyday.host.NativeGame;
import partyday.host.Service;

/** Alerts, storage, store pages and facts about the device. */
public final class QMSystemFunction extends Service {
    private boolean multipleTouch = true;

    public QMSystemFunction(HostServices host) {
        super(host);
    }

    @Override
    public boolean register() {
        return nativeInit();
    }

    public void sendMailByIntent(String subject, String body) {
        host.called("sendMailByIntent", subject, body);
    }

    public void requestStoragePermission() {
        host.called("requestStoragePermission");
        host.askStoragePermission(this::nativeOnRequestStoragePermissionResult);
    }

    public void popAlertDialog(String message, String cancelCaption) {
        host.called("popAlertDialog", message, cancelCaption);
        host.alert(message, cancelCaption);
    }

    public void makeToast(String message) {
        host.called("makeToast", message);
    }

    public void showMoreGame() {
        host.called("showMoreGame");
    }

    public void showPrivacy() {
        host.called("showPrivacy");
        host.showLegalPage(HostServices.LegalPage.PRIVACY);
    }

    public void go2MarketDetail() {
        host.called("go2MarketDetail");
        host.openStorePage(this::nativeOnRatingResult);
    }

    public void rating() {
        host.called("rating");
    }

    public void contactUs() {
        host.called("contactUs");
    }

    public void sendEmailAndAssetPic(String subject, String body, String asset) {
        host.called("sendEmailAndAssetPic", subject, body, asset);
    }

    public void sendEmailAndFilePic(String subject, String body, String file) {
        host.called("sendEmailAndFilePic", subject, body, file);
    }

    public String getSdCardPath() {
        host.called("getSdCardPath");
        return host.storagePath();
    }

    public boolean checkNetworkAvailable() {
        host.called("checkNetworkAvailable");
        return host.hasNetwork();
    }

    public boolean isTabletAvailable() {
        host.called("isTabletAvailable");
        return false;
    }

    public float densityScale() {
        host.called("densityScale");
        return 1;
    }

    public void newsBlast() {
        host.called("newsBlast");
    }

    public void refreshDCIM(String path) {
        host.called("refreshDCIM", path);
    }

    public int listAssetFiles(String folder) {
        host.called("listAssetFiles", folder);
        return host.assets().countFiles(folder);
    }

    public void setMultipleTouchEnabled(boolean enabled) {
        host.called("setMultipleTouchEnabled", enabled);
        multipleTouch = enabled;
        NativeGame.setMultipleTouchEnabled(enabled);
    }

    public void checkAlbumPermission() {
        host.called("checkAlbumPermission");
        host.askStoragePermission(this::nativeOnCheckAlbumPermissionResult);
    }

    public boolean isMultipleTouchEnabled() {
        host.called("isMultipleTouchEnabled");
        return multipleTouch;
    }

    public String getAppVersionString() {
        host.called("getAppVersionString");
        return host.version();
    }

    public void showICPPage() {
        host.called("showICPPage");
    }

    private native boolean nativeInit();

    public native void nativeDestroy();

    private native void nativeOnRatingResult();

    private native void nativeOnCheckAlbumPermissionResult(boolean granted);

    private native void nativeOnRequestStoragePermissionResult(boolean granted);
}
