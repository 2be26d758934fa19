package partyday.host.desktop;

import java.util.concurrent.CompletableFuture;

/** A message with buttons. */
final class MessageDialog {
    private MessageDialog() {}

    /** Answers whether the first button was pressed. */
    static CompletableFuture<Boolean> ask(String message, String yes, String... others) {
        PartyDialog<Boolean> dialog = new PartyDialog<>(message, false);
        dialog.addButton(yes, PartyButton.Kind.YES, true);
        for (String caption : others) {
            dialog.addButton(caption, PartyButton.Kind.NO, false);
        }
        return dialog.open();
    }
}
