package partyday.host.desktop;

import java.util.concurrent.CompletableFuture;
import java.util.concurrent.Executor;
import java.util.concurrent.atomic.AtomicInteger;
import java.util.function.Consumer;
import java.util.function.Supplier;
import partyday.host.NativeGame;

/**
 * Shows dialogs one after the other, and gives their answers on the host's thread.
 *
 * <p>The game's window is not Swing's, so a dialog cannot be modal to it; the game is told instead
 * that it is covered.
 */
final class Dialogs {
    private final Executor hostThread;
    private final AtomicInteger waiting = new AtomicInteger();

    Dialogs(Executor hostThread) {
        this.hostThread = hostThread;
    }

    /** The game's alerts come in Chinese and in English; the button follows the message. */
    static String okCaption(String message) {
        return message.codePoints().anyMatch(Character::isIdeographic) ? "确定" : "OK";
    }

    void tell(String message) {
        show(() -> MessageDialog.ask(message, okCaption(message)), false, answer -> {});
    }

    void ask(String message, String yes, String no, Consumer<Boolean> answer) {
        show(() -> MessageDialog.ask(message, yes, no), false, answer);
    }

    /** {@code dialog} opens one and promises its answer; {@code fallback} stands in if it cannot. */
    <T> void show(Supplier<CompletableFuture<T>> dialog, T fallback, Consumer<T> answer) {
        waiting.incrementAndGet();
        hostThread.execute(
                () -> {
                    NativeGame.setCovered(true);
                    T result = SwingThread.call(dialog, fallback);
                    // In this order, so that a game that is told to quit does not wake up first.
                    answer.accept(result);
                    NativeGame.setCovered(waiting.decrementAndGet() > 0);
                });
    }
}
