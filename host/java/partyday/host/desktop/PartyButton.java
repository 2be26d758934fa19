package partyday.host.desktop;

import java.awt.BasicStroke;
import java.awt.Color;
import java.awt.Cursor;
import java.awt.GradientPaint;
import java.awt.Graphics;
import java.awt.Graphics2D;
import java.awt.RenderingHints;
import java.awt.Shape;
import java.awt.geom.Path2D;
import java.awt.geom.RoundRectangle2D;
import javax.swing.BorderFactory;
import javax.swing.JButton;

/** A pill whose colour and sign tell a child who cannot read what it does. */
@SuppressWarnings("serial")
final class PartyButton extends JButton {
    /** A sign is a list of strokes, each the x and y of its points from the sign's middle. */
    enum Kind {
        YES(0x84d957, 0x3a9a3c, new int[][] {{-10, 1, -3, 8, 10, -8}}),
        NO(0xffab76, 0xe2603a, new int[][] {{-8, -8, 8, 8}, {-8, 8, 8, -8}});

        private final Color top;
        private final Color bottom;
        private final int[][] strokes;

        Kind(int top, int bottom, int[][] strokes) {
            this.top = new Color(top);
            this.bottom = new Color(bottom);
            this.strokes = strokes;
        }

        private Shape sign() {
            Path2D path = new Path2D.Float();
            for (int[] points : strokes) {
                path.moveTo(points[0], points[1]);
                for (int i = 2; i < points.length; i += 2) {
                    path.lineTo(points[i], points[i + 1]);
                }
            }
            return path;
        }
    }

    private static final int PADDING = 20;
    private static final int SIGN_X = 32;
    private static final int CAPTION_X = 54;
    private static final int OUTLINE = 3;
    private static final int SIGN_LINE = 5;

    private final Kind kind;

    PartyButton(String caption, Kind kind) {
        super(caption);
        this.kind = kind;
        setFont(PartyDialog.TYPE);
        setForeground(Color.WHITE);
        setBorder(BorderFactory.createEmptyBorder(PADDING, CAPTION_X, PADDING, PADDING));
        setContentAreaFilled(false);
        setFocusPainted(false);
        setCursor(Cursor.getPredefinedCursor(Cursor.HAND_CURSOR));
    }

    @Override
    protected void paintComponent(Graphics graphics) {
        Graphics2D pen = (Graphics2D) graphics.create();
        pen.setRenderingHint(RenderingHints.KEY_ANTIALIASING, RenderingHints.VALUE_ANTIALIAS_ON);
        paintPill(pen);
        paintSign(pen);
        pen.dispose();
        super.paintComponent(graphics);
    }

    private void paintPill(Graphics2D pen) {
        float width = getWidth() - 2 * OUTLINE;
        float height = getHeight() - 2 * OUTLINE;
        Shape pill = new RoundRectangle2D.Float(OUTLINE, OUTLINE, width, height, height, height);
        Color top = getModel().isArmed() ? kind.bottom : kind.top;
        pen.setPaint(new GradientPaint(0, 0, top, 0, height, kind.bottom));
        pen.fill(pill);
        // The darker outline shows which button the space bar would press.
        pen.setColor(hasFocus() ? kind.bottom.darker().darker() : kind.bottom.darker());
        pen.setStroke(new BasicStroke(OUTLINE));
        pen.draw(pill);
    }

    private void paintSign(Graphics2D pen) {
        pen.translate(SIGN_X, getHeight() / 2);
        pen.setColor(Color.WHITE);
        pen.setStroke(new BasicStroke(SIGN_LINE, BasicStroke.CAP_ROUND, BasicStroke.JOIN_ROUND));
        pen.draw(kind.sign());
    }
}
