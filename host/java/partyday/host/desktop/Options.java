package partyday.host.desktop;

import java.nio.file.Path;
import java.util.Iterator;
import java.util.List;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/** The command line. The home is null unless one is given. */
record Options(int width, int height, Path home, boolean verbose, boolean help) {
    static final String USAGE =
            """
            Usage: partyday [OPTION]...
            Party Day, a dress-up game.

              --size WxH   the window's size in pixels (default: 640x960), shrunk to fit the display
              --home DIR   keep settings and photos in DIR (default: $XDG_DATA_HOME/party-day,
                           and "Party Day" among your pictures)
              --verbose    log what the game and the host do
              --help       show this text

            The mouse is a finger and Escape goes back. To pinch: press, hold Ctrl and let go,
            which leaves that finger down; then drag a second one.
            """;

    private static final int SMALLEST_SIDE = 100;
    private static final int LARGEST_SIDE = 4096;

    /** Throws an IllegalArgumentException whose message is meant for the user. */
    static Options parse(String[] arguments) {
        int[] size = {640, 960};
        Path home = null;
        boolean verbose = false;
        boolean help = false;
        for (Iterator<String> rest = List.of(arguments).iterator(); rest.hasNext(); ) {
            String option = rest.next();
            switch (option) {
                case "--size" -> size = parseSize(valueOf(option, rest));
                case "--home" -> home = Path.of(valueOf(option, rest)).toAbsolutePath();
                case "--verbose" -> verbose = true;
                case "--help" -> help = true;
                default -> throw new IllegalArgumentException("unknown option '" + option + "'");
            }
        }
        return new Options(size[0], size[1], home, verbose, help);
    }

    private static String valueOf(String option, Iterator<String> rest) {
        String value = rest.hasNext() ? rest.next() : "";
        if (value.isEmpty() || value.startsWith("--")) {
            throw new IllegalArgumentException(option + " needs a value");
        }
        return value;
    }

    private static int[] parseSize(String text) {
        Matcher sides = Pattern.compile("(\\d{1,9})x(\\d{1,9})").matcher(text);
        if (!sides.matches()) {
            throw new IllegalArgumentException("'" + text + "' is not a size such as 640x960");
        }
        int[] size = {Integer.parseInt(sides.group(1)), Integer.parseInt(sides.group(2))};
        for (int side : size) {
            if (side < SMALLEST_SIDE || side > LARGEST_SIDE) {
                throw new IllegalArgumentException(
                        "a window's sides run from " + SMALLEST_SIDE + " to " + LARGEST_SIDE);
            }
        }
        return size;
    }
}
