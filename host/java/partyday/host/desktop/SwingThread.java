package partyday.host.desktop;

import java.awt.AWTError;
import java.awt.EventQueue;
import java.util.concurrent.CompletableFuture;
import java.util.concurrent.CompletionException;
import java.util.function.Supplier;

/** The door to Swing's event thread. */
final class SwingThread {
    private SwingThread() {}

    /** Waits for the work, then for its answer. Where Swing cannot run, the fallback stands in. */
    static <T> T call(Supplier<CompletableFuture<T>> work, T fallback) {
        try {
            return CompletableFuture.supplyAsync(work, EventQueue::invokeLater).join().join();
        } catch (CompletionException | AWTError | LinkageError error) {
            System.err.println("partyday: cannot show a dialog: " + error);
            return fallback;
        }
    }
}
