// The model of a `MakeUpLayer`: its pictures, its paint and the spotlight.
#include "Classes/component/helper/KRHelper.h"
#include "Classes/depends/component/data/GameData.h"
#include "Classes/depends/component/scribble/ScribbleArmatureNode.h"
#include "Classes/depends/module/common/CloseUp.h"
#include "Classes/depends/module/makeup/BoneSpotlight.h"
#include "Classes/depends/module/makeup/MakeUpLayer.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/RenderTexture.h"

using namespace engine;

namespace {

// `showBoneTips` adds the spotlight under this name and `hideBoneTips` removes it by the same one,
// so neither keeps a pointer.
constexpr const char* kSpotlight = "ClippingNode";

// Part 2 of category `hat` is the bone `hat_2`. A number with no bone gives null, on which
// `takeOff` relies to end its loop.
Bone* findPart(const BoneModel& model, const std::string& category, int part) {
    return model.getBone(fmt::format("{}_{}", category, part));
}

}  // namespace

// The result replaces `model_` even when it is null, so after a failed load the other methods
// behave as if no model had been set.
BoneModel* MakeUpLayer::loadModel(const std::string& path, const std::string& name) {
    model_ = close_up::loadModel(path, name);
    return model_;
}

bool MakeUpLayer::changeClothes(const std::string& category, long index) {
    if (!model_) {
        logWarning("没有初始化MakeUp界面的模特...");
        return false;
    }
    // Part 1 stands for the whole category: without it the call is refused before anything on the
    // model has changed.
    Bone* firstPart = findPart(*model_, category, 1);
    if (firstPart == nullptr) {
        return false;
    }
    // Parts for which the item has no picture stay as they are, which for the first is hidden.
    firstPart->showDisplay(Bone::kNoDisplay);
    // The category is ignored, so the item's pictures are looked up under one root, which a
    // subclass can move.
    const auto folderOf = [this](const std::string& /*category*/) { return getMakeUpRootPath(); };
    GameData::getInstance()->changeClothes(model_, category, index, folderOf, false);
    // Purging comes after the change, when the bones have let go of the pictures they showed
    // before.
    textureCache().purgeUnused();
    return true;
}

void MakeUpLayer::changeBoneSkin(const std::string& boneName, const std::string& imagePath) {
    if (!model_) {
        logWarning("模特未初始化...");
        return;
    }
    KRHelper::changeBoneSkin(model_, boneName, imagePath);
}

void MakeUpLayer::takeOff(const std::string& category) {
    if (!model_) {
        return;
    }
    // Parts must be numbered from 1 without a gap. With `_1`, `_2` and `_4`, the search stops at 3
    // and the fourth stays as it is.
    for (int part = 1; Bone* bone = findPart(*model_, category, part); ++part) {
        bone->showDisplay(Bone::kNoDisplay);
    }
}

void MakeUpLayer::setMakeUpSizeAndScale(Size size, float scale) {
    snapshotSize_ = size;
    snapshotScale_ = scale;
}

// A render texture that can't be made yields an empty sprite, so the caller need not test for
// null.
Sprite* MakeUpLayer::saveMakeUpSprite(float x, float y) const {
    auto* snapshot = engine::create<RenderTexture>(snapshotSize_);
    if (snapshot == nullptr) {
        return engine::create<Sprite>();
    }
    // In a snapshot 400 wide, an `x` of 30 puts the model's origin at 200 + 30 = 230 from the
    // left.
    const Affine toSnapshot = Affine::translation({snapshotSize_.width / 2 + x, y});
    snapshot->begin(kTransparent);
    // The order of the names is the order of drawing, so a later bone covers an earlier one.
    for (const std::string& name : savedBoneNames_) {
        const Bone* bone = model_ ? model_->getBone(name) : nullptr;
        if (bone != nullptr && bone->getDisplay() != nullptr) {
            snapshot->drawNode(bone->getDisplay(), toSnapshot);
        }
    }
    snapshot->end();
    check(snapshot->getTexture()->generateMipmaps(), "Mipmap texture only works in POT textures");
    return engine::create<Sprite>(snapshot->getTexture());
}

Sprite* MakeUpLayer::getMakeUpSprite(const std::string& boneName) const {
    auto* sprite = engine::create<Sprite>();
    if (!model_) {
        logWarning("makeup model 未初始化...");
    } else if (const auto* paint = ScribbleArmatureNode::shownBy(model_->getBone(boneName))) {
        // The sprite shares the canvas's own texture. That texture is a render target and so
        // upside down, hence the flip.
        sprite->setTexture(paint->getCanvas()->getTexture());
        sprite->setFlippedY(true);
    }
    return sprite;
}

// A saved bone without a canvas still gets an entry, whose sprite has no texture. Since sprites
// share the canvas's texture, asking for mipmaps makes them on the canvas itself.
void MakeUpLayer::saveMakeUpInMap(SpriteMap& sprites, bool mipmap) const {
    sprites.clear();
    for (const std::string& name : savedBoneNames_) {
        Sprite* sprite = getMakeUpSprite(name);
        if (mipmap && sprite->getTexture() != nullptr) {
            sprite->getTexture()->generateMipmaps();
        }
        sprites[name] = sprite;
    }
}

void MakeUpLayer::showBoneTips(const std::string& boneName) {
    const Bone* bone = model_ ? model_->getBone(boneName) : nullptr;
    if (Node* spotlight = bone != nullptr ? createBoneSpotlight(*bone) : nullptr) {
        spotlight->setName(kSpotlight);
        addToUILayer(spotlight, 0, 0);
    }
}

void MakeUpLayer::hideBoneTips() {
    getUILayer()->removeChildByName(kSpotlight);
}
