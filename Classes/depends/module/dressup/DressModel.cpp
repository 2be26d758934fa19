/*
 * Loads the shared dress model when it is first asked for and leaves it in GameData, where later
 * callers find the same one, and tells which folder holds a category's pictures.
 */
#include "Classes/depends/module/dressup/DressModel.h"

#include "Classes/depends/component/data/GameData.h"
#include "engine/animation/Skeleton.h"

using namespace engine;

Skeleton* prepareDressModel() {
    GameData* game = GameData::getInstance();
    if (game->getDressModel() == nullptr) {
        game->setDressModel(
            create<Skeleton>("animation/dress/skeleton.json", "animation/dress/skeleton.atlas"));
    }
    Skeleton* model = game->getDressModel();
    if (model != nullptr) {
        // Skins are named by number, so mode 3 wears skin "3". It is set on each call because the
        // mode may have changed since the model was loaded.
        model->setSkin(std::to_string(game->getModeId()));
        model->addAnimation(0, "aniLoop", true);
    }
    return model;
}

std::string dressFolderOf(const std::string& category) {
    const bool fromMakeUp = category == "eye" || category == "headwear" || category == "necklace" ||
                            category == "earings";
    return fromMakeUp ? "content/makeup" : "content/dress";
}
