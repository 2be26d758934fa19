// The gift room: a wide room, scrolled sideways, with fourteen boxes in it. A tap buys a box with
// coins, or one of them with a video. It then drops into a pop-up, where one tap opens it and
// another takes the present, which stands in the box's place for good.
//
// GetGifts.cpp builds the room; GetGiftsOpening.cpp has all that follows a tap on a box.
#pragma once

#include "Classes/component/helper/RunState.h"
#include "Classes/depends/ZolvexLibrary/ads/ZVAdsDelegate.h"
#include "Classes/rewards/GiftBoxes.h"
#include "Classes/ui/CoinLayer.h"
#include "Classes/ui/PopLayer.h"
#include "Classes/ui/UIButtonLayer.h"
#include "engine/ui/ScrollView.h"

#include <vector>

namespace engine {
class Skeleton;
}

class GetGifts : public StudioLayer, public ZVAdsDelegate {
public:
    static engine::Scene* createScene();
    static GetGifts* create() { return engine::create<GetGifts>(); }
    bool init();

    // How much the room is scaled to be as high as the screen.
    static float getScale();

    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;
    bool onBackKeyDown() override;

    void onAdsLoaded(int type) override;
    void onAdsLoadFailed(int type, const std::string& message) override;
    void onAdsCollapsed(int type) override;
    void onAdsRewarded(int type, const std::string& name, int amount, bool skipped) override;

private:
    // One box as it stands in the room.
    struct Box : GiftBox {
        int number;
        engine::Ref<engine::Sprite> closed{};
        engine::Ref<engine::Sprite> costSign{};
        engine::Ref<engine::Sprite> opened{};
        bool signOffersVideo = false;

        std::string storedKey() const;
        bool isOpened() const;
        void showOpened() const;
        void showSign(bool offersVideo);
    };

    static constexpr const char* kPromptKey = "prompt";

    // Building
    void initButtonBar();
    void initScrollView();
    void initElements();
    engine::Sprite* addPicture(const std::string& path, engine::Vec2 at, engine::Vec2 anchor,
                               int zOrder = 0, int tag = kNoTag);
    void addBox(const GiftBox& plan);
    void setEventTouchListener();
    void initEventLayer();
    void showPrompt();
    void hidePrompt();
    static void uiClick(engine::Widget* sender, engine::WidgetTouch type);

    // Paying
    Box& boxOf(int number) { return boxes_.at(number - 1); }
    bool isBusy() const;
    void onBoxTapped(Box& box);
    static void boxAction(engine::Node* node);
    void openGiftByStars(int number);
    void notEnoughStars();
    static bool isVideoReady();
    void openGiftByWatchVideo(int number);
    void endVideo();
    void updateVideoCostSign();

    // Opening
    PopLayer* addPopLayer(int zOrder);
    void popUpSoon(int number, bool paidWithCoins);
    void popUp(int number, bool paidWithCoins);
    void openLid(engine::Skeleton& model);
    void takePresent(const Box& box, bool paidWithCoins);

    // Whether this run has yet to see a box paid for.
    static PerRun<bool> hideHandOnPay_;

    engine::Ref<UIButtonLayer> buttonBar_;
    engine::Ref<CoinLayer> coinLayer_;
    engine::Ref<engine::ScrollView> scrollView_;
    engine::Ref<engine::Node> room_;
    engine::Ref<engine::Node> prompt_;
    std::vector<Box> boxes_;
    std::vector<ZVAdsDelegate*> savedAdsDelegates_;
    bool isFirstEnter_ = true;

    // The touch under way has been a drag, or has already been taken by a closed box.
    bool isMoved_ = false;
    bool isTapTaken_ = false;
    // The box that waits for its video to end, or 0.
    int videoBoxNumber_ = 0;
    bool isPopUpDue_ = false;
    engine::Weak<PopLayer> popLayer_;
    int popUpTapCount_ = 0;
};
