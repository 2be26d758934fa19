/*
 * Turns the words of a script into a point to touch, or into the tool or item itself. A point for
 * a tool or item may first scroll the game and let time pass, and is measured only afterwards.
 * Whatever cannot be found ends the line with a Failure, so callers never see null.
 */
#include "tests/playtest/runner/Targets.h"

#include "Classes/depends/component/gridview/GridView.h"
#include "Classes/depends/component/runtimetool/tool_core/ToolPageControl.h"
#include "tests/playtest/runner/Stage.h"

#include <fmt/core.h>

#include <algorithm>

using namespace engine;

namespace playtest {

namespace {

// Long enough for a page to turn, and for a grid to slide in and stop scrolling.
constexpr float kSettlingSeconds = 1;

template <class T>
T& existing(T* found, std::string_view what) {
    if (found == nullptr) {
        throw Failure(fmt::format("there is no {} in sight", what));
    }
    return *found;
}

ToolPageControl& tray() {
    return existing(stage::find<ToolPageControl>(), "tray");
}

GridView& grid() {
    return existing(stage::find<GridView>(), "item grid");
}

Tool& tool(int page, int position) {
    return existing(tray().getTool(page, position), "such tool");
}

Node& item(int position) {
    return existing(grid().getItemNode(position), "such item");
}

Vec2 reachTool(PlayedGame& game, int page, int position) {
    // Only a tool on another page costs a page turn and the wait for it.
    if (tray().getCurPageIndex() != page) {
        tray().scrollToPage(page, true);
        game.wait(kSettlingSeconds);
    }
    return stage::centreOf(*tool(page, position).getNormalSprite());
}

Vec2 reachItem(PlayedGame& game, int position) {
    // The wait comes before the lookup, as the grid may still be sliding in.
    game.wait(kSettlingSeconds);
    GridView& view = grid();
    // With the view's centre at 480 and the item at 300, the offset grows by 180, which centres
    // the item. Near either end the clamp stops short of that.
    const float below = view.getViewRect().center().y - stage::centreOf(item(position)).y;
    // Keeps the upper bound from falling below the lower one, which `std::clamp` does not allow.
    const float farEnd = std::max(view.getMaxOffset(), 0.0F);
    view.setContentOffset(std::clamp(view.getContentOffset() + below, 0.0F, farEnd));
    return stage::centreOf(item(position));
}

}  // namespace

Vec2 readTarget(Words& words, PlayedGame& game) {
    if (words.isAtNumber()) {
        return words.point();
    }
    if (words.accept("tool")) {
        const int page = words.whole();
        return reachTool(game, page, words.whole());
    }
    if (words.accept("item")) {
        return reachItem(game, words.whole());
    }
    // A node called `tool` or `item` can be reached by quoting its name.
    const std::string name = words.text();
    return stage::centreOf(existing(stage::find(name), name));
}

Node& readLockable(Words& words) {
    if (words.accept("item")) {
        return item(words.whole());
    }
    words.require("tool");
    const int page = words.whole();
    return tool(page, words.whole());
}

}  // namespace playtest
