/*
 * Plays the game at random and watches for a negative balance and for a game that stays between
 * screens. Each event tallies the places in sight, picks one habit by weight, acts through the
 * game's touch, key and clock controls, and then pauses. The habits take their points from two
 * helpers, one for the whole screen and one for things that can be touched. The random choices
 * come from the monkey's own generator, so their order matters for repeating a run from its seed.
 * Finding the map is a separate walk with a limited number of attempts.
 */
#include "tests/playtest/runner/Monkey.h"

#include "Classes/component/controller/LoadingLayer.h"
#include "Classes/depends/component/gridview/GridView.h"
#include "Classes/depends/component/runtimetool/tool_core/Tool.h"
#include "Classes/rewards/AdsRewardLayer.h"
#include "Classes/rewards/CountDownRewardLayer.h"
#include "Classes/rewards/DailyBoundsLayer.h"
#include "Classes/scene/DefaultScene.h"
#include "Classes/scene/RatingGuideLayer.h"
#include "Classes/scene/SelectModelLayer.h"
#include "Classes/ui/GuideLayer.h"
#include "Classes/ui/ModuleSettlementLayer.h"
#include "Classes/ui/PhotoPreviewLayer.h"
#include "Classes/ui/SettingLayer.h"
#include "Classes/ui/UiNames.h"
#include "Classes/unlock/IRCManager.h"
#include "engine/base/Clock.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "tests/playtest/runner/Script.h"
#include "tests/playtest/runner/Stage.h"
#include "tests/support/ScriptedHost.h"

#include <fmt/core.h>

#include <array>
#include <set>

using namespace engine;

namespace playtest {

namespace {

// Drawing is slow, but has faults of its own to show.
constexpr int kEventsPerDrawnFrame = 40;
// Leaving is made rare, or no visit would get past its first page.
constexpr int kReluctanceToLeave = 25;

bool isWayOut(const Node& node) {
    return node.getName() == names::kMapButton || node.getName() == names::kHomeButton;
}

template <class Kind>
bool isA(const Node& node) {
    return dynamic_cast<const Kind*>(&node) != nullptr;
}

template <const char* kName>
bool isNamed(const Node& node) {
    return node.getName() == kName;
}
// A string literal cannot be a template argument, so the names that isNamed takes are arrays with
// static storage.
constexpr char kStory[] = "story";
constexpr char kCoinReward[] = "CoinRewardPopup";

// What may stand between two screens, and what may be shown over one, by the name it is tallied
// under.
struct Sight {
    const char* name;
    // A plain function pointer lets tests by type and tests by name share one table.
    bool (*shows)(const Node&);
};
constexpr std::array kBetweenScreens{
    Sight{"Loading", &isA<LoadingLayer>},
    Sight{"Splash", &isA<DefaultScene>},
};
constexpr std::array kPopUps{
    Sight{"story", &isNamed<kStory>},
    Sight{"chooser", &isA<SelectModelLayer>},
    Sight{"daily_bonus", &isA<DailyBoundsLayer>},
    Sight{"gift_bag", &isA<CountDownRewardLayer>},
    Sight{"free_store", &isA<AdsRewardLayer>},
    Sight{"rate_us", &isA<RatingGuideLayer>},
    Sight{"settlement", &isA<ModuleSettlementLayer>},
    Sight{"coin_reward", &isNamed<kCoinReward>},
    Sight{"photo_preview", &isA<PhotoPreviewLayer>},
    Sight{"settings", &isA<SettingLayer>},
    Sight{"tutorial", &isA<GuideLayer>},
};

// The screen on show, or what stands in for one, and every pop-up in sight over it.
std::set<std::string> placesInSight() {
    const std::string screen = stage::screenName();
    // A set, so that several nodes of the same pop-up count as one place for an event.
    std::set<std::string> places;
    if (!screen.empty()) {
        places.insert(screen);
    }
    for (const Node* node : stage::visibleNodes()) {
        for (const Sight& sight : kPopUps) {
            if (sight.shows(*node)) {
                places.insert(sight.name);
            }
        }
        for (const Sight& sight : kBetweenScreens) {
            // These stand in for a screen and are tallied only while no screen has a name.
            if (screen.empty() && sight.shows(*node)) {
                places.insert(sight.name);
            }
        }
    }
    // Keeps every event in the tally, even when nothing known is in sight.
    if (places.empty()) {
        places.insert("between_screens");
    }
    return places;
}

}  // namespace

void Monkey::play(int events) {
    std::map<std::string, int> eventsByPlace;
    for (int event = 1; event <= events; ++event) {
        // Taken before the event, which is thus counted where it began and not where it led.
        for (const std::string& place : placesInSight()) {
            ++eventsByPlace[place];
        }
        doSomething();
        pause();
        if (event % kEventsPerDrawnFrame == 0) {
            game_.step(Engine::Drawing::Draw);
            // The host keeps a record of calls that nothing here reads; dropping it now and then
            // stops it from growing through a long run.
            ScriptedHost::get().forgetCalls();
        }
        if (IRCManager::getInstance()->getTotalVGC() < 0) {
            throw Failure(fmt::format("the balance is negative after event {}", event));
        }
    }
    for (const auto& [place, count] : eventsByPlace) {
        fmt::print("monkey_{} {}\n", place, count);
    }
}

bool Monkey::findMap() {
    constexpr int kAttempts = 30;
    constexpr float kSecondsToAnswer = 4;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // Waiting comes first, so that the effect of the last attempt, or of the launch, can show
        // before the screen is checked.
        game_.wait(kSecondsToAnswer);
        if (stage::screenName() == "MapScene") {
            return true;
        }
        for (const char* name : {"btn_ok", "btn_close", "btn_play", "btn_skip"}) {
            if (const Node* button = stage::find(name)) {
                game_.tap(stage::centreOf(*button));
            }
        }
        // Gets past screens that have none of these buttons, by a tap that lands anywhere and then
        // the back key.
        game_.tap(anywhere());
        game_.pressBack();
    }
    return false;
}

