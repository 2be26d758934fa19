// The way from one screen to another: always through the loading screen.
//
//     SceneEnter::getInstance()->enterScene(SceneEnter::SceneType::Map);
//
// The screens themselves are listed in SceneRegistry.cpp.
#pragma once

#include "Classes/component/controller/SceneManager.h"
#include "Classes/component/helper/SingleTon.h"

#include <map>
#include <string>

class SceneEnter : public SingleTon<SceneEnter> {
public:
    enum class SceneType { None, Home, Map, Spa, MakeUp, DressUp, Photo, GiftRoom, Cake };
    // Not read: the loading screen decides on its own ad.
    enum class AdsType { Default = 3572 };
    using SceneCollector = std::map<SceneType, SceneFactory>;

    SceneEnter();

    // A scene that is not registered is logged, and the present one stays.
    void enterScene(SceneType type, AdsType adsType = AdsType::Default);
    void enterScene(const std::string& className, AdsType adsType = AdsType::Default);
    // Both ask first. The exit dialog shrinks towards `origin`.
    void dialogEnterScene(SceneType type, engine::Node* origin, AdsType adsType = AdsType::Default);
    void dialogExit(engine::Node* origin);

    // The factories give their scene inside a fade. Empty for a type that is not registered.
    SceneFactory getSceneByType(SceneType type) const;
    const SceneCollector& getSceneCollector() const { return factories_; }
    void setSceneCollector(SceneCollector factories) { factories_ = std::move(factories); }

    // How many play areas have been entered.
    int getCounter() const { return counter_; }
    void setCounter(int counter) { counter_ = counter; }
    bool isShowAds() const { return counter_ != 0 && counter_ % 4 == 0; }
    bool isShowRateUs() const { return counter_ != 0 && counter_ % 5 == 0; }

private:
    SceneCollector factories_;
    std::map<std::string, SceneType> typesByClassName_;
    std::map<SceneType, SceneManager::ImageList> preloads_;
    int counter_ = 0;
};
