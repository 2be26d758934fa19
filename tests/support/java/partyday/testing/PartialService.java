package partyday.testing;

/** Has the start of several bridges' method tables, but the whole of none. */
final class PartialService {
    void preloadAllAds() {
        ScriptedHost.SERVICES.called("partial preloadAllAds");
    }

    void showBannerAds(String placement) {
        ScriptedHost.SERVICES.called("partial showBannerAds", placement);
    }

    /** Stands after a missing method in the ads table, so it must never be found. */
    void hideNative() {
        ScriptedHost.SERVICES.called("partial hideNative");
    }

    void sendMailByIntent(String subject, String body) {
        ScriptedHost.SERVICES.called("partial sendMailByIntent", subject, body);
    }

    void showMoreGame() {
        ScriptedHost.SERVICES.called("partial showMoreGame");
    }
}