void Monkey::doSomething() {
    struct Habit {
        int perThousand;
        void (Monkey::*act)();
    };
    // The weights add up to 1000. If they came to less, some draws would pass the whole table and
    // the event would do nothing, so a change to one needs a change to another.
    static constexpr std::array<Habit, 11> kHabits{{
        {400, &Monkey::tapSomething},
        {130, &Monkey::tapAnywhere},
        {110, &Monkey::doubleTap},
        {160, &Monkey::stroke},
        {60, &Monkey::swipe},
        {60, &Monkey::twoFingers},
        {20, &Monkey::interruptedStroke},
        {5, &Monkey::pressBack},
        {12, &Monkey::lookAway},
        {40, &Monkey::changeHostAnswer},
        {3, &Monkey::changeClock},
    }};
    int draw = chance_.below(1000);
    for (const Habit& habit : kHabits) {
        // Takes off each weight until the draw falls below zero. A draw of 530 becomes 130, then
        // 0, then -110, which picks doubleTap; 529 would have stopped at tapAnywhere.
        draw -= habit.perThousand;
        if (draw < 0) {
            (this->*habit.act)();
            return;
        }
    }
}

// Mostly no pause at all, and mostly none of the loading screen.
void Monkey::pause() {
    game_.wait(anyOf(std::array{0.0, 0.0, 0.0, 0.05, 0.1, 0.2, 0.3, 0.7}));
    // One time in three the next event comes at once, whatever is on show. Otherwise a screen has
    // to turn up before the wait runs out.
    if (!oneIn(3) && !game_.waitUntil([] { return !stage::screenName().empty(); })) {
        throw Failure("the game is stuck between two screens");
    }
}

void Monkey::tapSomething() {
    game_.tap(something());
}

void Monkey::tapAnywhere() {
    game_.tap(anywhere());
}

void Monkey::doubleTap() {
    const Vec2 point = something();
    game_.tap(point);
    game_.wait(chance_.uniform(0, 0.3F));
    game_.tap(point);
}

void Monkey::stroke() {
    std::vector<Vec2> points{something()};
    for (int turn = chance_.between(1, 4); turn > 0; --turn) {
        // Going half of the way to the centre keeps the turns away from the edges: on a screen 800
        // wide, x stays between 200 and 600.
        points.push_back(lerp(anywhere(), director().getVisibleCenter(), 0.5F));
    }
    game_.stroke(points);
}

