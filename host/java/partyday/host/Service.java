package partyday.host;

/** Base of the classes that the native bridges call. */
public abstract class Service {
    protected final HostServices host;

    protected Service(HostServices host) {
        this.host = host;
    }

    /** Hands this object to its bridge; answers whether the bridge found every method. */
    public abstract boolean register();
}
