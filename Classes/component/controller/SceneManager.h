// Decides when a loading screen gives way to the next scene: once a least time has passed, the
// resources are loaded and no ad is open. Screens do not use it directly; see `SceneEnter`.
#pragma once

#include "Classes/component/helper/SingleTon.h"
#include "Classes/depends/ZolvexLibrary/ads/ZVRewardAdsDelegate.h"
#include "engine/scene/Scene.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using SceneFactory = std::function<engine::Scene*()>;

class SceneManager : public LastingSingleTon<SceneManager> {
public:
    using RewardCode = ::RewardCode;
    using ImageList = std::vector<std::string>;

    // Starting a loading. Pushing does nothing during a fade or another loading. Screens load
    // their own pictures, so the list is not read.
    void replaceLoaing(engine::Scene* transit, const ImageList& images);
    void pushLoaing(engine::Scene* transit);
    // The same with a loading screen, which gets a transit scene and a fade through white.
    void replaceLoaing(engine::Layer* screen);
    void pushLoaing(engine::Layer* screen);
    engine::Scene* getLoadingScene(engine::Layer* screen) const;

    // How it ends: with the close callback if there is one, else with the next scene, else by
    // popping the transit scene.
    void setNextScene(SceneFactory factory) { nextScene_ = std::move(factory); }
    engine::Scene* getNextScene() const { return nextScene_ ? nextScene_() : nullptr; }
    void setLoadingCloseCall(std::function<void()> callback) { closeCall_ = std::move(callback); }

    // In whole seconds of the wall clock. After the most, only an open ad is waited for.
    float getLoadingMinTime() const { return minSeconds_; }
    void setLoadingMinTime(float seconds) { minSeconds_ = seconds; }
    float getLoadingMaxTime() const { return maxSeconds_; }
    void setLoadingMaxTime(float seconds) { maxSeconds_ = seconds; }

    void timeCheckSchedule(float seconds);
    void checkGotoNext();
    // False while the fade into the transit scene is still under way.
    bool gotoNextScene();

    // What the loading screen reports.
    void enterLoading() { inLoading_ = true; }
    void exitLoading() { inLoading_ = false; }
    bool isInloading() const { return inLoading_; }
    bool isEnterBackground() const { return inBackground_; }
    void enterForeground() { inBackground_ = false; }
    void resLoading() { resourcesLoaded_ = false; }
    void loadingComplete() { resourcesLoaded_ = true; }
    void setAdClose(bool closed) { adClosed_ = closed; }
    void setAdsShow() { adShown_ = true; }
    void setShowRewardingAds(bool showing) { showingVideo_ = showing; }
    bool isShowRewardingAds() const { return showingVideo_; }

    // Changes of scene without a loading screen. The default transition is a fade.
    static void replaceWithDefaultTransition(engine::Scene* scene);
    static void pushWithDefaultTransition(engine::Scene* scene);
    static void replaceWithTransition(engine::Scene* transition);
    static void pushWithTransition(engine::Scene* transition);
    static void popScene();

private:
    void startChecks();
    engine::Scene* fadeThroughWhiteTo(engine::Layer* screen) const;

    float minSeconds_ = 2;
    float maxSeconds_ = 5;
    SceneFactory nextScene_;
    std::function<void()> closeCall_;
    std::int64_t startSeconds_ = 0;
    engine::Timers timers_;

    bool resourcesLoaded_ = false;
    bool minimumPassed_ = false;
    bool adClosed_ = false;
    bool adShown_ = false;
    bool inBackground_ = false;
    bool inLoading_ = false;
    bool showingVideo_ = false;
};
