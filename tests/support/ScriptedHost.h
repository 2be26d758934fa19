// A Java host in a real JVM (with -Xcheck:jni) that records the game's calls and answers as told.
//
//     ScriptedHost& host = ScriptedHost::get();
//     host.registerServices();
//     host.tell("video", "skip");
//     broker->showRewardAd("hair", 3);
//     host.settle();  // Java's results arrive, from a thread of its own...
//     step();         // ...and those that were posted reach the game
//     EXPECT_TRUE(host.wasCalled("showRewardedAds", "freeElement"));
//
// Results wait until `settle`, so that a run can be repeated exactly: a driver calls it before
// every frame. A process can start only one JVM, so there is one host, for the main thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

struct JNIEnv_;

class ScriptedHost {
public:
    enum class AdsEdition { PlatformSdk, Partner };
    // The Java method's name, then its arguments as text.
    using Call = std::vector<std::string>;

    static ScriptedHost& get();
    ~ScriptedHost();

    // Back to how the host started, if it has: nothing registered, no result waiting, no call
    // recorded, every answer its default, no storage folder and the built assets. Java's thread
    // has finished what it was delivering.
    static void resetIfStarted();

    // Registers all seven services with their bridges.
    void registerServices(AdsEdition edition = AdsEdition::PlatformSdk);

    // False for an unknown topic or answer. The first answer is the default:
    //   video: reward skip close refuse none    storage: grant deny    "switch KEY": off on
    //   network: on off throw                   share: ok fail         rating: off on
    //   ads (whether this is the ads edition): on off
    bool tell(const std::string& topic, const std::string& answer);
    // An existing folder. Until one is set, Java answers a null storage path.
    void setStorageFolder(const std::string& path);
    // Where Java counts asset files; the built assets unless told otherwise.
    void setAssetFolder(const std::string& path);
    static std::string builtAssets();

    // Queues a call of a registered service's method, such as "onAdsLoaded", as one more result.
    // The text "null" stands for a null string.
    void send(const std::string& method, const std::vector<std::string>& arguments = {});
    // Has Java's thread deliver the waiting results, and waits until it has.
    void settle();
    // The same without waiting, for racing the main thread against it.
    void startDelivery();

    // Oldest first.
    const std::vector<Call>& calls();
    bool wasCalled(const std::string& method);
    // With that text as any of its arguments.
    bool wasCalled(const std::string& method, const std::string& argument);
    void forgetCalls();

    JNIEnv_* env() const;

private:
    class Java;

    ScriptedHost();

    std::unique_ptr<Java> java_;
    std::vector<Call> calls_;
};
