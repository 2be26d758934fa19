// A canvas that is the display of a model's bone: it follows the bone and is painted with world
// points. The tools that name one bone all share the canvas that the first of them installed.
#pragma once

#include "Classes/depends/component/scribble/ScribbleTouchNode.h"

namespace engine {
class Bone;
class BoneModel;
}  // namespace engine

// How a canvas sits on its bone. Skews are in radians.
struct SkinData {
    engine::Vec2 position;
    engine::Vec2 skew;
    engine::Vec2 scale{1, 1};
};

class ScribbleArmatureNode : public ScribbleTouchNode {
public:
    // The canvas that the bone shows, if it shows one. The bone may be null.
    static ScribbleArmatureNode* shownBy(const engine::Bone* bone);
    // Makes the bone show a new, empty canvas that has this target and its size. Null, with the
    // bone unchanged, if the picture cannot be loaded.
    static ScribbleArmatureNode* install(const engine::BoneModel& model, engine::Bone& bone,
                                         const std::string& targetPath);

    static ScribbleArmatureNode* create(engine::Size size) {
        return engine::create<ScribbleArmatureNode>(size);
    }
    bool init(engine::Size size);

    engine::Bone* getBone() const { return bone_; }
    void setBone(engine::Bone* bone);
    const SkinData& getSkinData() const { return skin_; }
    void setSkinData(const SkinData& skin);
    void updateArmatureTransform();
    void setOuterTransform(const engine::Affine& transform) override;

    // From the model's space to the world's. It is not renewed when the model moves.
    void setArmatureTransform(const engine::Affine& transform) { modelToWorld_ = transform; }
    // Allows for the model's position and scale, but not for its rotation.
    engine::Vec2 positionInArmature(engine::Vec2 worldPoint) const;

    // Stamps the whole picture once at the model's origin, and leaves it as target and brush. That
    // fills a new canvas exactly: until the model next updates, the canvas sits on that origin.
    void fillWith(const std::string& path);
    // Fades what is painted, then empties the canvas.
    void fadeAway(float seconds);

protected:
    engine::Vec2 toCanvasSpace(engine::Vec2 point) const override {
        return positionInArmature(point);
    }

private:
    SkinData skin_;
    engine::Weak<engine::Bone> bone_;
    engine::Affine modelToWorld_;
};
