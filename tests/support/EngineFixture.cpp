/*
 * Runs an engine inside a test and lets the test drive it frame by frame. The constructor fills in
 * the options, hooks up the log and the sounds, and starts the engine; the destructor undoes this
 * in reverse. Input helpers queue an event and step once, so the scene has received it when they
 * return. Log lines and sounds gather for the whole test, across restarts too.
 */
#include "tests/support/EngineFixture.h"

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/storage/Files.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>

using namespace engine;

namespace {

int toFrames(float seconds) {
    // Rounds to the nearest frame, so that half a second is 30 frames even if the division comes
    // out just below.
    return static_cast<int>(std::lround(seconds / Engine::kFrameSeconds));
}

}  // namespace

EngineFixture::EngineFixture(EngineOptions options)
    : options_(std::move(options)), folder_(scratch_.path() + '/') {
    // Set whatever the caller asked for, while seed, clock and folders are filled in only where
    // they were left open.
    options_.headless = true;
    options_.seed = options_.seed.value_or(1);
    options_.clock = options_.clock.value_or(kStartOfTest);
    if (options_.assetRoot.empty()) {
        options_.assetRoot = folder_;
    }
    if (options_.homeFolder.empty()) {
        options_.homeFolder = folder_ + "home";
    }
    // Hooked up before the engine starts, so that lines logged during the start are kept too.
    setLogSink([this](LogLevel level, std::string_view line) {
        const std::scoped_lock lock(logMutex_);
        log_.emplace_back(level, line);
        // Warnings and errors also show up in the test's output.
        if (level != LogLevel::Info) {
            std::cerr << line << '\n';
        }
    });
    audio().setObserver([this](const std::string& path) { sounds_.push_back(path); });
    start();
}

EngineFixture::~EngineFixture() {
    // The engine goes first, while the log and the sounds can still be recorded. Both callbacks
    // hold `this` and must be gone before the members are.
    engine_.reset();
    audio().setObserver({});
    setLogSink({});
}

void EngineFixture::start() {
    engine_ = Engine::start(options_);
    if (!engine_) {
        // When the constructor throws, the destructor does not run, so the callbacks that hold
        // `this` are removed here.
        setLogSink({});
        audio().setObserver({});
        throw std::runtime_error("the engine cannot start");
    }
    // Needed only when the assets come from elsewhere; otherwise the folder is the asset root
    // already.
    if (options_.assetRoot != folder_) {
        files().addSearchPath(folder_);
    }
    director().replaceScene(create<Scene>());
    // A frame of no length puts the empty scene on stage without using up any of the test's time.
    engine_->step(0, Engine::Drawing::Skip);
}

void EngineFixture::restart() {
    // The old engine is gone before the new one starts, so the two never overlap.
    engine_.reset();
    start();
}

void EngineFixture::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        engine_->step(Engine::kFrameSeconds, Engine::Drawing::Skip);
    }
}

void EngineFixture::run(float seconds) {
    step(toFrames(seconds));
}

bool EngineFixture::runUntil(const std::function<bool()>& condition, float limitSeconds) {
    // The condition is tried before each frame and once after the last: a limit of two frames
    // means up to three tries, and a limit of zero a single one.
    for (int framesLeft = toFrames(limitSeconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) {
            return false;
        }
        step();
    }
    return true;
}

void EngineFixture::press(Vec2 point, int finger) {
    input().touchDown(finger, point);
    step();
}

void EngineFixture::moveTo(Vec2 point, int finger) {
    input().touchMove(finger, point);
    step();
}

void EngineFixture::release(int finger) {
    input().touchUp(finger);
    step();
}

void EngineFixture::tap(Vec2 point) {
    press(point);
    release();
}

void EngineFixture::tap(const Node* node) {
    // This leaves only the helper; the test itself goes on, marked as failed.
    ASSERT_NE(node, nullptr) << "there is nothing to tap";
    tap(node->getWorldBoundingBox().center());
}

void EngineFixture::drag(Vec2 from, Vec2 to, int frames) {
    press(from);
    // Starts at 1 because the press already covers the start, and ends exactly on `to`. With 10
    // frames the drag takes 12 steps, counting press and release.
    for (int frame = 1; frame <= frames; ++frame) {
        moveTo(lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    release();
}

void EngineFixture::pressBack() {
    input().keyDown(Key::Back);
    input().keyUp(Key::Back);
    step();
}

Color EngineFixture::pixelAt(Vec2 point) {
    const Image screen = engine_->screenshot();
    const Size world = director().getVisibleSize();
    const auto toPixel = [](float coordinate, float points, int pixels) {
        // Scales world points to pixels, which may differ in number: 100 of 640 points is pixel 50
        // of 320. The far edge, 640, would give 320 and is held at 319.
        const auto pixel = static_cast<int>(coordinate * static_cast<float>(pixels) / points);
        return std::clamp(pixel, 0, pixels - 1);
    };
    // World y runs upwards and image rows downwards, so in an image 960 high, y 0 reads row 959.
    return screen.at(toPixel(point.x, world.width, screen.width()),
                     screen.height() - 1 - toPixel(point.y, world.height, screen.height()));
}

std::string EngineFixture::writeFile(const std::string& path, std::string_view bytes) const {
    const std::filesystem::path fullPath = folder_ + path;
    // A failed write marks the test as failed but does not stop it; the path is returned either
    // way.
    EXPECT_TRUE(createFolder(fullPath.parent_path()) && writeFileAtomically(fullPath, bytes));
    return fullPath;
}

std::string EngineFixture::writePicture(const std::string& path, int width, int height,
                                        Color color) const {
    Image image(width, height);
    std::ranges::fill(image.pixels(), color);
    const std::filesystem::path fullPath = folder_ + path;
    EXPECT_TRUE(createFolder(fullPath.parent_path()) && image.savePng(fullPath));
    return fullPath;
}

int EngineFixture::countLogged(std::string_view text, std::optional<LogLevel> level) const {
    const std::scoped_lock lock(logMutex_);
    return static_cast<int>(std::ranges::count_if(log_, [&](const auto& entry) {
        // Without a level every line is a candidate.
        return (!level || entry.first == *level) && entry.second.find(text) != std::string::npos;
    }));
}

// Judges by the channel that differs most, alpha included, so small differences do not add up: 2
// off in all four still passes a tolerance of 2.
testing::AssertionResult isNear(Color actual, Color expected, int tolerance) {
    const int distance =
        std::max({std::abs(actual.r - expected.r), std::abs(actual.g - expected.g),
                  std::abs(actual.b - expected.b), std::abs(actual.a - expected.a)});
    return testing::AssertionResult(distance <= tolerance) << actual << " against " << expected;
}

testing::AssertionResult isNear(Vec2 actual, Vec2 expected, float tolerance) {
    return testing::AssertionResult(actual.distanceTo(expected) <= tolerance)
           << actual << " against " << expected;
}

namespace engine {

// These operators live in the namespace of their types, where argument-dependent lookup lets
// GoogleTest find them for its failure messages.
std::ostream& operator<<(std::ostream& out, Color color) {
    return out << fmt::format("rgba({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

std::ostream& operator<<(std::ostream& out, Vec2 point) {
    return out << fmt::format("({}, {})", point.x, point.y);
}

std::ostream& operator<<(std::ostream& out, Size size) {
    return out << fmt::format("{} by {}", size.width, size.height);
}

std::ostream& operator<<(std::ostream& out, const Rect& rect) {
    return out << rect.size << " at " << rect.origin;
}

}  // namespace engine
