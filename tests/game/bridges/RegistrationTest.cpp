/*
 * Checks the bridges between the game and Java: what they answer before registration, which Java
 * method each request reaches, and how answers, text and exceptions come back. Tests that need a
 * working bridge call registerServices first; the others rely on its absence or hand a bridge an
 * incomplete class through init. The host records the calls that reach Java, so a request is
 * judged by its method name and its arguments as text. What the bridges write to the log is
 * checked too.
 */
#include "Classes/depends/ZolvexLibrary/ads/QMAdsManager.h"
#include "Classes/depends/ZolvexLibrary/ads/android/QMAdsManagerJNI.h"
#include "Classes/depends/ZolvexLibrary/analytics/QMAnalysis.h"
#include "Classes/depends/ZolvexLibrary/billing/QMAppBilling.h"
#include "Classes/depends/ZolvexLibrary/jni/JNIHelper.h"
#include "Classes/depends/ZolvexLibrary/moregame/QMMGManager.h"
#include "Classes/depends/ZolvexLibrary/moregame/android/ZVMoreGameTavikJNI.h"
#include "Classes/depends/ZolvexLibrary/privacy/ZVPrivacyManager.h"
#include "Classes/depends/ZolvexLibrary/systemfunction/QMSystemFunction.h"
#include "Classes/depends/ZolvexLibrary/systemfunction/android/SystemFunctionManager.h"
#include "tests/support/HostFixture.h"

namespace {

class RegistrationTest : public HostFixture {
protected:
    // AllocObject creates the object without running a constructor. The class has only some of the
    // methods the bridges look up, which makes their init fail partway.
    jobject partialService() const {
        return host.env()->AllocObject(host.env()->FindClass("partyday/testing/PartialService"));
    }

