/*
 * Turns the words of a script line into a yes or no about the running game. The judge looks the
 * first word up in a table and hands the rest to the function found there, which takes its own
 * arguments from the same words, in order. Most answers go through two helpers, one comparing text
 * and one comparing amounts, which also note what was found for the report. The judge then checks
 * that no word is left over and applies a leading "not".
 */
#include "tests/playtest/runner/Conditions.h"

#include "Classes/depends/component/gridview/ItemLockTag.h"
#include "Classes/depends/component/runtimetool/tool_core/ToolPageControl.h"
#include "Classes/depends/component/scribble/ScribbleNode.h"
#include "Classes/unlock/IRCManager.h"
#include "engine/animation/BoneModel.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "engine/storage/Settings.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/Text.h"
#include "tests/playtest/runner/Stage.h"
#include "tests/playtest/runner/Targets.h"
#include "tests/support/ScriptedHost.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <map>

using namespace engine;

namespace playtest {

namespace {

Verdict isText(const std::string& found, Words& words) {
    return {found == words.text(), found};
}

// Against `N`, or `LOW HIGH`.
Verdict isAmount(long found, Words& words) {
    const int low = words.whole();
    // A second number makes a range with both ends included: "2 5" accepts 2, 3, 4 and 5, while
    // "2" alone accepts just 2.
    const int high = words.isAtNumber() ? words.whole() : low;
    return {found >= low && found <= high, std::to_string(found)};
}

Verdict scene(Words& words, PlayedGame& /*game*/) {
    return isText(stage::screenName(), words);
}

Verdict visible(Words& words, PlayedGame& /*game*/) {
    return {stage::find(words.text()) != nullptr};
}

Verdict hidden(Words& words, PlayedGame& game) {
    // A name that no node has counts as hidden too.
    return {!visible(words, game).holds};
}

Verdict count(Words& words, PlayedGame& /*game*/) {
    // The name is read while the arguments are evaluated, so the words have moved on to the amount
    // by the time isAmount reads it.
    return isAmount(std::ranges::count(stage::visibleNodes(), words.text(), &Node::getName), words);
}

Verdict enabled(Words& words, PlayedGame& /*game*/) {
    const auto* widget = dynamic_cast<Widget*>(stage::find(words.text()));
    return {widget != nullptr && widget->isEnabled()};
}

Verdict text(Words& words, PlayedGame& /*game*/) {
    const Node* node = stage::find(words.text());
    if (const auto* label = dynamic_cast<const Text*>(node)) {
        return isText(label->getString(), words);
    }
    const auto* digits = dynamic_cast<const BitmapText*>(node);
    // A missing node and a node of another kind both end here, because a dynamic_cast of a null
    // pointer gives null.
    return isText(digits != nullptr ? digits->getString() : "no such text", words);
}

Verdict coins(Words& words, PlayedGame& /*game*/) {
    return isAmount(IRCManager::getInstance()->getTotalVGC(), words);
}

Verdict setting(Words& words, PlayedGame& /*game*/) {
    const Settings::Value* value = settings().find(words.text());
    // Formats whichever type the setting holds, so that the script can compare it as text.
    const auto written = [](const auto& held) { return fmt::format("{}", held); };
    return isText(value != nullptr ? std::visit(written, *value) : "unset", words);
}

long countCalls(const std::string& method) {
    // The first entry of a recorded call is its method, so calls count whatever their arguments
    // were.
    return std::ranges::count_if(ScriptedHost::get().calls(),
                                 [&](const auto& call) { return call.front() == method; });
}

Verdict called(Words& words, PlayedGame& /*game*/) {
    ScriptedHost& host = ScriptedHost::get();
    const std::string method = words.text();
    // With just a method, a call with any arguments will do; with one more word, that argument has
    // to match.
    return {words.isAtEnd() ? host.wasCalled(method) : host.wasCalled(method, words.text())};
}

Verdict calls(Words& words, PlayedGame& /*game*/) {
    return isAmount(countCalls(words.text()), words);
}

Verdict music(Words& words, PlayedGame& /*game*/) {
    // A track that is paused still has its path, which tells it from music that was stopped.
    const char* silence = audio().getMusicPath().empty() ? "stopped" : "paused";
    return isText(audio().isMusicPlaying() ? "playing" : silence, words);
}

Verdict sound(Words& words, PlayedGame& game) {
    return {game.hasPlayed(words.text())};
}

Verdict page(Words& words, PlayedGame& /*game*/) {
    const auto* tray = stage::find<ToolPageControl>();
    // Without a tray in sight the page counts as 0.
    return isAmount(tray != nullptr ? tray->getCurPageIndex() : 0, words);
}

Verdict lock(Words& words, PlayedGame& /*game*/) {
    const Node& node = readLockable(words);
    const char* otherwise = node.getChildByTag(ItemLockTag::kCoin) != nullptr ? "coins" : "none";
    // The video lock is looked for first, so a node with both tags reads as "video".
    return isText(node.getChildByTag(ItemLockTag::kVideo) != nullptr ? "video" : otherwise, words);
}

Verdict bone(Words& words, PlayedGame& /*game*/) {
    const std::string name = words.text();
    const auto* model = stage::find<BoneModel>();
    const Bone* found = model != nullptr ? model->getBone(name) : nullptr;
    if (found == nullptr) {
        throw Failure("there is no such bone in sight");
    }
    const Node* display = found->getDisplay();
    if (const auto* canvas = dynamic_cast<const ScribbleNode*>(display)) {
        // Wiping never quite reaches nothing.
        constexpr int kTrace = 24;
        const Image paint = canvas->getCanvas()->readPixels();
        // One pixel above the trace is enough for the canvas to count as painted.
        return {std::ranges::any_of(paint.pixels(), [](Color dot) { return dot.a > kTrace; })};
    }
    // Other displays count as shown as soon as they are not fully transparent.
    return {display != nullptr && display->getOpacity() > 0};
}

Verdict pixel(Words& words, PlayedGame& game) {
    constexpr int kTolerance = 24;
    const Image picture = game.getEngine().screenshot();
    // Scales the script's point from the scene's units to the picture's pixels.
    const Vec2 at = words.point() * (picture.width() / director().getVisibleSize().width);
    // The scene's y grows upwards and the picture's rows downwards, so y is flipped: 0 becomes the
    // last row. The clamp keeps a point on the right or top edge within the picture, where the
    // plain sum would be one pixel outside.
    const Color found = picture.at(
        std::clamp(static_cast<int>(at.x), 0, picture.width() - 1),
        std::clamp(picture.height() - 1 - static_cast<int>(at.y), 0, picture.height() - 1));
    int furthest = 0;
    for (const int channel : {found.r, found.g, found.b}) {
        // Each pass takes the next number of the line, so the script gives red, green and blue in
        // that order.
        furthest = std::max(furthest, std::abs(channel - words.whole()));
    }
    // The channel that is furthest off decides. For 200 100 50, a found 210 90 74 is off by 10, 10
    // and 24 and passes; a blue of 75 would not.
    return {furthest <= kTolerance, fmt::format("{} {} {}", found.r, found.g, found.b)};
}

// Only files that load as pictures count.
Verdict photos(Words& words, PlayedGame& game) {
    std::error_code noFolder;
    // With an error code the iterator does not throw for a missing folder but equals the end, so
    // the count is 0.
    const std::filesystem::directory_iterator files(game.getHome() + "/" + words.text(), noFolder);
    const auto loads = [](const auto& file) { return Image::loadFile(file.path()).has_value(); };
    return isAmount(std::count_if(begin(files), end(files), loads), words);
}

Verdict logged(Words& words, PlayedGame& game) {
    return {game.hasLogged(words.text())};
}

using Condition = Verdict (*)(Words&, PlayedGame&);

const std::map<std::string, Condition> kConditions{
    {"scene", scene},     {"visible", visible}, {"hidden", hidden}, {"count", count},
    {"enabled", enabled}, {"text", text},       {"coins", coins},   {"setting", setting},
    {"called", called},   {"calls", calls},     {"music", music},   {"sound", sound},
    {"page", page},       {"lock", lock},       {"bone", bone},     {"pixel", pixel},
    {"photos", photos},   {"logged", logged},
};

}  // namespace

// The words are taken by value, so a caller can judge the same line again on a later frame.
Verdict judge(Words words, PlayedGame& game) {
    const bool negated = words.accept("not");
    const auto condition = kConditions.find(words.text());
    if (condition == kConditions.end()) {
        throw Failure("there is no such condition");
    }
    Verdict verdict = condition->second(words, game);
    // A word too many is caught here, before it can pass for part of a condition that ignored it.
    words.requireEnd();
    // Comparing with the flag flips the result just when "not" was given.
    verdict.holds = verdict.holds != negated;
    return verdict;
}

}  // namespace playtest
