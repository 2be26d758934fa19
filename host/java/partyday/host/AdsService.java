package partyday.host;

/** What the two editions of the ads class share. Only rewarded videos are ever shown. */
public abstract class AdsService extends Service implements AdEvents {
    protected AdsService(HostServices host) {
        super(host);
    }

    public void preloadAllAds() {
        host.called("preloadAllAds");
        host.loadVideo(this);
    }

    public void showBannerAds(String placement) {
        host.called("showBannerAds", placement);
    }

    public void showNative(int x, int y, int width, int height, String placement) {
        host.called("showNative", x, y, width, height, placement);
    }

    public void hideNative() {
        host.called("hideNative");
    }

    public void showInterstitialAds(String placement) {
        host.called("showInterstitialAds", placement);
    }

    public void showLoadingPageInterstitialAds() {
        host.called("showLoadingPageInterstitialAds");
    }

    public void showCrosspromoAds() {
        host.called("showCrosspromoAds");
    }

    public boolean showRewardedAds(String placement) {
        host.called("showRewardedAds", placement);
        return host.playVideo(placement, this);
    }

    public void setBannerAdsVisibility(boolean visible) {
        host.called("setBannerAdsVisibility", visible);
    }

    public void removeBannerAds() {
        host.called("removeBannerAds");
    }

    public void setLayout(int layout) {
        host.called("setLayout", layout);
    }

    public void setDebugMode(boolean debug) {
        host.called("setDebugMode", debug);
    }

    public void setAdsActive(boolean active) {
        host.called("setAdsActive", active);
    }

    public boolean isRewardAdsAvailable(String placement) {
        host.called("isRewardAdsAvailable", placement);
        return host.hasVideo();
    }

    public boolean needShowAdsTips() {
        host.called("needShowAdsTips");
        return false;
    }

    public boolean isAdsVersionPack() {
        host.called("isAdsVersionPack");
        return host.isAdsEdition();
    }
}
