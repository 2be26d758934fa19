package partyday.host.desktop;

/** A message with buttons. */
final class MessageDialog {
    private MessageDialog() {}

    /** Answers whether the first button was pressed. */
    static boolean ask(String message, String yes, String... others) {
        PartyDialog<Boolean> dialog = new PartyDialog<>(message, false);
        dialog.addButton(yes, true);
        for (String caption : others) {
            dialog.addButton(caption, false);
        }
        return dialog.open();
    }
}
