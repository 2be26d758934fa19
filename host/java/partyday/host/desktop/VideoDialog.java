package partyday.host.desktop;

import java.util.concurrent.CompletableFuture;
import javax.swing.JLabel;
import javax.swing.SwingConstants;
import javax.swing.Timer;
import partyday.host.AdEvents.VideoEnd;

/** The count-down that stands in for a rewarded video. */
final class VideoDialog {
    private static final int SECONDS = 5;
    private static final float DIGIT_SIZE = 96;
    private static final String MESSAGE =
            "This count-down stands in for a video. Wait until it ends to get your prize!";

    private final PartyDialog<VideoEnd> dialog = new PartyDialog<>(MESSAGE, VideoEnd.CLOSED);
    private final JLabel digit = new JLabel(String.valueOf(SECONDS), SwingConstants.CENTER);
    private int secondsLeft = SECONDS;

    private VideoDialog() {
        digit.setFont(PartyDialog.TYPE.deriveFont(DIGIT_SIZE));
        digit.setForeground(PartyDialog.PINK);
        dialog.setCentre(digit);
        dialog.addButton("Skip, no prize", PartyButton.Kind.NO, VideoEnd.SKIPPED);
    }

    static CompletableFuture<VideoEnd> play() {
        VideoDialog video = new VideoDialog();
        Timer clock = new Timer(1000, event -> video.countDown());
        clock.start();
        return video.dialog.open().whenComplete((end, error) -> clock.stop());
    }

    private void countDown() {
        if (!dialog.isShowing()) {
            return;
        }
        digit.setText(String.valueOf(--secondsLeft));
        if (secondsLeft == 0) {
            dialog.close(VideoEnd.WATCHED);
        }
    }
}