    QMAdsManager& ads = *QMAdsManager::getInstance();
    QMAnalysis& analytics = *QMAnalysis::getInstance();
    ZVPrivacyManager& privacy = *ZVPrivacyManager::getInstance();
    QMSystemFunction system;
    QMMGManager partner;
    QMAppBilling sdk;
};

TEST_F(RegistrationTest, BeforeItEveryAnswerIsNeutral) {
    // Neutral does not always mean false: the network counts as available and the device as a
    // tablet until Java says otherwise. This value is what the caller also gets when a call fails.
    EXPECT_TRUE(system.checkNetworkAvailable());
    EXPECT_TRUE(system.isTablet());
    EXPECT_EQ(system.listAssetFiles("."), 0);
    EXPECT_EQ(system.getAppVersionString(), "");
    EXPECT_EQ(system.densityScale(), 0);
    EXPECT_FALSE(ads.isRewardAvailable("freeElement"));
    EXPECT_FALSE(ads.showRewardAds("freeElement"));
    EXPECT_FALSE(privacy.showLoginPrivacyDialog(nullptr));
    EXPECT_FALSE(partner.hasMoreGame());
    EXPECT_FALSE(sdk.getSwitchState("incentive_ad_2"));
    EXPECT_EQ(sdk.getServerTimeVelt(), 0);
    sdk.showUserCenter();

    EXPECT_EQ(countLogged("SystemFunctionManager::listAssetFiles() failed!"), 1);
    // Unlike the asset listing, this request is dropped without a line in the log.
    EXPECT_EQ(countLogged("method_showUserCenter"), 0);
    EXPECT_TRUE(host.calls().empty());
}

TEST_F(RegistrationTest, EveryRequestReachesItsJavaMethod) {
    host.registerServices();
    const auto bridge = SystemFunctionManager::getInstance();
    // Each entry pairs a request with the single Java call it must cause, method name first and
    // then the arguments as text. Some do not match one to one: the native ad gains a width and
    // height of 600 and 640, the icon's last two numbers are sent first, an event without
    // parameters sends an empty third argument, and rateUs and rating share one method.
    const std::pair<std::function<void()>, ScriptedHost::Call> requests[] = {
        {[&] { ads.preload(); }, {"preloadAllAds"}},
        {[&] { ads.showBannerAds(); }, {"showBannerAds", "main"}},
        {[&] { ads.showNativeAds(10, 20, "home"); },
         {"showNative", "10", "20", "600", "640", "home"}},
        {[&] { ads.hideNativeAds(); }, {"hideNative"}},
        {[&] { ads.showFullAds("back"); }, {"showInterstitialAds", "back"}},
        {[&] { ads.showLoadingPageInterstitialAds(); }, {"showLoadingPageInterstitialAds"}},
        {[&] { ads.showCrosspromoAds(); }, {"showCrosspromoAds"}},
        {[&] { ads.setBannerVisibility(false); }, {"setBannerAdsVisibility", "false"}},
        {[&] { ads.removeBannerAds(); }, {"removeBannerAds"}},
        {[&] { ads.setLayout(LAYOUT_TYPE{3}); }, {"setLayout", "3"}},
        {[&] { ads.setDebugMode(true); }, {"setDebugMode", "true"}},
        {[&] { ads.setAdsActive(true); }, {"setAdsActive", "true"}},
        {[&] { ads.needShowAdsTips(); }, {"needShowAdsTips"}},
        {[&] { system.sendEmail("a", "b"); }, {"sendMailByIntent", "a", "b"}},
        {[&] { system.sendEmailAndFilePic("a", "b", "c"); },
         {"sendEmailAndFilePic", "a", "b", "c"}},
        {[&] { bridge->sendEmailAndAssetPic("a", "b", "c"); },
         {"sendEmailAndAssetPic", "a", "b", "c"}},
        {[&] { bridge->makeToast("a"); }, {"makeToast", "a"}},
        {[&] { system.showMoreGame(); }, {"showMoreGame"}},
        {[&] { system.showPrivacy(); }, {"showPrivacy"}},
        {[&] { system.showNewsBlast(NewsBlastMode::Launch); }, {"newsBlast"}},
        {[&] { system.rateUs(); }, {"rating"}},
        {[&] { system.rating(); }, {"rating"}},
        {[&] { system.contactUs(); }, {"contactUs"}},
        {[&] { system.showICPPage(); }, {"showICPPage"}},
        {[&] { privacy.showPrivacyDetail(); }, {"showPrivacyDetail"}},
        {[&] { privacy.showUserProtocolDetail(); }, {"showUserProtocolDetail"}},
        {[&] { privacy.showKidsPrivacyDetail(); }, {"showKidsPrivacyDetail"}},
        {[&] { privacy.showKidsUserProtocolDetail(); }, {"showKidsUserProtocolDetail"}},
        {[&] { analytics.sendEvent("a", "b"); }, {"sendEvent", "a", "b", ""}},
        {[&] { analytics.endSession(); }, {"endSession"}},
        {[&] { partner.showMoreGameTavik(); }, {"showMoreGame"}},
        {[&] { partner.showMoreIconTavik(10, 20, 300, 400); },
         {"showMoreIcon", "300", "400", "10", "20"}},
        {[&] { partner.hideMoreIconTavik(); }, {"hideMoreIcon"}},
        {[&] { partner.hasMoreGame(); }, {"hasMoreGame"}},
        {[&] { partner.hasIntegralWall(); }, {"hasIntegralWall"}},
        {[&] { sdk.showUserCenter(); }, {"showUserCenter"}},
        {[&] { sdk.showNuvoMoreGame(); }, {"showNuvoMoreGame"}},
    };
    for (const auto& [request, call] : requests) {
        // Comparing with a list of one also catches a request that calls Java twice or not at all.
        EXPECT_EQ(callsOf(request), Calls{call});
    }
}

TEST_F(RegistrationTest, AnswersOfEveryTypeComeBack) {
    host.registerServices();
    writeFile("icons/1.png", "");
    writeFile("icons/2.png", "");
    writeFile("icons/deeper/3.png", "");
    // Only files directly in the folder count, so neither the folder "deeper" nor the file inside
    // it adds to the 2.
    EXPECT_EQ(system.listAssetFiles("icons"), 2);
    EXPECT_EQ(system.listAssetFiles("nowhere"), 0);
    EXPECT_EQ(system.densityScale(), 1);
    EXPECT_EQ(system.getAppVersionString(), "1.0.0");
    EXPECT_FALSE(system.isTablet());
    // 2^40 is about 1.1 * 10^12, beyond the reach of a 32-bit number. An answer cut short on its
    // way, or one given in seconds since 1970, would fail here.
    EXPECT_GT(sdk.getServerTimeVelt(), std::int64_t{1} << 40);
    EXPECT_TRUE(ads.isAdsVersionPack());
    analytics.setDebugMode(true);
    EXPECT_TRUE(analytics.getDebugMode());

    // A switch that was never set reads as off, and turning one on must not affect another, as the
    // check of incentive_ad_2 shows.
    EXPECT_FALSE(sdk.getSwitchState("MutualPush"));
    host.tell("switch MutualPush", "on");
    host.tell("rating", "on");
    EXPECT_TRUE(sdk.getSwitchState("MutualPush"));
    EXPECT_FALSE(sdk.getSwitchState("incentive_ad_2"));
    EXPECT_TRUE(sdk.showRatingntrance());
}

TEST_F(RegistrationTest, APartialAdsClassServesTheMethodsBeforeTheFirstMissingOne) {
    host.registerServices();
    // The service registered before is complete, yet after this failed init the calls go to the
    // partial one. The lookup stops at showNative, so the methods found before it work and those
    // after it do not.
    EXPECT_FALSE(QMAdsManagerJNI::getInstance()->init(host.env(), partialService()));
    EXPECT_EQ(countLogged("JNI get Java method showNative Failed!"), 1);
    // A failed method lookup leaves a Java exception pending, and most JNI calls are not allowed
    // until it is cleared.
    EXPECT_EQ(host.env()->ExceptionCheck(), JNI_FALSE);

    ads.preload();
    ads.showBannerAds();
    ads.hideNativeAds();
    // The complete service answers true here, so false shows that the old object is no longer
    // asked.
    EXPECT_FALSE(ads.isAdsVersionPack());
    // hideNativeAds leaves no trace because its method comes after the missing one.
    EXPECT_EQ(host.calls(), (Calls{{"partial preloadAllAds"}, {"partial showBannerAds", "main"}}));
}

// Here one missing method is enough to turn the whole class down, so no request gets through
// afterwards, not even to methods the class may have. The ads bridge likewise refuses a null
// service.
TEST_F(RegistrationTest, TheSystemAndPartnerBridgesRefuseAPartialClass) {
    EXPECT_FALSE(SystemFunctionManager::getInstance()->init(host.env(), partialService()));
    EXPECT_FALSE(ZVMoreGameTavikJNI::getInstance()->init(host.env(), partialService()));
    EXPECT_FALSE(QMAdsManagerJNI::getInstance()->init(host.env(), nullptr));

    system.sendEmail("a", "b");
    partner.showMoreGameTavik();
    EXPECT_TRUE(host.calls().empty());
    EXPECT_EQ(countLogged("get MethodRequestStoragePermission id Failed!"), 1);
    EXPECT_EQ(countLogged("JNI call showMoreGame() Failed!"), 1);
    EXPECT_EQ(countLogged("initial JNI BannerAds class Failed!"), 1);
}

TEST_F(RegistrationTest, AJavaExceptionIsLoggedAndClearedAndTheAnswerIsNeutral) {
    host.registerServices();
    host.tell("network", "throw");
    // The exception gives the neutral answer, true. The false that follows can only come from
    // Java, which shows that the exception was cleared and the bridge still works.
    EXPECT_TRUE(system.checkNetworkAvailable());
    EXPECT_EQ(countLogged("Java exception in checkNetworkAvailable"), 1);
    host.tell("network", "off");
    EXPECT_FALSE(system.checkNetworkAvailable());
}

TEST_F(RegistrationTest, EveryLineGoesToThePhonesLogAtErrorPriorityAndOnlyFailuresComplain) {
    using engine::LogLevel;
    // Has to come before the registration, since this is what makes the listing fail and log its
    // line.
    system.listAssetFiles(".");
    host.registerServices();
    sdk.showUserCenter();
    QMAdsManagerJNI::getInstance()->init(host.env(), partialService());

    for (const char* trace :
         {"E/from jni: IAPBillingVelt::init", "E/from jni: ZVPrivacyManagerJNI::init",
          "E/from jni: JNI-------------->method_showUserCenter"}) {
        // The text keeps the prefix for error priority, while the engine's own level is Info for a
        // trace. Only the failures below are logged as errors.
        EXPECT_EQ(countLogged(trace, LogLevel::Info), 1) << trace;
    }
    for (const char* failure : {"E/from jni: SystemFunctionManager::listAssetFiles() failed!",
                                "E/from jni: JNI get Java method showNative Failed!"}) {
        EXPECT_EQ(countLogged(failure, LogLevel::Error), 1) << failure;
    }
}

TEST_F(RegistrationTest, TextCrossesIntact) {
    using namespace std::string_literals;
    host.registerServices();
    // The suffix s keeps the zero byte, where a plain literal would end the string at it. JNI's
    // own modified UTF-8 encodes both that byte and the emoji differently from standard UTF-8, so
    // these are the characters that a careless conversion would damage.
    const std::string text = "保存 🎂 a\0b"s;
    host.setStorageFolder(text);
    EXPECT_EQ(system.getSDCardPath(), text);
    EXPECT_EQ(callsOf([&] { system.popAlertDialog(text, ""); }),
              (Calls{{"popAlertDialog", text, ""}}));
    EXPECT_EQ(callsOf([&] {
                  // The parameters arrive as a Java map, which is recorded in its usual form of
                  // {key=value}.
                  analytics.sendEvent("n", "v", {{"键", text}});
              }),
              (Calls{{"sendEvent", "n", "v", "{键=" + text + "}"}}));

    // A round trip would hide a fault made both ways, so Java is asked what it holds.
    EXPECT_EQ(host.env()->GetStringLength(toJavaString(host.env(), text)), 9);
    EXPECT_EQ(fromJavaString(host.env(), nullptr), "");
}

TEST_F(RegistrationTest, ATimedEventSendsWholeSecondsSinceTheLatestBeginning) {
    host.registerServices();
    analytics.beginEvent("SpaID");
    run(5.9F);
    analytics.beginEvent("CakeID");
    run(2.2F);
    // The second beginning replaces the first whatever its name, so SpaID is timed from 5.9 to 8.1
    // seconds and not from 0. The 2.2 seconds are sent as 3: on a clock that starts on a whole
    // second, 5.9 and 8.1 are cut to 5 and 8, whereas cutting the difference would give 2.
    EXPECT_EQ(callsOf([&] { analytics.endEvent("SpaID"); }),
              (Calls{{"sendEvent", "SpaID", "3", ""}}));
}

}  // namespace
