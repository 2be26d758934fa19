/*
 * Plays a script by handing each line to `perform`, which looks its first word up in one of two
 * command tables and calls the member function found there. That function takes the rest of the
 * words, and any left over fail the line. Failures from targets, verdicts or malformed words all
 * travel up to `play`, which puts the line's origin in front. Little outlasts a command: a full
 * disk stays until the next `disk`, and the first `steady` measurement serves all later ones.
 */
#include "tests/playtest/runner/Player.h"

#include "Classes/component/controller/SceneEnter.h"
#include "engine/base/Clock.h"
#include "engine/storage/Settings.h"
#include "tests/playtest/runner/Conditions.h"
#include "tests/playtest/runner/Stage.h"
#include "tests/playtest/runner/Targets.h"
#include "tests/support/ScriptedHost.h"

#include <fmt/core.h>

#include <filesystem>

using namespace engine;

namespace playtest {

namespace {

// Turns a verdict into a Failure. Callers that give no `found` text get the plain wording.
void require(const Verdict& verdict) {
    if (!verdict.holds) {
        throw Failure(verdict.found.empty() ? "it does not hold" : "found " + verdict.found);
    }
}

// Straight up and out of the tray, and then to and fro across a box from its bottom to its top.
void appendScribble(std::vector<Vec2>& points, const Rect& box) {
    constexpr float kLift = 60;
    constexpr float kRowGap = 20;
    points.push_back(points.back() + Vec2(0, kLift));
    // A box 50 high gets rows at 0, 20 and 40 above its bottom; the next, at 60, would lie
    // outside. A box of no height still gets one row.
    for (int row = 0; row * kRowGap <= box.size.height; ++row) {
        const float y = box.minY() + row * kRowGap;
        // Alternating directions start each row on the side where the last one ended, so the
        // finger climbs along the edge instead of crossing the box at a slant.
        const bool rightwards = row % 2 == 0;
        points.emplace_back(rightwards ? box.minX() : box.maxX(), y);
        points.emplace_back(rightwards ? box.maxX() : box.minX(), y);
    }
}

}  // namespace

void Player::play(std::span<const Line> lines) {
    for (const Line& line : lines) {
        try {
            // `perform` takes a copy, so the words of the script's own line stay unread.
            perform(line.words);
        } catch (const Failure& failure) {
            throw Failure(fmt::format("{}\n    {}", line.origin, failure.what()));
        }
    }
    // Looked at only once every line has held. The set is sorted, so the complaint shown is the
    // first by text, not by time.
    if (const auto complaints = game_.getComplaints(); !complaints.empty()) {
        throw Failure("the game complained: " + *complaints.begin());
    }
}

void Player::perform(Words words) {
    using Commands = std::map<std::string, void (Player::*)(Words&)>;
    // These do not launch the game, so a script can prepare settings, host answers and the disk
    // before it starts. They work just as well later on.
    static const Commands kAlsoBeforeLaunch{{"set", &Player::set},
                                            {"host", &Player::host},
                                            {"clock", &Player::clock},
                                            {"disk", &Player::disk},
                                            {"allow", &Player::allow}};
    static const Commands kAfterLaunch{
        {"wait", &Player::wait},     {"tap", &Player::tap},
        {"drag", &Player::drag},     {"down", &Player::down},
        {"move", &Player::move},     {"up", &Player::up},
        {"back", &Player::back},     {"background", &Player::background},
        {"enter", &Player::enter},   {"foreground", &Player::foreground},
        {"monkey", &Player::monkey}, {"find-map", &Player::findMap},
        {"expect", &Player::expect}, {"until", &Player::until},
        {"forget", &Player::forget}, {"steady", &Player::steady},
        {"shot", &Player::shot},     {"tree", &Player::tree},
        {"stats", &Player::stats}};

    const std::string name = words.text();
    if (kAlsoBeforeLaunch.contains(name)) {
        (this->*kAlsoBeforeLaunch.at(name))(words);
    } else if (kAfterLaunch.contains(name)) {
        // Every command in this table launches, and only the first launch counts, so a script
        // needs no line of its own for it.
        game_.launch();
        (this->*kAfterLaunch.at(name))(words);
    } else {
        throw Failure("there is no such command");
    }
    // Checked after the command has run, so a surplus word fails the line although its effect has
    // already taken place.
    words.requireEnd();
}

// The way the value is written picks its type: `true` is a bool, `3` and `3.0` are ints, `0.5` is
// a float. Anything in quotes is a string, even "true" or "3".
void Player::set(Words& words) {
    const std::string key = words.text();
    if (words.isAt("true") || words.isAt("false")) {
        settings().setBool(key, words.text() == "true");
    } else if (!words.isAtNumber()) {
        settings().setString(key, words.text());
    } else if (const double number = words.number(); number == std::trunc(number)) {
        settings().setInt(key, static_cast<int>(number));
    } else {
        settings().setFloat(key, static_cast<float>(number));
    }
}

void Player::host(Words& words) {
    // A switch is named by two words, which are joined: `switch a b` tells the topic "switch a"
    // the answer "b".
    const std::string topic = words.accept("switch") ? "switch " + words.text() : words.text();
    if (!ScriptedHost::get().tell(topic, words.text())) {
        throw Failure("the host has no such answer");
    }
}

void Player::clock(Words& words) {
    wallClock().advance(words.number());
}

void Player::allow(Words& words) {
    game_.allowComplaint(words.text());
}

void Player::disk(Words& words) {
    // Any earlier full disk ends first, so `free` needs nothing more and a second `full` starts
    // afresh.
    fullDisk_.reset();
    if (!words.accept("free")) {
        words.require("full");
        fullDisk_.emplace();
    }
}

void Player::wait(Words& words) {
    game_.wait(words.number());
}

void Player::tap(Words& words) {
    // Read once, so the second tap lands on the same point even if the first one moved the target.
    const Vec2 point = readTarget(words, game_);
    game_.tap(point);
    if (words.accept("twice")) {
        game_.tap(point);
    }
}

void Player::drag(Words& words) {
    std::vector<Vec2> points{readTarget(words, game_)};
    if (words.accept("over")) {
        // The box is given as its corner and its extent: `over 100 200 300 80` covers x from 100
        // to 400 and y from 200 to 280, in five rows.
        const Vec2 corner = words.point();
        const Vec2 extent = words.point();
        appendScribble(points, {corner, Size(extent.x, extent.y)});
    } else {
        words.require("to");
        // At least one point must follow `to`, and the rest of the line is read as more of them,
        // so an odd coordinate at the end fails.
        do {
            points.push_back(words.point());
        } while (!words.isAtEnd());
    }
    game_.stroke(points);
}

void Player::down(Words& words) {
    // Taken in a statement of its own, because C++ does not fix the order in which arguments are
    // evaluated and the finger comes first on the line.
    const int finger = words.whole();
    game_.down(finger, readTarget(words, game_));
}

void Player::move(Words& words) {
    const int finger = words.whole();
    game_.move(finger, words.point());
}

void Player::up(Words& words) {
    game_.up(words.whole());
}

void Player::back(Words& /*words*/) {
    game_.pressBack();
}

void Player::background(Words& /*words*/) {
    game_.getEngine().enterBackground();
}

void Player::foreground(Words& /*words*/) {
    game_.getEngine().enterForeground();
}

void Player::enter(Words& words) {
    const std::string screen = words.text();
    // The result is not checked: if no screen shows up in time, the new one is asked for all the
    // same.
    game_.waitUntil([] { return !stage::screenName().empty(); });
    SceneEnter::getInstance()->enterScene(screen);
    // Gives the request a frame before the name of the screen is compared.
    game_.step();
    require({game_.waitUntil([&] { return stage::screenName() == screen; })});
}

void Player::monkey(Words& words) {
    monkey_.play(words.whole());
}

void Player::findMap(Words& /*words*/) {
    // The braces evaluate from left to right, so a failure names the screen on which the search
    // ended.
    require({monkey_.findMap(), stage::screenName()});
}

void Player::expect(Words& words) {
    // Leaves an empty line behind, since the judge reads its own words and `requireEnd` would
    // otherwise find these still waiting.
    require(judge(std::exchange(words, Words("")), game_));
}

void Player::until(Words& words) {
    // Each try judges the same words from the start. Running out of time is not reported here; the
    // `expect` below judges once more and says what it found.
    game_.waitUntil([&] { return judge(words, game_).holds; });
    expect(words);
}

void Player::forget(Words& /*words*/) {
    ScriptedHost::get().forgetCalls();
    game_.forgetSounds();
}

void Player::steady(Words& /*words*/) {
    const EngineStats now = measure();
    // The first call sets the mark and so always holds. Later calls compare with that mark, not
    // with the call before, so slow growth adds up, and a drop fails as well.
    const EngineStats first = steadyStats_.value_or(now);
    steadyStats_ = first;
    require({now.liveObjects == first.liveObjects && now.textureBytes == first.textureBytes,
             fmt::format("{} objects and {} bytes of textures, after {} and {}", now.liveObjects,
                         now.textureBytes, first.liveObjects, first.textureBytes)});
}

void Player::shot(Words& words) {
    std::filesystem::create_directories(shotFolder_);
    require({game_.getEngine().screenshot().savePng(shotFolder_ + "/" + words.text())});
}

void Player::tree(Words& /*words*/) {
    stage::printTree();
}

void Player::stats(Words& /*words*/) {
    constexpr double kMegabyte = 1024 * 1024;
    const EngineStats now = measure();
    fmt::print("live_objects {}\ntexture_mb {:.1f}\ndraw_calls {}\nscreenfuls {:.1f}\n",
               now.liveObjects, static_cast<double>(now.textureBytes) / kMegabyte, now.drawCalls,
               now.screenfuls);
}

EngineStats Player::measure() {
    // Steps skip drawing by default, so one frame is drawn here before the figures are read.
    // Measuring therefore moves the game on by a frame.
    game_.step(Engine::Drawing::Draw);
    return game_.getEngine().stats();
}

}  // namespace playtest
