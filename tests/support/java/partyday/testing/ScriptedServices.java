package partyday.testing;

import java.io.File;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.function.Consumer;
import java.util.function.IntConsumer;
import partyday.host.AdEvents;
import partyday.host.AdEvents.VideoEnd;
import partyday.host.AssetFolder;
import partyday.host.HostServices;

/** Host services that record every call and answer as told. Results wait in a queue. */
final class ScriptedServices implements HostServices {
    /** The answers that each topic can be given; the first is its default. */
    private static final Map<String, List<String>> CHOICES =
            Map.of(
                    "video", List.of("reward", "skip", "close", "refuse", "none"),
                    "network", List.of("on", "off", "throw"),
                    "storage", List.of("grant", "deny"),
                    "share", List.of("ok", "fail"),
                    "switch", List.of("off", "on"),
                    "rating", List.of("off", "on"),
                    "ads", List.of("on", "off"));

    private static final Map<String, VideoEnd> VIDEO_ENDS =
            Map.of("reward", VideoEnd.WATCHED, "skip", VideoEnd.SKIPPED, "close", VideoEnd.CLOSED);

    /** Each call is its method's name followed by its arguments. */
    final List<String[]> calls = new ArrayList<>();

    final List<Runnable> results = new ArrayList<>();
    String storagePath;
    AssetFolder assets = builtAssets();

    private final Map<String, String> answers = new HashMap<>();

    void reset() {
        calls.clear();
        results.clear();
        storagePath = null;
        assets = builtAssets();
        answers.clear();
    }

    private static AssetFolder builtAssets() {
        return new AssetFolder(new File(System.getProperty("partyday.assets")));
    }

    /** A topic is a key of CHOICES, which "switch" follows with a space and the switch's key. */
    boolean tell(String topic, String answer) {
        if (!choicesOf(topic).contains(answer)) {
            return false;
        }
        answers.put(topic, answer);
        return true;
    }

    private static List<String> choicesOf(String topic) {
        return CHOICES.getOrDefault(topic.startsWith("switch ") ? "switch" : topic, List.of());
    }

    private String answerTo(String topic) {
        return answers.getOrDefault(topic, choicesOf(topic).get(0));
    }

    @Override
    public void called(String method, Object... arguments) {
        String[] call = new String[arguments.length + 1];
        call[0] = method;
        for (int i = 0; i < arguments.length; i++) {
            call[i + 1] = String.valueOf(arguments[i]);
        }
        calls.add(call);
    }

    @Override
    public boolean isAdsEdition() {
        return answerTo("ads").equals("on");
    }

    @Override
    public void loadVideo(AdEvents events) {
        results.add(
                hasVideo()
                        ? () -> events.onAdsLoaded(AdEvents.REWARDED)
                        : () -> events.onAdsFailed(AdEvents.REWARDED, "no video"));
    }

    @Override
    public boolean hasVideo() {
        return !answerTo("video").equals("none");
    }

    @Override
    public boolean playVideo(String placement, AdEvents events) {
        VideoEnd end = VIDEO_ENDS.get(answerTo("video"));
        if (end == null) {
            return false;
        }
        results.add(() -> events.onAdsExpanded(AdEvents.REWARDED));
        results.add(() -> events.endVideo(placement, end));
        return true;
    }

    @Override
    public void alert(String message, String cancelCaption) {}

    @Override
    public boolean hasNetwork() {
        if (answerTo("network").equals("throw")) {
            throw new IllegalStateException("told to throw");
        }
        return answerTo("network").equals("on");
    }

    @Override
    public void askStoragePermission(Consumer<Boolean> granted) {
        boolean answer = answerTo("storage").equals("grant");
        results.add(() -> granted.accept(answer));
    }

    @Override
    public String storagePath() {
        return storagePath;
    }

    @Override
    public AssetFolder assets() {
        return assets;
    }

    @Override
    public String version() {
        return "1.0.0";
    }

    @Override
    public void share(String photoPath, IntConsumer result) {
        int code = answerTo("share").equals("ok") ? 1 : 0;
        results.add(() -> result.accept(code));
    }

    @Override
    public void openStorePage(Runnable rated) {
        results.add(rated);
    }

    @Override
    public void showLegalPage(LegalPage page) {}

    @Override
    public void askPrivacyConsent(Runnable accepted) {
        results.add(accepted);
    }

    @Override
    public boolean isSwitchOn(String key) {
        return answerTo("switch " + key).equals("on");
    }

    @Override
    public boolean offersRating() {
        return answerTo("rating").equals("on");
    }
}
