package partyday.host.desktop;

import java.io.IOException;
import java.io.Reader;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Properties;

/** What a phone would learn from a server: on/off switches, from an optional properties file. */
final class Switches {
    static final String FILE_NAME = "host.properties";
    static final String ADS_EDITION = "ads_edition";
    static final String RATING = "rating";

    private final Properties values = new Properties();

    private Switches() {
        values.setProperty(ADS_EDITION, "true");
        values.setProperty("incentive_ad_2", "true");
    }

    static Switches read(Path file) {
        Switches switches = new Switches();
        if (Files.exists(file)) {
            try (Reader reader = Files.newBufferedReader(file)) {
                switches.values.load(reader);
            } catch (IOException | IllegalArgumentException error) {
                System.err.println("partyday: cannot read " + file + ": " + error.getMessage());
            }
        }
        return switches;
    }

    boolean isOn(String key) {
        String value = values.getProperty(key, "").trim();
        return value.equalsIgnoreCase("true") || value.equalsIgnoreCase("on");
    }
}