void Monkey::swipe() {
    const Vec2 from = anywhere();
    // Both ends share one y, so the swipe is level.
    game_.stroke({from, Vec2(anywhere().x, from.y)});
}

void Monkey::twoFingers() {
    const Vec2 first = something();
    game_.down(0, first);
    game_.wait(chance_.uniform(0, 0.4F));
    // One time in four both fingers land on the same point.
    game_.down(1, oneIn(4) ? first : something());
    for (int move = chance_.below(6); move > 0; --move) {
        game_.move(chance_.below(2), oneIn(4) ? first : anywhere());
    }
    const int firstUp = chance_.below(2);
    game_.up(firstUp);
    game_.wait(chance_.uniform(0, 0.3F));
    // Lifts whichever finger is left, so none stays down for the next event.
    game_.up(1 - firstUp);
}

void Monkey::interruptedStroke() {
    // The finger stays down while the game is left or the back key is pressed, and moves and lifts
    // only afterwards.
    game_.down(0, something());
    game_.move(0, director().getVisibleCenter());
    if (oneIn(6)) {
        pressBack();
    } else {
        lookAway();
    }
    game_.move(0, anywhere());
    game_.up(0);
}

void Monkey::pressBack() {
    game_.pressBack();
}

void Monkey::lookAway() {
    game_.getEngine().enterBackground();
    // Frames go on being stepped while the game is in the background.
    game_.wait(chance_.uniform(0, 2));
    game_.getEngine().enterForeground();
}

void Monkey::changeHostAnswer() {
    // An answer that stands twice is given twice as often.
    static const std::vector<std::pair<std::string, std::vector<std::string>>> kTopics{
        {"video", {"reward", "reward", "skip", "close", "refuse", "none"}},
        {"network", {"on", "on", "off"}},
        {"storage", {"grant", "deny"}},
        {"share", {"ok", "fail"}},
        {"rating", {"on", "off"}},
        {"switch incentive_ad_2", {"on", "on", "off"}},
        {"switch MutualPush", {"on", "off"}},
    };
    const auto [topic, answers] = anyOf(kTopics);
    ScriptedHost::get().tell(topic, anyOf(answers));
}

void Monkey::changeClock() {
    // One of the steps is negative, so the game also meets a clock that was turned back.
    wallClock().advance(anyOf(std::array{-3600, 60, 3600, 90000}));
}

Vec2 Monkey::anywhere() {
    const Size screen = director().getVisibleSize();
    // Drawing x in a statement of its own fixes the order of the two draws, so a seed gives the
    // same point each time.
    const float x = chance_.uniform(0, screen.width);
    return {x, chance_.uniform(0, screen.height)};
}

// A point on something in sight that listens for touches, or on a tool.
Vec2 Monkey::something() {
    const std::vector<Node*> listening = input().getTouchableNodes();
    const Rect screen(Vec2(), director().getVisibleSize());
    // Drawn once for the whole pick, so either all the ways out are candidates or none is.
    const bool mayLeave = oneIn(kReluctanceToLeave);
    std::vector<Rect> areas;
    for (Node* node : stage::visibleNodes()) {
        const bool listens = std::find(listening.begin(), listening.end(), node) != listening.end();
        if ((listens || isA<Tool>(*node)) && (mayLeave || !isWayOut(*node))) {
            // A grid is one node, but as tempting as several.
            const int weight = isA<GridView>(*node) ? 5 : 1;
            // Cut to the screen, so that a node that is partly outside is still touched where it
            // can be seen. Adding the area several times raises its chance: a grid beside five
            // plain buttons is picked in 5 of 10 draws.
            areas.insert(areas.end(), weight, node->getWorldBoundingBox().intersection(screen));
        }
    }
    if (areas.empty()) {
        return anywhere();
    }
    const Rect area = anyOf(areas);
    const float x = chance_.uniform(area.minX(), area.maxX());
    return {x, chance_.uniform(area.minY(), area.maxY())};
}

}  // namespace playtest
