// The real game, with no display, on a set clock, against the scripted Java host. Time passes only
// when it is told to, and touches go in where a finger's would.
#pragma once

#include "Classes/PartyDayApp.h"
#include "engine/base/Geometry.h"
#include "engine/platform/Engine.h"

#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace playtest {

struct GameOptions {
    int width = 640;
    int height = 960;
    // An existing folder, for the settings and the photos.
    std::string home;
    std::uint64_t seed = 1;
    // Noon, UTC, on 1 June 2024.
    std::int64_t clock = 1717243200;
};

class PlayedGame {
public:
    static constexpr float kPatienceSeconds = 60;

    // Starts the engine and the host. The game itself waits for `launch`.
    explicit PlayedGame(const GameOptions& options);
    ~PlayedGame();

    // Does nothing the second time.
    void launch();
    engine::Engine& getEngine() { return *engine_; }
    const std::string& getHome() const { return home_; }

    void step(engine::Engine::Drawing drawing = engine::Engine::Drawing::Skip);
    void wait(double seconds);
    bool waitUntil(const std::function<bool()>& condition, float seconds = kPatienceSeconds);

    // Each ends with the frame that delivers it.
    void down(int finger, engine::Vec2 point);
    void move(int finger, engine::Vec2 point);
    void up(int finger);
    void tap(engine::Vec2 point);
    void stroke(const std::vector<engine::Vec2>& points);
    void pressBack();

    bool hasPlayed(const std::string& soundPath) const { return sounds_.contains(soundPath); }
    void forgetSounds() { sounds_.clear(); }
    // Whether any line logged so far, of any level, contains the text.
    bool hasLogged(std::string_view text) const;
    // The warnings and errors logged so far, less those that contain an allowed text.
    std::set<std::string> getComplaints() const;
    void allowComplaint(std::string text) { allowed_.push_back(std::move(text)); }

private:
    void watchLog();

    std::string home_;
    std::set<std::string> sounds_;
    mutable std::mutex logMutex_;
    std::vector<std::string> lines_;
    std::set<std::string> complaints_;
    std::vector<std::string> allowed_;
    PartyDayApp app_;
    std::unique_ptr<engine::Engine> engine_;
    bool launched_ = false;
};

}  // namespace playtest
