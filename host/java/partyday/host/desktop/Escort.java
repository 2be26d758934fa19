package partyday.host.desktop;

import java.awt.Point;
import java.awt.Window;
import javax.swing.Timer;
import partyday.host.NativeGame;

/**
 * Keeps a dialog over the middle of the game, and out of sight while the game is minimised. Swing
 * would do so for a window of its own, but the game's is not one.
 */
final class Escort {
    private static final int LOOK_EVERY_MILLISECONDS = 100;

    private final Window dialog;
    private final Timer timer = new Timer(LOOK_EVERY_MILLISECONDS, event -> follow());
    private Point followed;

    Escort(Window dialog) {
        this.dialog = dialog;
    }

    void start() {
        follow();
        timer.start();
    }

    void stop() {
        timer.stop();
    }

    private void follow() {
        int[] centre = NativeGame.windowCentre();
        Point corner = centre != null ? cornerFor(centre[0], centre[1]) : null;
        if (corner != null && !corner.equals(followed)) {
            dialog.setLocation(corner);
        }
        followed = corner;
        if (dialog.isVisible() != (corner != null)) {
            dialog.setVisible(corner != null);
        }
    }

    /** The game counts in pixels; Swing's units are larger on a fine screen. */
    private Point cornerFor(int centreX, int centreY) {
        double scale = dialog.getGraphicsConfiguration().getDefaultTransform().getScaleX();
        return new Point(
                Math.max(0, (int) (centreX / scale) - dialog.getWidth() / 2),
                Math.max(0, (int) (centreY / scale) - dialog.getHeight() / 2));
    }
}
