package partyday.host.desktop;

import java.awt.BorderLayout;
import java.awt.Color;
import java.awt.FlowLayout;
import java.awt.Font;
import java.awt.event.KeyEvent;
import java.awt.event.WindowAdapter;
import java.awt.event.WindowEvent;
import java.util.concurrent.CompletableFuture;
import javax.swing.BorderFactory;
import javax.swing.JButton;
import javax.swing.JComponent;
import javax.swing.JDialog;
import javax.swing.JPanel;
import javax.swing.JTextArea;
import javax.swing.KeyStroke;

/**
 * A card over the game, in its colours, with large type and buttons that a child can hit.
 *
 * <p>The game stands still until it is answered, so it must never get lost: it has no frame by
 * which to minimise it or drag it away.
 */
final class PartyDialog<T> {
    static final Color PINK = new Color(0xe84f97);
    static final Font TYPE = new Font(Font.DIALOG, Font.BOLD, 18);

    private static final Color INK = new Color(0x6b2d7a);
    private static final Color PAPER = new Color(0xfff3f8);
    private static final int TEXT_WIDTH = 360;
    private static final int RIM = 6;
    private static final int GAP = 18;

    private final JDialog window = new JDialog((JDialog) null, "Party Day message");
    private final JPanel page = new JPanel(new BorderLayout(GAP, GAP));
    private final JPanel buttons = new JPanel(new FlowLayout(FlowLayout.CENTER, GAP, 0));
    private final Escort escort = new Escort(window);
    private final CompletableFuture<T> answer = new CompletableFuture<>();

    /** {@code dismissed} is the answer when it is closed by Escape or by the desktop. */
    PartyDialog(String message, T dismissed) {
        page.setBackground(PAPER);
        page.setBorder(
                BorderFactory.createCompoundBorder(
                        BorderFactory.createLineBorder(PINK, RIM),
                        BorderFactory.createEmptyBorder(GAP, GAP, GAP, GAP)));
        page.add(wrappedText(message), BorderLayout.NORTH);
        buttons.setOpaque(false);
        page.add(buttons, BorderLayout.SOUTH);
        window.setContentPane(page);
        window.setUndecorated(true);
        window.setAlwaysOnTop(true);
        onDismissal(() -> close(dismissed));
    }

    void addButton(String caption, PartyButton.Kind kind, T result) {
        JButton button = new PartyButton(caption, kind);
        button.addActionListener(event -> close(result));
        buttons.add(button);
    }

    void setCentre(JComponent centre) {
        page.add(centre, BorderLayout.CENTER);
    }

    /** False while the game is minimised. */
    boolean isShowing() {
        return window.isVisible();
    }

    /** The answer comes when the dialog has been closed. */
    CompletableFuture<T> open() {
        window.pack();
        escort.start();
        return answer;
    }

    void close(T result) {
        escort.stop();
        window.dispose();
        answer.complete(result);
    }

    private void onDismissal(Runnable dismiss) {
        // On release, or the game would get that half of the key and take it for its back key.
        page.registerKeyboardAction(
                event -> dismiss.run(),
                KeyStroke.getKeyStroke(KeyEvent.VK_ESCAPE, 0, true),
                JComponent.WHEN_IN_FOCUSED_WINDOW);
        window.addWindowListener(
                new WindowAdapter() {
                    @Override
                    public void windowClosing(WindowEvent event) {
                        dismiss.run();
                    }
                });
    }

    private static JTextArea wrappedText(String message) {
        JTextArea text = new JTextArea(message);
        text.setFont(TYPE);
        text.setForeground(INK);
        text.setOpaque(false);
        text.setEditable(false);
        text.setFocusable(false);
        text.setLineWrap(true);
        text.setWrapStyleWord(true);
        // A text of one line is centred, like the buttons below it.
        int spare = TEXT_WIDTH - text.getFontMetrics(TYPE).stringWidth(message);
        text.setBorder(BorderFactory.createEmptyBorder(0, Math.max(0, spare / 2), 0, 0));
        // Wrapped text knows its height only once it has a width.
        text.setSize(TEXT_WIDTH, Short.MAX_VALUE);
        return text;
    }
}
