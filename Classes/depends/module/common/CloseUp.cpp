/*
 * Loads the bone models for the close-up areas and builds the picture paths that depend on the
 * chosen girl. The girl is read from `GameData` on each call and nothing is kept here, so the
 * paths follow a change of choice at once. `checkGirl` has to pass before `ownEyes` is called.
 */
#include "Classes/depends/module/common/CloseUp.h"

#include "Classes/component/helper/KRHelper.h"
#include "Classes/depends/component/data/GameData.h"
#include "engine/animation/BoneModel.h"
#include "engine/base/Log.h"

#include <array>

using namespace engine;

namespace close_up {

namespace {

// Indexed by girl number less one: girl 2 has picture 4.
constexpr std::array kEyesOfGirl{1, 4, 3, 6, 5};

int girl() {
    return GameData::getInstance()->getModeId();
}

}  // namespace

BoneModel* loadModel(const std::string& path, const std::string& name) {
    // An entry already held for this path is dropped first, so that `add` reads the file again.
    boneModelFiles().remove(path);
    boneModelFiles().add(path);
    auto* model = create<BoneModel>(name);
    if (model != nullptr) {
        KRHelper::setBonesBlendFuncAlpha(model);
    }
    return model;
}

bool checkGirl() {
    return check(girl() >= 1 && girl() <= std::ssize(kEyesOfGirl), "there is no such model");
}

std::string ownPicture(const std::string& name) {
    return fmt::format("animation/spa/replace/model{}/{}.png", girl(), name);
}

std::string ownEyes() {
    // `at` throws for a number outside 1 to 5.
    return fmt::format("content/makeup/h_eye/{}.png", kEyesOfGirl.at(girl() - 1));
}

}  // namespace close_up
