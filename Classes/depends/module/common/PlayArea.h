// What the five play areas have in common, mixed into each beside its module layer: the button bar
// and the coin counter, the steps of arriving and leaving, and the outcome of a rewarded video.
//
//     class SpaScene : public SpaLayer, public PlayArea {
//         SpaScene() : PlayArea(*this, kSpa) {}
//         void onEnter() override { SpaLayer::onEnter(); beginVisit(); }
//         void onExit() override { endVisit(); SpaLayer::onExit(); }
//         void onVideoUnlocked(const std::string& sort, long position) override {
//             toolLocks_.unlocked(sort, position);
//         }
//         ToolLocks toolLocks_{*this};
//     };
#pragma once

#include "Classes/component/controller/SceneEnter.h"
#include "Classes/depends/ZolvexLibrary/ads/ZVRewardAdsDelegate.h"
#include "Classes/depends/component/data/GameData.h"
#include "Classes/depends/module/common/VideoRequest.h"
#include "Classes/ui/CoinLayer.h"
#include "Classes/ui/UIButtonLayer.h"

#include <string>

class PlayArea : public ZVRewardAdsDelegate {
public:
    struct Profile {
        // Where a finish records its stars.
        GameData::MType area;
        const char* analyticsEvent;
        const char* music;
        const char* leadInVoice;
        SceneEnter::SceneType nextScene;
        bool locksInputWhenFinished = false;
    };

    PlayArea(const PlayArea&) = delete;
    PlayArea& operator=(const PlayArea&) = delete;

    StudioLayer& getScreen() const { return screen_; }
    // Null until they are added, and if their layouts do not load.
    UIButtonLayer* getButtonBar() const { return uiLayer_; }
    CoinLayer* getCoinLayer() const { return coinLayer_; }

    // Flies coins to the counter, from a world point or from the middle of the screen.
    void payCoins(int amount, engine::Vec2 from) const;
    void payCoins(int amount) const;
    void requestVideo(const std::string& sort, long position, float delay);
    // The other road to a video, through the loading screen. False unless `key` is video-locked.
    static bool showRewardAds(const std::string& key);

    void onRewardAdsPlayed(const std::string& name, RewardCode code, bool skipped,
                           const std::string& rewardName, int rewardIndex, int amount) override;

protected:
    PlayArea(StudioLayer& screen, const Profile& profile) : screen_(screen), profile_(profile) {}
    ~PlayArea();

    // Building. A bar with a preview callback has the preview and the camera.
    void addButtonBar(StudioLayer::ButtonCallback onButton,
                      UIButtonLayer::PreviewCallback onPreview = {});
    void addCoinCounter();
    void listenForVideos();

    // On entering the stage, when the entering transition has finished, and on leaving the stage.
    void beginVisit() const;
    // Brings the bar in if this is the first time, which it answers, and says the lead-in line.
    bool greet();
    void endVisit();

    // The two ways out: the settlement and then the next area, or straight to the map. A finish
    // also records the area's stars.
    void finishArea();
    void leaveForMap();

    // Makes one of the bar's buttons pulse, until `stopPulse`, whatever it is called by then.
    void startPulse(std::string_view buttonName);
    void stopPulse();
    // For an area with a tray: the bar's last button turns the page, or on the last page pulses
    // as the done button.
    void showPageButton(bool isLastPage);

    // A video has been watched, and the ledger has recorded what it unlocks.
    virtual void onVideoUnlocked(const std::string& sort, long position) = 0;

private:
    StudioLayer& screen_;
    Profile profile_;
    engine::Ref<UIButtonLayer> uiLayer_;  // The button bar.
    engine::Ref<CoinLayer> coinLayer_;
    engine::Weak<engine::Node> pulsing_;
    VideoRequest video_;
    bool isFirstEnter_ = true;
};
