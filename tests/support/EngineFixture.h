// Starts the engine headless, with an empty scene on stage, a set clock and seed, and a fresh
// home folder that is deleted afterwards. What earlier tests left behind has been forgotten by
// then, as for every test (FreshStart.h).
//
//     class BalloonTest : public EngineFixture {};
//
//     TEST_F(BalloonTest, PopsWhenTapped) {
//         auto* balloon = add<Balloon>();
//         tap({320, 480});
//         run(0.5F);
//         EXPECT_EQ(pixelAt({320, 480}), engine::kBlack);
//     }
//
// Pooled objects die at the first step: hold what is not on stage in a Ref.
#pragma once

#include "engine/base/Log.h"
#include "engine/platform/Engine.h"
#include "engine/scene/Director.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

class EngineFixture : public testing::Test {
protected:
    // Noon, UTC, on 1 June 2024.
    static constexpr std::int64_t kStartOfTest = 1717243200;

    // Without an asset root, assets are looked for in `folder()`. With one, `folder()` is searched
    // after it.
    explicit EngineFixture(engine::EngineOptions options = {});
    ~EngineFixture() override;

    engine::Engine& running() { return *engine_; }
    engine::Scene* scene() const { return engine::director().getRunningScene(); }
    // Shuts down and starts again on the same home folder.
    void restart();

    template <class T, class... Args>
    T* add(Args&&... args) {
        T* node = engine::create<T>(std::forward<Args>(args)...);
        scene()->addChild(node);
        return node;
    }

    // Time, at 60 frames a second, without drawing.
    void step(int frames = 1);
    void run(float seconds);
    bool runUntil(const std::function<bool()>& condition, float limitSeconds = 60);

    // Input, in world points. Each call ends with a frame, which delivers it.
    void press(engine::Vec2 point, int finger = 0);
    void moveTo(engine::Vec2 point, int finger = 0);
    void release(int finger = 0);
    void tap(engine::Vec2 point);
    void tap(const engine::Node* node);
    void drag(engine::Vec2 from, engine::Vec2 to, int frames = 10);
    void pressBack();

    // Draws the scene and reads the screen under a world point.
    engine::Color pixelAt(engine::Vec2 point);

    // Files of the test's own, found like assets. Both give the full path.
    const std::string& folder() const { return folder_; }
    std::string writeFile(const std::string& path, std::string_view bytes) const;
    std::string writePicture(const std::string& path, int width, int height,
                             engine::Color color = engine::kWhite) const;

    // How many log lines so far, of any level or of the one given, contain the text.
    int countLogged(std::string_view text,
                    std::optional<engine::LogLevel> level = std::nullopt) const;
    // The paths of all music and effects asked for so far.
    const std::vector<std::string>& soundsPlayed() const { return sounds_; }

private:
    void start();

    engine::EngineOptions options_;
    ScratchFolder scratch_;
    std::string folder_;
    mutable std::mutex logMutex_;
    std::vector<std::pair<engine::LogLevel, std::string>> log_;
    std::vector<std::string> sounds_;
    std::unique_ptr<engine::Engine> engine_;
};

// For EXPECT_TRUE, where rounding may differ.
testing::AssertionResult isNear(engine::Color actual, engine::Color expected, int tolerance = 2);
testing::AssertionResult isNear(engine::Vec2 actual, engine::Vec2 expected,
                                float tolerance = 0.01F);

namespace engine {
std::ostream& operator<<(std::ostream& out, Color color);
std::ostream& operator<<(std::ostream& out, Vec2 point);
std::ostream& operator<<(std::ostream& out, Size size);
std::ostream& operator<<(std::ostream& out, const Rect& rect);
}  // namespace engine
