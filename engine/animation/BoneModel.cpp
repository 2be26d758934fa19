/*
 * Reads bone models from JSON files and plays their clips on a tree of bones. The data of a file
 * is shared by the models built from it, while each model makes its own bones and sprites. A
 * model's `bones_` has the same order as the bones in its data, and an index from one is used on
 * the other. Each update moves the clip's time, poses the bones from parent to child, and only
 * then reports the end of a pass.
 */
#include "engine/animation/BoneModel.h"

#include "engine/animation/Clip.h"
#include "engine/animation/Names.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace engine {

struct BoneData {
    std::string name;
    std::optional<std::size_t> parent;
    BonePose rest;
    std::vector<std::string> pictures;
    int shown = Bone::kNoDisplay;
    float opacity = 1;
};

struct BoneModelData {
    std::string name;
    std::vector<BoneData> bones;
    std::vector<Clip> clips;
};

namespace {

BoneData readBone(const JsonValue& description, const std::vector<BoneData>& earlier) {
    BoneData bone;
    bone.name = description["name"].text();
    if (const JsonValue parent = description["parent"]) {
        // The parent is looked up among the bones read so far, so parents come before their
        // children. The single pass in `pose` relies on this.
        bone.parent = requireName(earlier, parent.text(), parent);
    }
    bone.rest = {description["at"].point({}), description["scale"].point({1, 1}),
                 description["rotation"].number(0)};
    for (const JsonValue& picture : description["displays"].items()) {
        bone.pictures.push_back(picture.text());
    }
    const JsonValue shown = description["display"];
    const int last = static_cast<int>(bone.pictures.size()) - 1;
    // Without a `display` entry the first picture is shown. With no pictures `last` is -1, so the
    // minimum is -1 too, which is kNoDisplay.
    bone.shown = shown ? shown.integer(Bone::kNoDisplay, last) : std::min(0, last);
    bone.opacity = description["opacity"].number(1);
    return bone;
}

Ref<Bone> makeBone(const BoneData& data, Node* model) {
    Ref<Bone> bone = makeRef<Bone>(data.name, data.rest, model);
    for (const std::string& path : data.pictures) {
        const Ref<Sprite> picture = makeRef<Sprite>();
        picture->setTexture(textureCache().load(path));
        // Turns a fraction into a whole number up to 255: 0.5 gives 127.5, rounded to 128.
        picture->setOpacity(static_cast<int>(std::lround(255 * data.opacity)));
        bone->setDisplay(bone->getDisplayCount(), picture);
    }
    bone->showDisplay(data.shown);
    return bone;
}

BonePose poseOf(const BoneData& bone, const Clip* clip, float time) {
    if (clip == nullptr) {
        return bone.rest;
    }
    for (const Motion& motion : clip->motions) {
        if (motion.target == bone.name) {
            // Motions are relative to the rest pose: offset and rotation are added, scale is
            // multiplied. A rest scale of 2 with a factor of 1.5 gives 3, and a rest rotation of
            // 30 with 15 gives 45.
            const Vec2 factor = motion.scale.at(time, {1, 1});
            return {bone.rest.position + motion.offset.at(time, {}),
                    {bone.rest.scale.x * factor.x, bone.rest.scale.y * factor.y},
                    bone.rest.rotation + motion.rotation.at(time, 0)};
        }
    }
    return bone.rest;
}

}  // namespace

bool BoneModelFiles::add(const std::string& path) {
    // A known path is not read again, so a file that has changed must be removed before it is
    // added anew.
    if (byPath_.contains(path)) {
        return true;
    }
    return readJsonFile(path, [&](const JsonValue& file) {
        const auto model = std::make_shared<BoneModelData>();
        model->name = file["name"].text();
        for (const JsonValue& bone : file["bones"].items()) {
            model->bones.push_back(readBone(bone, model->bones));
        }
        model->clips = readClips(file["animations"]);
        // Stored as the last step, so that a file whose reading breaks off leaves no half-filled
        // model behind.
        byPath_[path] = model;
    });
}

std::shared_ptr<const BoneModelData> BoneModelFiles::find(std::string_view modelName) const {
    // If two files hold models of the same name, the one whose path sorts first is found.
    for (const auto& [path, model] : byPath_) {
        if (model->name == modelName) {
            return model;
        }
    }
    return nullptr;
}

BoneModelFiles& boneModelFiles() {
    static BoneModelFiles known;
    return known;
}

bool BoneModel::init(std::string_view modelName) {
    data_ = boneModelFiles().find(modelName);
    if (!data_) {
        logWarning("no file that has been added holds the bone model {}", modelName);
        return false;
    }
    for (const BoneData& bone : data_->bones) {
        bones_.push_back(makeBone(bone, this));
    }
    // Places the displays at once, so that the model can be drawn and measured before its first
    // update.
    pose();
    return true;
}

Bone* BoneModel::getBone(std::string_view name) const {
    const std::optional<std::size_t> index = indexOfName(data_->bones, name);
    return index ? bones_[*index].get() : nullptr;
}

void BoneModel::play(std::string_view animation, bool loop) {
    const Clip* clip = findNamed(data_->clips, animation);
    if (clip == nullptr) {
        logWarning("the bone model {} has no animation {}", data_->name, animation);
        return;
    }
    // Points into `data_`, which this model shares in owning, so the clip outlives the removal of
    // its file.
    clip_ = clip;
    time_ = 0;
    loops_ = loop;
    playing_ = true;
    notify(MovementEvent::Started);
}

Rect BoneModel::getBoundingBox() const {
    // Stays empty until the first display, since starting from a default Rect would draw that
    // rectangle into the union.
    std::optional<Rect> box;
    for (const Ref<Bone>& bone : bones_) {
        if (const Node* display = bone->getPlacedDisplay()) {
            box = box ? box->united(display->getBoundingBox()) : display->getBoundingBox();
        }
    }
    return getTransform().apply(box.value_or(Rect()));
}

void BoneModel::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void BoneModel::update(float seconds) {
    // `playing_` is tested first because `clip_` is null until the first play. Once a clip has
    // ended, `clip_` and `time_` stay as they are, so the last pose is held.
    const bool passEnded = playing_ && clip_->advance(time_, seconds, loops_);
    pose();
    if (passEnded) {
        // Set before the callback, which may call play: a later write would overwrite what play
        // has set.
        playing_ = loops_;
        notify(loops_ ? MovementEvent::LoopCompleted : MovementEvent::Completed);
    }
}

void BoneModel::draw(Renderer& renderer, const Affine& transform) {
    for (const Ref<Bone>& bone : bones_) {
        if (Node* display = bone->getPlacedDisplay()) {
            display->visit(renderer, transform);
        }
    }
}

void BoneModel::pose() {
    // Runs on each update even when nothing plays, which is how a newly set display gets its
    // place.
    for (std::size_t index = 0; index < bones_.size(); ++index) {
        const BoneData& bone = data_->bones[index];
        const Affine parent = bone.parent ? bones_[*bone.parent]->getModelTransform() : Affine();
        bones_[index]->moveTo(parent * poseOf(bone, clip_, time_).toTransform());
    }
}

void BoneModel::notify(MovementEvent event) {
    // Calls a copy, so that the callback may set another one while it runs.
    if (const MovementCallback callback = movementCallback_) {
        callback(this, event, clip_->name);
    }
}

}  // namespace engine
