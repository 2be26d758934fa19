package partyday.host.desktop;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.InvalidPathException;
import java.util.Arrays;
import java.util.concurrent.Executor;
import java.util.concurrent.Executors;
import java.util.function.Consumer;
import java.util.function.IntConsumer;
import partyday.host.AdEvents;
import partyday.host.AdEvents.VideoEnd;
import partyday.host.AssetFolder;
import partyday.host.HostServices;
import partyday.host.NativeGame;

/**
 * The host's services on a desktop. Nothing here uses the network.
 *
 * <p>Swing takes longer to load than the game takes to start, so it is first touched by the first
 * dialog, and then on the host's own thread.
 */
final class DesktopServices implements HostServices {
    private final UserFolders folders;
    private final AssetFolder assets;
    private final Switches switches;
    private final boolean verbose;
    private final Executor hostThread = Executors.newSingleThreadExecutor();
    private final Dialogs dialogs = new Dialogs(hostThread);

    DesktopServices(UserFolders folders, AssetFolder assets, Switches switches, boolean verbose) {
        this.folders = folders;
        this.assets = assets;
        this.switches = switches;
        this.verbose = verbose;
        note("settings in " + folders.settings() + ", photos in " + folders.photos());
    }

    @Override
    public void called(String method, Object... arguments) {
        note(method + " " + Arrays.toString(arguments));
    }

    private void note(String line) {
        if (verbose) {
            System.err.println("host: " + line);
        }
    }

    /** Tells the verbose log what a switch answered. */
    private boolean answer(String key, boolean on) {
        note(key + " is " + (on ? "on" : "off"));
        return on;
    }

    @Override
    public boolean isAdsEdition() {
        return answer(Switches.ADS_EDITION, switches.isOn(Switches.ADS_EDITION));
    }

    @Override
    public void loadVideo(AdEvents events) {
        hostThread.execute(() -> events.onAdsLoaded(AdEvents.REWARDED));
    }

    @Override
    public boolean hasVideo() {
        return true;
    }

    @Override
    public boolean playVideo(String placement, AdEvents events) {
        hostThread.execute(() -> events.onAdsExpanded(AdEvents.REWARDED));
        dialogs.show(VideoDialog::play, VideoEnd.CLOSED, end -> events.endVideo(placement, end));
        return true;
    }

    @Override
    public void alert(String message, String cancelCaption) {
        if (cancelCaption.isEmpty()) {
            dialogs.tell(message);
        } else {
            String confirmCaption = Dialogs.okCaption(message);
            dialogs.ask(message, confirmCaption, cancelCaption, onYes(NativeGame::quit));
        }
    }

    /** The stand-in video needs no network, so the game is never told that there is none. */
    @Override
    public boolean hasNetwork() {
        return true;
    }

    @Override
    public void askStoragePermission(Consumer<Boolean> granted) {
        hostThread.execute(() -> granted.accept(!storagePath().isEmpty()));
    }

    @Override
    public String storagePath() {
        try {
            return Files.createDirectories(folders.photos()).toString();
        } catch (IOException | InvalidPathException error) {
            System.err.println("partyday: no folder for photos: " + error);
            return "";
        }
    }

    @Override
    public AssetFolder assets() {
        return assets;
    }

    @Override
    public String version() {
        return System.getProperty("partyday.version", "");
    }

    @Override
    public void share(String photoPath, IntConsumer result) {
        String message = "Your photo is ready to share.\nIt is saved here:\n\n" + photoPath;
        dialogs.ask(message, "Done", "Cancel", done -> result.accept(done ? 1 : 0));
    }

    /** There is no store to visit, so the visit is over at once. */
    @Override
    public void openStorePage(Runnable rated) {
        hostThread.execute(rated);
    }

    @Override
    public void showLegalPage(LegalPage page) {
        dialogs.tell(LegalTexts.of(page));
    }

    @Override
    public void askPrivacyConsent(Runnable accepted) {
        dialogs.ask(LegalTexts.of(LegalPage.PRIVACY), "Accept", "Decline", onYes(accepted));
    }

    @Override
    public boolean isSwitchOn(String key) {
        return answer(key, switches.isOn(key));
    }

    @Override
    public boolean offersRating() {
        return answer(Switches.RATING, switches.isOn(Switches.RATING));
    }

    private static Consumer<Boolean> onYes(Runnable action) {
        return yes -> {
            if (yes) {
                action.run();
            }
        };
    }
}
