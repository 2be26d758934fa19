package partyday.testing;

import java.io.File;
import java.lang.reflect.Method;
import java.util.List;
import java.util.concurrent.CompletableFuture;
import partyday.host.AdsService;
import partyday.host.AssetFolder;
import partyday.host.NativeGame;
import partyday.host.Service;
import partyday.host.Services;

/** The Java half of the C++ class of the same name, whose header explains these operations. */
final class ScriptedHost {
    static final ScriptedServices SERVICES = new ScriptedServices();

    private static List<Service> registered = List.of();
    private static CompletableFuture<Void> delivery = CompletableFuture.completedFuture(null);

    private ScriptedHost() {}

    static void loadLibrary(String path) {
        NativeGame.load(path);
    }

    static void registerServices(boolean partnerEdition) {
        AdsService ads =
                partnerEdition
                        ? new com.zolvex.libtavik.ads.ZVAdsManager(SERVICES)
                        : new com.zolvex.library.velt.ads.ZVAdsManager(SERVICES);
        registered = Services.create(SERVICES, ads);
        Services.register(registered);
    }

    static void reset() {
        // What failed there has been reported to the test that it belonged to.
        delivery.handle((done, failure) -> null).join();
        delivery = CompletableFuture.completedFuture(null);
        registered = List.of();
        SERVICES.reset();
    }

    static boolean tell(String topic, String answer) {
        return SERVICES.tell(topic, answer);
    }

    static void setStorageFolder(String path) {
        SERVICES.storagePath = path;
    }

    static void setAssetFolder(String path) {
        SERVICES.assets = new AssetFolder(new File(path));
    }

    static String[][] takeCalls() {
        String[][] calls = SERVICES.calls.toArray(new String[0][]);
        SERVICES.calls.clear();
        return calls;
    }

    static void send(String name, String[] arguments) throws NoSuchMethodException {
        for (Service service : registered) {
            for (Method method : service.getClass().getDeclaredMethods()) {
                if (method.getName().equals(name)) {
                    SERVICES.results.add(() -> invoke(service, method, arguments));
                    return;
                }
            }
        }
        throw new NoSuchMethodException(name);
    }

    static void startDelivery() {
        if (!SERVICES.results.isEmpty()) {
            List<Runnable> due = List.copyOf(SERVICES.results);
            SERVICES.results.clear();
            delivery =
                    delivery.thenRunAsync(
                            () -> due.forEach(Runnable::run), work -> new Thread(work).start());
        }
    }

    static void settle() {
        startDelivery();
        delivery.join();
    }

    private static void invoke(Service service, Method method, String[] texts) {
        Class<?>[] types = method.getParameterTypes();
        Object[] arguments = new Object[types.length];
        for (int i = 0; i < types.length; i++) {
            arguments[i] = convert(texts[i], types[i]);
        }
        try {
            method.setAccessible(true);
            method.invoke(service, arguments);
        } catch (ReflectiveOperationException error) {
            throw new IllegalStateException(error);
        }
    }

    private static Object convert(String text, Class<?> type) {
        if (type == int.class) {
            return Integer.valueOf(text);
        }
        if (type == boolean.class) {
            return Boolean.valueOf(text);
        }
        return text.equals("null") ? null : text;
    }
}
