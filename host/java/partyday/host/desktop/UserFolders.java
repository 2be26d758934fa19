package partyday.host.desktop;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/** Where settings and photos go: the desktop's usual places, or one home folder if not null. */
record UserFolders(Path home) {
    Path settings() {
        Path usual = xdgFolder("XDG_DATA_HOME", ".local/share").resolve("party-day");
        return home != null ? home : usual;
    }

    Path photos() {
        return (home != null ? home : pictures()).resolve("Party Day");
    }

    /** The folder's name depends on the user's language, so the desktop lists it in a file. */
    private static Path pictures() {
        Path list = xdgFolder("XDG_CONFIG_HOME", ".config").resolve("user-dirs.dirs");
        Path usual = userHome().resolve("Pictures");
        try {
            Matcher entry =
                    Pattern.compile("(?m)^XDG_PICTURES_DIR=\"(?:\\$HOME/*)?(.*)\"")
                            .matcher(Files.readString(list));
            return entry.find() ? userHome().resolve(entry.group(1)) : usual;
        } catch (IOException noList) {
            return usual;
        }
    }

    private static Path xdgFolder(String variable, String belowHome) {
        return absolutePathIn(variable, userHome().resolve(belowHome));
    }

    private static Path userHome() {
        return absolutePathIn("HOME", Path.of(System.getProperty("user.home")));
    }

    private static Path absolutePathIn(String variable, Path fallback) {
        String value = System.getenv(variable);
        return value != null && value.startsWith("/") ? Path.of(value) : fallback;
    }
}
