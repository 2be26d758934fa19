package partyday.host.desktop;

import java.awt.BorderLayout;
import java.awt.Color;
import java.awt.FlowLayout;
import java.awt.Font;
import java.awt.event.KeyEvent;
import javax.swing.BorderFactory;
import javax.swing.JButton;
import javax.swing.JComponent;
import javax.swing.JDialog;
import javax.swing.JPanel;
import javax.swing.JTextArea;
import javax.swing.KeyStroke;
import javax.swing.WindowConstants;

/** A dialog in the game's colours, with large type and buttons that a child can hit. */
final class PartyDialog<T> {
    static final Color INK = new Color(0x6b2d5c);
    static final Color PINK = new Color(0xd6337f);
    static final Font TYPE = new Font(Font.DIALOG, Font.BOLD, 18);

    private static final Color PAPER = new Color(0xfff3f8);
    private static final int TEXT_WIDTH = 380;
    private static final int GAP = 18;

    private final JDialog window = new JDialog((JDialog) null, "Party Day message", true);
    private final JPanel page = new JPanel(new BorderLayout(GAP, GAP));
    private final JPanel buttons = new JPanel(new FlowLayout(FlowLayout.CENTER, GAP, 0));
    private T answer;

    /** {@code dismissed} is the answer when the dialog is closed by its frame or by Escape. */
    PartyDialog(String message, T dismissed) {
        answer = dismissed;
        page.setBackground(PAPER);
        page.setBorder(BorderFactory.createEmptyBorder(GAP, GAP, GAP, GAP));
        page.add(wrappedText(message), BorderLayout.NORTH);
        buttons.setOpaque(false);
        page.add(buttons, BorderLayout.SOUTH);
        page.registerKeyboardAction(
                event -> close(dismissed),
                KeyStroke.getKeyStroke(KeyEvent.VK_ESCAPE, 0, true),
                JComponent.WHEN_IN_FOCUSED_WINDOW);
        window.setContentPane(page);
        window.setDefaultCloseOperation(WindowConstants.DISPOSE_ON_CLOSE);
        window.setResizable(false);
        window.setAlwaysOnTop(true);
    }

    void addButton(String caption, T result) {
        JButton button = new JButton(caption);
        button.setFont(TYPE);
        button.setForeground(Color.WHITE);
        button.setBackground(PINK);
        button.setBorder(BorderFactory.createEmptyBorder(GAP, 2 * GAP, GAP, 2 * GAP));
        button.addActionListener(event -> close(result));
        buttons.add(button);
    }

    void setCentre(JComponent centre) {
        page.add(centre, BorderLayout.CENTER);
    }

    /** Returns when the dialog has been closed. */
    T open() {
        window.pack();
        window.setLocationRelativeTo(null);
        window.setVisible(true);
        return answer;
    }

    void close(T result) {
        answer = result;
        window.dispose();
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
        // Wrapped text knows its height only once it has a width.
        text.setSize(TEXT_WIDTH, Short.MAX_VALUE);
        return text;
    }
}
