package partyday.host.desktop;

import java.awt.AWTError;
import java.awt.EventQueue;
import java.util.concurrent.CompletableFuture;
import java.util.concurrent.CompletionException;
import java.util.function.Supplier;

/** The door to Swing's event thread. */
final class SwingThread {
    private SwingThread() {}

    /** Waits for the answer. Where Swing cannot run, the game goes on with the fallback. */
    static <T> T call(Supplier<T> work, T fallback) {
        try {
            return CompletableFuture.supplyAsync(work, EventQueue::invokeLater).join();
        } catch (CompletionException | AWTError | LinkageError error) {
            System.err.println("partyday: cannot show a dialog: " + error);
            return fallback;
        }
    }
}
