package partyday.host;

/** The game's library, as far as a host steers it. The other side is in host/native. */
public final class NativeGame {
    private NativeGame() {}

    /** Native methods are found only in a library that a class of the same loader has loaded. */
    public static void load(String libraryPath) {
        System.load(libraryPath);
    }

    public static native void setVerbose(boolean verbose);

    /** Opens the window and plays until the game quits; answers the exit status. */
    public static native int run(String assetFolder, String settingsFolder, int width, int height);

    /** Ends {@link #run} with everything saved. Any thread may ask. */
    public static native void quit();

    /** While a dialog covers the game, it waits in the background. Any thread may tell. */
    public static native void setCovered(boolean covered);

    /** The x and y of the game's middle on the desktop; null while minimised. Any thread may ask. */
    public static native int[] windowCentre();

    /** Whether a second finger reaches the game. For the game's main thread. */
    public static native void setMultipleTouchEnabled(boolean enabled);
}
