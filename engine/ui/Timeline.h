// The named animations of a layout file, played on the tree that was loaded from it.
//
//     Timeline* timeline = Timeline::load("res/popup.csb", root);
//     timeline->setLastFrameCallback([this] { removeFromParent(); });
//     timeline->play("out");
//
// The root owns the timeline, which advances while the root is on stage. Nodes are looked up once,
// at loading, so they may be renamed afterwards.
#pragma once

#include "engine/base/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Node;

class Timeline : public Object {
public:
    static constexpr int kFramesPerSecond = 60;

    // Null when there is no root or the file cannot be used. A file without animations gives a
    // timeline that has none.
    static Timeline* load(const std::string& path, Node* root);

    Timeline();
    ~Timeline() override;
    bool init(const std::string& path, Node* root);

    bool hasAnimation(std::string_view name) const;
    // Stops the animation before it and shows the first frame at once. An unknown name is logged
    // and changes nothing.
    void play(std::string_view name, bool loop = false);
    // Plays it once, with `done` as a last-frame callback that clears itself. With an unknown name
    // `done` runs at once.
    void playThen(std::string_view name, std::function<void()> done);
    void pause();
    void resume();
    bool isPlaying() const { return playing_; }
    // The name of the animation that plays, or played last.
    std::string_view getAnimationName() const;
    // Pauses on a frame, counted through the animations laid end to end in the file's order.
    void pauseAtFrame(int frame);

    // Runs when an animation ends, and after each pass of a looping one. `play` leaves it in place;
    // it may clear or replace itself.
    void setLastFrameCallback(std::function<void()> callback) { lastFrame_ = std::move(callback); }
    void clearLastFrameCallback() { lastFrame_ = nullptr; }

private:
    struct BoundClip;

    const BoundClip* find(std::string_view name) const;
    void advance(float seconds);
    void reportLastFrame();
    std::string timerKey() const;

    Weak<Node> root_;
    std::vector<BoundClip> clips_;
    const BoundClip* current_ = nullptr;
    std::function<void()> lastFrame_;
    float time_ = 0;
    bool loops_ = false;
    bool playing_ = false;
};

}  // namespace engine
