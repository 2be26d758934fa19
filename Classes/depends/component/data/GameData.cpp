#include "Classes/depends/component/data/GameData.h"

#include "Classes/component/helper/StringHelper.h"
#include "Classes/depends/ZolvexLibrary/bonix/BonixUtils.h"
#include "Classes/depends/component/data/CSVParse.h"
#include "engine/animation/BoneModel.h"
#include "engine/animation/Skeleton.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/Files.h"

using namespace engine;

namespace {

constexpr float kShareRestSeconds = 30;

template <class Map>
typename Map::mapped_type valueOrNothing(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type() : found->second;
}

// Most items have no picture for some part, which is not worth a line in the log.
Texture* loadIfThere(const std::string& path) {
    return files().exists(path) ? textureCache().load(path) : nullptr;
}

Texture* partPicture(const std::string& folder, const std::string& category, long index, int part) {
    const std::string item = fmt::format("{}/{}/{}", folder, category, index);
    Texture* picture = loadIfThere(fmt::format("{}_{}.png", item, part));
    return picture == nullptr && part == 1 ? loadIfThere(item + ".png") : picture;
}

// How the two kinds of model show a picture on a part; null shows nothing.

bool hasPart(BoneModel& model, const std::string& name) {
    return model.getBone(name) != nullptr;
}

void showOnPart(BoneModel& model, const std::string& name, Texture* picture) {
    Bone* bone = model.getBone(name);
    bone->showDisplay(picture != nullptr ? 0 : Bone::kNoDisplay);
    if (Sprite* display = bone->getPicture()) {
        display->setTexture(picture);
    }
}

bool hasPart(Skeleton& model, const std::string& name) {
    return model.findSlot(name) != nullptr;
}

void showOnPart(Skeleton& model, const std::string& name, Texture* picture) {
    model.findSlot(name)->setAlpha(picture != nullptr ? 1 : 0);
    BonixUtils::changeDisplay(&model, name, picture);
}

template <class Model>
void dress(Model* model, const std::string& category, long index,
           const GameData::FolderOf& folderOf, bool hide) {
    if (!check(model != nullptr, "没有初始化dress界面的模特...")) {
        return;
    }
    const auto nameOf = [&](int part) { return fmt::format("{}_{}", category, part); };
    for (int part = 1; hasPart(*model, nameOf(part)); ++part) {
        Texture* picture = partPicture(folderOf(category), category, index, part);
        if (picture != nullptr || hide) {
            showOnPart(*model, nameOf(part), picture);
        }
    }
    textureCache().purgeUnused();
}

void logWorn(const std::string& category, long index) {
    logInfo("已经存在的位置信息：{}   -   {}", category, index);
}

}  // namespace

void GameData::initConfig(const std::string& path) {
    categories_.clear();
    if (CSVParse* reader = CSVParse::create(path)) {
        csvParse(reader);
    } else {
        logWarning("csv file has some problems.");
    }
}

void GameData::csvParse(CSVParse* reader) {
    clearIndexData();
    for (unsigned column = 1; *reader->getData(0, column) != '\0'; ++column) {
        categories_.emplace_back(reader->getData(0, column));
    }
    for (unsigned row = 1; row < reader->getRows(); ++row) {
        const int model = StringHelper::toInt(reader->getDatas(row, "modelId"));
        for (const std::string& category : categories_) {
            const int index = StringHelper::toInt(reader->getDatas(row, category));
            insertIndexData(model, category, index);
            insertDefaultIndexData(model, category, index);
        }
    }
}

void GameData::insertIndexData(int model, const std::string& category, long index) {
    chosen_[model][category] = index;
}

void GameData::insertIndexData(const std::string& category, long index) {
    insertIndexData(modeId_, category, index);
}

void GameData::insertDefaultIndexData(int model, const std::string& category, long index) {
    defaults_[model][category] = index;
}

long GameData::getIndexByType(const std::string& category) const {
    return valueOrNothing(getCurModelIndexMap(), category);
}

long GameData::getDefaultIndexByType(const std::string& category) const {
    return valueOrNothing(valueOrNothing(defaults_, modeId_), category);
}

GameData::IndexMap GameData::getCurModelIndexMap() const {
    return valueOrNothing(chosen_, modeId_);
}

void GameData::changeClothes(BoneModel* model, const std::string& category, long index,
                             const FolderOf& folderOf, bool hide) {
    dress(model, category, index, folderOf, hide);
}

void GameData::changeClothesWithBonix(Skeleton* model, const std::string& category, long index,
                                      const FolderOf& folderOf, bool hide) {
    dress(model, category, index, folderOf, hide);
}

void GameData::changedByIndexData(BoneModel* model, const FolderOf& folderOf) {
    for (const auto& [category, index] : getCurModelIndexMap()) {
        logWorn(category, index);
        changeClothes(model, category, index, folderOf, true);
    }
}

void GameData::changedByIndexData(Skeleton* model, const FolderOf& folderOf) {
    for (const auto& [category, index] : getCurModelIndexMap()) {
        logWorn(category, index);
        logInfo("=================>:TYPE:{} - IDX:{}", category, index);
        changeClothesWithBonix(model, category, index, folderOf, true);
    }
}

void GameData::setDressModel(Skeleton* model) {
    dressModel_ = model;
}

void GameData::setMakeUpSprite(Sprite* sprite) {
    makeUpSprite_ = sprite;
}

int GameData::getMFinishedStar(MType area) const {
    return valueOrNothing(finishedStars_, area);
}

void GameData::delayResetShareStatus() {
    timers_.once("delayResetShareStatus", kShareRestSeconds, [this] { shareRewardReady = true; });
}
