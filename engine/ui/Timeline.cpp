/*
 * Plays named clips from a JSON file on an existing node tree. Loading reads the clips and binds
 * each motion to a node and its resting placement. Playing selects a bound clip, shows it at time
 * zero and schedules a timer on the root; each tick moves the time on, poses the nodes and reports
 * the end of a pass. The current clip is a pointer into the vector of clips, so that vector must
 * not change once loading is done.
 */
#include "engine/ui/Timeline.h"

#include "engine/animation/Clip.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/storage/JsonFile.h"
#include "engine/ui/Placement.h"

#include <algorithm>

namespace engine {

namespace {

// "outer/inner" is the node named inner anywhere inside the one named outer.
Node* findByPath(Node& root, std::string_view path) {
    // With no slash the length is npos, so substr yields the whole path and the search ends after
    // one lookup.
    const std::size_t slash = path.find('/');
    Node* found = root.findByName(path.substr(0, slash));
    if (found == nullptr || slash == std::string_view::npos) {
        return found;
    }
    return findByPath(*found, path.substr(slash + 1));
}

// Poses are worked out from the resting placement, not from the node's present state, so showing
// the same time twice gives the same pose. A channel the motion lacks leaves that property alone.
void moveNode(Node& node, const Placement& rest, const Motion& motion, float time) {
    if (motion.offset) {
        node.setPosition(rest.position + motion.offset.at(time));
    }
    if (motion.rotation) {
        node.setRotation(rest.rotation + motion.rotation.at(time));
    }
    if (motion.scale) {
        const Vec2 factor = motion.scale.at(time);
        // Scale multiplies where the others add: a resting scale of 2 with a factor of 1.5 gives
        // 3.
        node.setScale(rest.scale.x * factor.x, rest.scale.y * factor.y);
    }
}

void paintNode(Node& node, const Motion& motion, float time) {
    if (motion.opacity) {
        // Opacity is clamped before it is scaled to 0..255, so a curve that overshoots to 1.2
        // still gives 255.
        const float opacity = std::clamp(motion.opacity.at(time), 0.0F, 1.0F);
        node.setOpacity(static_cast<int>(std::lround(255 * opacity)));
    }
    if (motion.color) {
        node.setColor(motion.color.at(time));
    }
    if (motion.visible) {
        node.setVisible(motion.visible.at(time));
    }
}

}  // namespace

struct Timeline::BoundClip {
    struct Target {
        Weak<Node> node;
        Ref<Placement> rest;
    };

    Clip clip;
    std::vector<Target> targets;  // One for each of the clip's motions.

    void show(float time) const {
        for (std::size_t index = 0; index < targets.size(); ++index) {
            // The node is held weakly, so one destroyed since loading is skipped and the rest
            // still animate.
            if (const Target& target = targets[index]; target.node) {
                moveNode(*target.node, *target.rest, clip.motions[index], time);
                paintNode(*target.node, clip.motions[index], time);
            }
        }
    }
};

Timeline* Timeline::load(const std::string& path, Node* root) {
    auto* timeline = root != nullptr ? create<Timeline>(path, root) : nullptr;
    if (timeline != nullptr) {
        root->attach(timeline);
    }
    return timeline;
}

Timeline::Timeline() = default;
Timeline::~Timeline() = default;

bool Timeline::init(const std::string& path, Node* root) {
    root_ = root;
    std::vector<Clip> clips;
    if (!readJsonFile(path,
                      [&](const JsonValue& file) { clips = readClips(file["animations"]); })) {
        return false;
    }
    for (Clip& clip : clips) {
        // The reference is good only until the next emplace_back, which may move the elements;
        // each clip's targets are therefore filled within its own pass.
        BoundClip& bound = clips_.emplace_back(BoundClip{std::move(clip), {}});
        for (const Motion& motion : bound.clip.motions) {
            Node* node = findByPath(*root, motion.target);
            auto* rest = node != nullptr ? node->findAttachment<Placement>() : nullptr;
            if (rest == nullptr) {
                logWarning("{}: there is no node {} to animate", path, motion.target);
            }
            // An unusable motion still gets an empty target, because show pairs targets and
            // motions by index.
            bound.targets.push_back({rest != nullptr ? node : nullptr, rest});
        }
    }
    return true;
}

bool Timeline::hasAnimation(std::string_view name) const {
    return find(name) != nullptr;
}

void Timeline::play(std::string_view name, bool loop) {
    const BoundClip* found = find(name);
    if (found == nullptr) {
        logWarning("the layout has no animation {}", name);
        return;
    }
    current_ = found;
    time_ = 0;
    loops_ = loop;
    current_->show(0);
    resume();
}

void Timeline::playThen(std::string_view name, std::function<void()> done) {
    play(name);
    setLastFrameCallback([this, done = std::move(done)] {
        // Clearing comes first, so that done may set a callback of its own, for example by calling
        // playThen again.
        clearLastFrameCallback();
        done();
    });
    if (!hasAnimation(name)) {
        reportLastFrame();
    }
}

void Timeline::pause() {
    playing_ = false;
    if (root_) {
        root_->unschedule(timerKey());
    }
}

void Timeline::resume() {
    playing_ = current_ != nullptr && root_;
    if (playing_) {
        // The timer holds the timeline weakly, then locks it for the whole tick, so a callback
        // that drops the timeline cannot destroy it halfway through advance.
        root_->schedule(timerKey(), 0, [self = Weak(this)](float seconds) {
            if (const Ref<Timeline> alive = self.lock()) {
                alive->advance(seconds);
            }
        });
    }
}

std::string_view Timeline::getAnimationName() const {
    return current_ != nullptr ? current_->clip.name : std::string_view();
}

void Timeline::pauseAtFrame(int frame) {
    pause();
    float time = static_cast<float>(frame) / kFramesPerSecond;
    for (const BoundClip& bound : clips_) {
        current_ = &bound;
        // Frame 90 is 1.5 seconds: with clips of 1 and 2 seconds, the first takes away 1 and the
        // second stops at 0.5. A frame on a boundary shows the end of the earlier clip, and one
        // past everything shows the end of the last.
        time_ = std::clamp(time, 0.0F, bound.clip.duration);
        if (time <= bound.clip.duration) {
            break;
        }
        time -= bound.clip.duration;
    }
    if (current_ != nullptr) {
        current_->show(time_);
    }
}

const Timeline::BoundClip* Timeline::find(std::string_view name) const {
    const auto found = std::ranges::find_if(
        clips_, [&](const BoundClip& bound) { return bound.clip.name == name; });
    return found != clips_.end() ? &*found : nullptr;
}

void Timeline::advance(float seconds) {
    const bool passEnded = current_->clip.advance(time_, seconds, loops_);
    current_->show(time_);
    if (!passEnded) {
        return;
    }
    if (!loops_) {
        // Pausing must come before the report, or it would stop an animation that the callback has
        // just started.
        pause();
    }
    reportLastFrame();
}

void Timeline::reportLastFrame() {
    // The copy keeps the running function alive while it clears or replaces lastFrame_.
    if (const std::function<void()> callback = lastFrame_) {
        callback();
    }
}

// A root may have several timelines.
std::string Timeline::timerKey() const {
    return fmt::format("timeline {}", static_cast<const void*>(this));
}

}  // namespace engine
