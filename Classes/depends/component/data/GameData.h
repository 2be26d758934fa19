// What outlives a screen but not the run: who the model is, what she wears, and a few flags that
// one screen leaves for the next. Nothing here is stored.
//
// It also dresses a model. Category T covers the bones, or slots, T_1, T_2 and so on; item N shows
// on part i the picture D/T/N_i.png, or on part 1 failing that D/T/N.png, D being T's folder.
#pragma once

#include "Classes/component/helper/SingleTon.h"
#include "engine/base/Object.h"
#include "engine/base/Scheduler.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class BoneModel;
class Skeleton;
class Sprite;
}  // namespace engine

class CSVParse;

class GameData : public SingleTon<GameData> {
public:
    // A play area.
    enum class MType { Spa = 0, MakeUp = 1, DressUp = 2, Photo = 3, Cake = 5 };
    // From category to item.
    using IndexMap = std::map<std::string, long>;
    using FolderOf = std::function<std::string(const std::string& category)>;

    // The default-clothes table: "modelId", then a column for each category

    void initConfig(const std::string& path);
    void csvParse(CSVParse* reader);
    std::vector<std::string> getTypeNames() const { return categories_; }

    // Who wears what. Without a model number, these are about the current model.

    int getModeId() const { return modeId_; }
    void setModeId(int model) { modeId_ = model; }
    void insertIndexData(int model, const std::string& category, long index);
    void insertIndexData(const std::string& category, long index);
    void insertDefaultIndexData(int model, const std::string& category, long index);
    // 0 when nothing is recorded.
    long getIndexByType(const std::string& category) const;
    long getDefaultIndexByType(const std::string& category) const;
    IndexMap getCurModelIndexMap() const;
    void clearIndexData() { chosen_.clear(); }
    void resetModelIndex(int model) { chosen_[model] = defaults_[model]; }

    // Dressing. With `hide`, a part for which the item has no picture shows nothing.

    void changeClothes(engine::BoneModel* model, const std::string& category, long index,
                       const FolderOf& folderOf, bool hide);
    void changeClothesWithBonix(engine::Skeleton* model, const std::string& category, long index,
                                const FolderOf& folderOf, bool hide);
    // Puts on everything that the current model has chosen.
    void changedByIndexData(engine::BoneModel* model, const FolderOf& folderOf);
    void changedByIndexData(engine::Skeleton* model, const FolderOf& folderOf);

    // What travels between screens

    engine::Skeleton* getDressModel() const { return dressModel_; }
    void setDressModel(engine::Skeleton* model);
    // The finished face.
    engine::Sprite* getMakeUpSprite() const { return makeUpSprite_; }
    void setMakeUpSprite(engine::Sprite* sprite);
    void clearMakeUpSprite() { makeUpSprite_.reset(); }

    // Set while the player is away from the home screen: only then is a banner asked for.
    bool getHomeBanner() const { return homeBanner_; }
    void setHomeBanner(bool wanted) { homeBanner_ = wanted; }
    // A video has just doubled a reward, so the next loading screen shows no ad.
    bool getGetModuleDouble() const { return moduleDouble_; }
    void setGetModuleDouble(bool doubled) { moduleDouble_ = doubled; }
    // Coins from the offer wall that have yet to be handed over.
    int getIntegralWallRewardNumber() const { return integralWallReward_; }
    void setIntegralWallRewardNumber(int coins) { integralWallReward_ = coins; }

    void insertMFinishedStar(MType area, int stars) { finishedStars_[area] = stars; }
    int getMFinishedStar(MType area) const;
    void clearMFinishedStar() { finishedStars_.clear(); }

    // Sets `shareRewardReady` again 30 seconds from now.
    void delayResetShareStatus();
    // Whether sharing a photo pays.
    bool shareRewardReady = true;

private:
    engine::Ref<engine::Skeleton> dressModel_;
    engine::Ref<engine::Sprite> makeUpSprite_;
    int modeId_ = 1;
    bool homeBanner_ = false;
    bool moduleDouble_ = false;
    std::vector<std::string> categories_;
    std::map<int, IndexMap> chosen_;
    std::map<int, IndexMap> defaults_;
    std::map<MType, int> finishedStars_;
    int integralWallReward_ = 0;
    engine::Timers timers_;
};
