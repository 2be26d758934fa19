package partyday.host;

import java.util.function.Consumer;
import java.util.function.IntConsumer;

/**
 * Everything that a host decides or shows for the game.
 *
 * <p>The classes that the native bridges call are thin shells over this interface. Its methods are
 * called on the game's main thread and must return at once; a result that takes time is given to
 * its callback later, on a thread of the host's own, as on a phone.
 */
public interface HostServices {
    /** The texts that the settings pop-up links to. */
    enum LegalPage {
        PRIVACY,
        AGREEMENT,
        KIDS_PRIVACY,
        KIDS_AGREEMENT,
        /** The publisher's user centre, where a phone signs in. */
        USER_CENTRE
    }

    /** Hears of every call from the game, under its Java name, before the call is served. */
    void called(String method, Object... arguments);

    boolean isAdsEdition();

    void loadVideo(AdEvents events);

    boolean hasVideo();

    /** Answers whether the video starts; how it ends is told to {@code events}. */
    boolean playVideo(String placement, AdEvents events);

    /** An alert with a {@code cancelCaption} asks whether to quit; one without only informs. */
    void alert(String message, String cancelCaption);

    boolean hasNetwork();

    void askStoragePermission(Consumer<Boolean> granted);

    /** The folder under which photos are saved, or an empty text when there is none. */
    String storagePath();

    AssetFolder assets();

    String version();

    /** The result is 0 for a photo that was not shared. */
    void share(String photoPath, IntConsumer result);

    void openStorePage(Runnable rated);

    void showLegalPage(LegalPage page);

    void askPrivacyConsent(Runnable accepted);

    boolean isSwitchOn(String key);

    boolean offersRating();
}
