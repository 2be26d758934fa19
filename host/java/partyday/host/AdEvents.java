package partyday.host;

/** What a host tells the game about its ads. Both editions of the ads class do so natively. */
public interface AdEvents {
    /** The kind of ad that a rewarded video is. */
    int REWARDED = 3571;

    /** The ways in which a video can end. */
    enum VideoEnd {
        WATCHED,
        SKIPPED,
        /** Closed before the player could say anything about the reward. */
        CLOSED
    }

    void onAdsLoaded(int type);

    void onAdsFailed(int type, String message);

    void onAdsClicked(int type);

    void onAdsExpanded(int type);

    void onAdsCollapsed(int type);

    void onAdsRewarded(String name, int amount, boolean skipped);

    /** Sends the events that end a video: its reward, its closing, and the next one's arrival. */
    default void endVideo(String placement, VideoEnd end) {
        if (end != VideoEnd.CLOSED) {
            boolean skipped = end == VideoEnd.SKIPPED;
            onAdsRewarded(placement, skipped ? 0 : 1, skipped);
        }
        onAdsCollapsed(REWARDED);
        onAdsLoaded(REWARDED);
    }
}
