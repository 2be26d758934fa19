package partyday.host.desktop;

import com.zolvex.library.velt.ads.ZVAdsManager;
import java.awt.GraphicsEnvironment;
import java.awt.Toolkit;
import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import partyday.host.AssetFolder;
import partyday.host.HostServices;
import partyday.host.NativeGame;
import partyday.host.Services;

/**
 * The desktop stand-in for the phone app: loads the game's library, registers the services and
 * runs the game. The launcher passes the library, the assets and the version as system properties.
 */
public final class Main {
    private static final int FAILURE = 1;
    private static final int BAD_USAGE = 2;

    private Main() {}

    public static void main(String[] arguments) {
        // A dialog's threads would otherwise keep the process alive after the game has ended.
        System.exit(run(arguments));
    }

    private static int run(String[] arguments) {
        Options options;
        try {
            options = Options.parse(arguments);
        } catch (IllegalArgumentException error) {
            System.err.println("partyday: " + error.getMessage());
            System.err.println("Try 'partyday --help'.");
            return BAD_USAGE;
        }
        if (options.help()) {
            System.out.print(Options.USAGE);
            return 0;
        }
        try {
            return play(options);
        } catch (IOException | UnsatisfiedLinkError error) {
            System.err.println("partyday: cannot start: " + error);
            return FAILURE;
        }
    }

    /**
     * Opens Swing's connection to the display while the rest starts up. It must be open before the
     * game's window: the X library has one error handler for the whole process, and the game's
     * window system, when it closes, puts back the handler that it found when it opened. Found
     * before Swing's, that is the library's default one, which ends the process with status 1 at
     * the first stale window that a dialog leaves behind.
     */
    private static Thread startWindowing() {
        Thread windowing = new Thread(Main::openToolkit, "windowing");
        windowing.start();
        return windowing;
    }

    private static void openToolkit() {
        if (!GraphicsEnvironment.isHeadless()) {
            Toolkit.getDefaultToolkit();
        }
    }

    private static void finish(Thread windowing) {
        try {
            windowing.join();
        } catch (InterruptedException error) {
            Thread.currentThread().interrupt();
        }
    }

    private static int play(Options options) throws IOException {
        File assets = new File(System.getProperty("partyday.assets"));
        if (!assets.isDirectory()) {
            throw new IOException("no assets in " + assets + "; ./run.sh builds them");
        }
        Thread windowing = startWindowing();
        UserFolders folders = new UserFolders(options.home());
        Files.createDirectories(folders.settings());
        HostServices host =
                new DesktopServices(
                        folders,
                        new AssetFolder(assets),
                        Switches.read(folders.settings().resolve(Switches.FILE_NAME)),
                        options.verbose());

        NativeGame.load(System.getProperty("partyday.library"));
        NativeGame.setVerbose(options.verbose());
        Services.register(Services.create(host, new ZVAdsManager(host)));
        finish(windowing);
        return NativeGame.run(
                assets.getPath(), folders.settings().toString(), options.width(), options.height());
    }
}
