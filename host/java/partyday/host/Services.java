package partyday.host;

import com.common.android.social_network.SocialNetworkCenter;
import com.common.android.systemfunction.QMSystemFunction;
import com.zolvex.library.analyticssdk.QMAnalytics;
import com.zolvex.library.velt.ZVVelt;
import com.zolvex.libtavik.moregame.ZVMoreGame;
import com.zolvex.privacy.ZVPrivacyManager;
import java.util.List;

/** The seven services that a host offers the game. */
public final class Services {
    private Services() {}

    /** In the order to register them: the partner's page needs another bridge to go first. */
    public static List<Service> create(HostServices host, AdsService ads) {
        return List.of(
                new QMSystemFunction(host),
                ads,
                new ZVPrivacyManager(host),
                new SocialNetworkCenter(host),
                new QMAnalytics(host),
                new ZVMoreGame(host),
                new ZVVelt(host));
    }

    public static void register(List<Service> services) {
        for (Service service : services) {
            if (!service.register()) {
                throw new IllegalStateException("cannot register " + service.getClass().getName());
            }
        }
    }
}
