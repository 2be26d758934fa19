// One bone of a `BoneModel`. It holds a list of displays and shows one of them, or none.
//
// A display is any node. It has no parent and is not on stage: send it `onEnter` by hand to run
// actions on it. It hears the bone's transform through `setOuterTransform` each time the model
// updates, and is not drawn before the first. A sprite is a *picture display*: the model carries
// it, so it converts points to the world. Any other display's "world" is the model's own space.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/render/Blend.h"

#include <string>
#include <vector>

namespace engine {

class Node;
class Sprite;

// Relative to the parent bone.
struct BonePose {
    Vec2 position;
    Vec2 scale{1, 1};
    float rotation = 0;

    Affine toTransform() const;
};

class Bone : public Object {
public:
    static constexpr int kNoDisplay = -1;

    bool init(std::string name, const BonePose& rest, Node* model);

    const std::string& getName() const { return name_; }
    const BonePose& getRestPose() const { return rest_; }
    // From the bone's space to the model's, and to the world's.
    const Affine& getModelTransform() const { return modelTransform_; }
    Affine getWorldTransform() const;

    // The display that is shown, or null.
    Node* getDisplay() const { return getDisplayAt(shown_); }
    // The same, but null unless it is a picture display.
    Sprite* getPicture() const;
    Node* getDisplayAt(int index) const;
    int getDisplayCount() const { return static_cast<int>(displays_.size()); }
    int getDisplayIndex() const { return shown_; }
    // An index that has no display yet shows nothing until it gets one.
    void showDisplay(int index) { shown_ = index; }
    // Replaces the display at the index; any other index appends.
    void setDisplay(int index, Node* display);
    // For the picture displays that it has now.
    void setBlend(Blend blend);

private:
    friend class BoneModel;

    struct Display {
        Ref<Node> node;
        bool placed = false;
    };

    void moveTo(const Affine& modelTransform);
    Node* getPlacedDisplay() const;

    std::string name_;
    BonePose rest_;
    Weak<Node> model_;
    Affine modelTransform_;
    std::vector<Display> displays_;
    int shown_ = kNoDisplay;
};

}  // namespace engine
