// A stack of named bones whose displays can be swapped (docs/file-formats.md).
//
//     boneModelFiles().add("animation/cake/cake.ExportJson");
//     auto* cake = create<BoneModel>("cake");
//     cake->getBone("fruit_1")->showDisplay(Bone::kNoDisplay);
#pragma once

#include "engine/animation/Bone.h"
#include "engine/scene/Node.h"

#include <functional>
#include <map>
#include <memory>

namespace engine {

struct BoneModelData;
struct Clip;

// The model files that have been read. A model keeps working after its file is removed.
class BoneModelFiles {
public:
    // False, after one log line, when the file cannot be used.
    bool add(const std::string& path);
    void remove(const std::string& path) { byPath_.erase(path); }
    void clear() { byPath_.clear(); }
    std::shared_ptr<const BoneModelData> find(std::string_view modelName) const;

private:
    std::map<std::string, std::shared_ptr<const BoneModelData>> byPath_;
};

BoneModelFiles& boneModelFiles();

enum class MovementEvent { Started, Completed, LoopCompleted };

class BoneModel : public Node {
public:
    using MovementCallback =
        std::function<void(BoneModel* model, MovementEvent event, const std::string& animation)>;

    // Fails unless a file that holds a model of this name has been added.
    bool init(std::string_view modelName);

    Bone* getBone(std::string_view name) const;
    // In drawing order.
    const std::vector<Ref<Bone>>& getBones() const { return bones_; }

    // An unknown name is logged and changes nothing.
    void play(std::string_view animation, bool loop = false);
    void setMovementCallback(MovementCallback callback) { movementCallback_ = std::move(callback); }

    // Around the displays that are shown.
    Rect getBoundingBox() const override;

    void onEnter() override;
    void update(float seconds) override;

protected:
    void draw(Renderer& renderer, const Affine& transform) override;

private:
    void pose();
    void notify(MovementEvent event);

    std::shared_ptr<const BoneModelData> data_;
    std::vector<Ref<Bone>> bones_;
    MovementCallback movementCallback_;
    const Clip* clip_ = nullptr;
    float time_ = 0;
    bool loops_ = false;
    bool playing_ = false;
};

}  // namespace engine
