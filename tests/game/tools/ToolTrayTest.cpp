/*
 * Drives a paged tool tray with simulated fingers and checks which gestures turn a page and which
 * pull a tool out. load() writes a table, builds the tray from it and connects three recorders:
 * added_ takes tool tags during loading, turns_ takes the numbers of pages turned to, and uses_
 * counts tools put to use. The tests compare these records with the page positions, where 0 is the
 * page on show and the next one waits 640 pixels to the right. The records are not cleared within
 * a test, so later expectations include the earlier gestures.
 */
#include "Classes/depends/component/runtimetool/tool_effect/Logic_1.h"
#include "tests/game/tools/ToolFixture.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// "coin" appears twice and "unread" follows a heading without a name. The first test relies on
// both: "gold" from the first coin column must win over "silver", and "unread" must not become
// config data.
constexpr const char* kHeader =
    "tag,defaultImg,selectImg,useImg,page,defaultEffect,beforeEffect,usingEffect,afterEffect,"
    "clickEffect,logic,particle,boneName,soundLoop,soundClick,dragPoint,responsePoint,actionPoint,"
    "targetPath,brushPath,coin,sort,coin,,unread\r\n";

// The values must stay in the order of the headings above. The doubled braces are fmt's escape for
// single ones, and the quotes keep the comma of {0.25, 0.5} inside one field.
std::string row(const std::string& tag, int page, const std::string& picture = "tool.png") {
    return fmt::format(
        "{},{},,tool.png,{},none,none,none,none,none,Logic_1,,face,,,\"{{0.25, 0.5}}\",,,look.png,"
        "brush.png,gold,lock,silver,,secret\r\n",
        tag, picture, page);
}

class ToolTrayTest : public ToolFixture {
protected:
    // The middle of a page's only tool, and a place beside it.
    static constexpr Vec2 kTool{320, 40};
    static constexpr Vec2 kBeside{450, 150};

    void load(const std::string& rows) {
        writeFile("tools.csv", kHeader + rows);
        tray_ = loadToolTray(
            "tools.csv", 250, 10, addModel(), [this](int page) { turns_.push_back(page); },
            [this](Tool* tool) { added_.push_back(tool->getToolTag()); });
        tray_->setPosition(320, 125);
        scene()->addChild(tray_, 50);
        manager().setToolBeginCallback([this](Tool*) { ++uses_; });
    }
    void loadPages() { load(row("a", 1) + row("b", 2) + row("c", 3)); }
    // Pages are numbered from 1 but stored from 0. There is no range check, so the page must
    // exist.
    float pageX(int page) const { return tray_->getPages()[page - 1]->getPositionX(); }

    // The 0.3 seconds after the release let the page slide into place before a test looks at it.
    void swipe(Vec2 from, Vec2 by, int moves = 4) {
        drag(from, from + by, moves);
        run(0.3F);
    }

    ToolPageControl* tray_ = nullptr;
    std::vector<int> turns_;
    std::vector<std::string> added_;
    int uses_ = 0;
};

TEST_F(ToolTrayTest, ATableBecomesPagesOfEvenlySpacedTools) {
    // The rows cover the edge cases: an empty tag becomes "tag", a row without a picture is left
    // out, page 0 lands on page 1, and page 7 becomes page 2 because no empty pages are made in
    // between.
    load(row("a", 1) + row("", 1) + row("no picture", 1, "") + row("c", 0) + row("d", 7));
    EXPECT_THAT(added_, ElementsAre("a", "tag", "c", "d"));
    ASSERT_EQ(tray_->getPageCount(), 2);
    EXPECT_EQ(tray_->getTool("d"), tray_->getTool(2, 1));
    // Three tools share the 640 pixels, each in the middle of its third: 640 / 6 = 106.67 for the
    // first and 640 * 5 / 6 = 533.33 for the last.
    EXPECT_TRUE(isNear(tray_->getTool(1, 1)->getPosition(), {106.67, 10}));
    EXPECT_TRUE(isNear(tray_->getTool(1, "c")->getPosition(), {533.33, 10}));
    for (const auto& [page, position] : {std::pair(0, 1), {1, 0}, {1, 4}, {3, 1}}) {
        EXPECT_EQ(tray_->getTool(page, position), nullptr);
    }

    Tool* tool = tray_->getTool("a");
    EXPECT_EQ(tool->getUseSprite()->getAnchorPoint(), Vec2(0.25, 0.5));
    EXPECT_NE(dynamic_cast<Logic_1*>(tool->getLogic()), nullptr);
    EXPECT_EQ(tool->getLogic()->getData()->targetPath, "look.png");
    EXPECT_EQ(tool->getConfigData("sort"), "lock");
    EXPECT_EQ(tool->getConfigData("coin"), "gold");
    EXPECT_FALSE(tool->isContainConfigData("unread") || tool->isContainConfigData("tag"));
}

TEST_F(ToolTrayTest, AMissingTableGivesAnEmptyTrayThatCanBeTouched) {
    tray_ = loadToolTray("none.csv", 250, 10, nullptr, {}, {});
    scene()->addChild(tray_);
    swipe({200, 50}, {-100, 0});
    EXPECT_EQ(tray_->getPageCount(), 0);
}

TEST_F(ToolTrayTest, TheFirstMoveDecidesBetweenTurningThePageAndPullingTheToolOut) {
    loadPages();
    // 173 up for 100 sideways is a slope of about 60 degrees, steep enough to count as pulling the
    // tool out.
    swipe(kTool, {-100, 173});
    EXPECT_EQ(uses_, 1);
    EXPECT_THAT(turns_, IsEmpty());

    // After 0.4 seconds without a move the tool is already in use, so the sideways moves that
    // follow carry it instead of the page.
    press(kTool);
    run(0.4F);
    moveTo(kTool - Vec2(100, 0));
    moveTo(kTool - Vec2(200, 0));
    release();
    EXPECT_EQ(uses_, 2) << "a held tool is in use, whichever way it goes";
    EXPECT_THAT(turns_, IsEmpty());

    swipe(kTool, {-200, 20});
    run(0.5F);
    EXPECT_EQ(uses_, 2);
    EXPECT_THAT(turns_, ElementsAre(2));
    EXPECT_NEAR(pageX(2), 0, 0.01);
}

TEST_F(ToolTrayTest, OnASinglePageEveryDragTakesTheTool) {
    load(row("a", 1));
    swipe(kTool, {-100, 0});
    swipe(kBeside, {-200, 0});
    EXPECT_EQ(uses_, 1);
    EXPECT_EQ(pageX(1), 0);
    EXPECT_THAT(turns_, IsEmpty());
}

TEST_F(ToolTrayTest, PullingUpWhileScrollingTakesTheToolAfterAll) {
    loadPages();
    press(kTool);
    for (const Vec2 offset : {Vec2(-20, 0), Vec2(-120, 0), Vec2(-120, 29)}) {
        moveTo(kTool + offset);
    }
    // The finger is 120 pixels to the left, but the first 20, which settled the direction, do not
    // move the page.
    EXPECT_EQ(pageX(1), -100);
    EXPECT_EQ(uses_, 0);
    // 30 pixels of height are enough to change from scrolling to pulling, while 29 above were not.
    // The page then has to slide back to 0 without reporting a turn.
    moveTo(kTool + Vec2(-120, 30));
    moveTo(kTool + Vec2(-120, 60));
    release();
    run(0.3F);
    EXPECT_EQ(uses_, 1);
    EXPECT_NEAR(pageX(1), 0, 0.01);
    EXPECT_THAT(turns_, IsEmpty());
}

TEST_F(ToolTrayTest, APageTurnsAfterATenthOfTheWidthButNotPastTheEnds) {
    loadPages();
    press({50, 150});
    moveTo({630, 150});
    // The finger went 580 pixels, but the page stops at half the width, 320. With no page before
    // the first, the release turns nothing.
    EXPECT_EQ(pageX(1), 320);
    release();
    run(0.3F);
    // A tenth of 640 is 64, so 63 springs back and 64 turns to page 2. The first 200 turns to page
    // 3 and the second finds no further page.
    for (const int distance : {63, 64, 200, 200}) {
        swipe(kBeside, {-distance, 0}, 1);
    }
    EXPECT_THAT(turns_, ElementsAre(2, 3));
    EXPECT_NEAR(pageX(3), 0, 0.01);
}

TEST_F(ToolTrayTest, AFingerThatAnotherHasTakenOverFromTurnsNoPage) {
    loadPages();
    press(kTool);
    moveTo(kFace);
    // The first finger has already pulled out a tool when the second lands on the tray. The first
    // one's long sideways move must then not count as a swipe.
    press(kBeside, 1);
    moveTo(kFace - Vec2(200, 0));
    release();
    release(1);
    run(0.3F);
    EXPECT_THAT(turns_, IsEmpty());

    press(kBeside);
    moveTo(kBeside - Vec2(100, 0));
    // The page has been scrolled 100 pixels to the left, so its tool is now found at x = 220.
    // Pulling it out with the second finger ends the first one's scroll, although 100 pixels would
    // have been enough for a turn.
    press(kTool - Vec2(100, 0), 1);
    moveTo(kFace, 1);
    release();
    release(1);
    run(0.3F);
    EXPECT_EQ(uses_, 2);
    EXPECT_NEAR(pageX(1), 0, 0.01) << "the pages are not left halfway";
}

TEST_F(ToolTrayTest, AToolBehindTheTrayIsPulledOutSidewaysToo) {
    loadPages();
    // This tool belongs to the scene and not to a page, yet it wins over scrolling when the drag
    // starts on it.
    addTool({.logic = "OperateLogic"}, {}, kBeside);
    swipe(kBeside, {-200, 0});
    EXPECT_EQ(uses_, 1);
    EXPECT_THAT(turns_, IsEmpty());
}

TEST_F(ToolTrayTest, ALockedToolSpeaksUpWhenTappedOrPulledButNotWhenSwiped) {
    loadPages();
    int refusals = 0;
    // Returning false here refuses the tool. The tap and the pull upwards are each reported once,
    // while the sideways swipe just turns the page.
    manager().setTouchToolCallback([](Tool*) { return false; });
    manager().setToolNotUseCallback([&refusals](Tool*) { ++refusals; });
    tap(kTool);
    swipe(kTool, {0, 200});
    EXPECT_EQ(refusals, 2);
    swipe(kTool, {-200, 0});
    EXPECT_EQ(refusals, 2);
    EXPECT_EQ(uses_, 0);
    EXPECT_THAT(turns_, ElementsAre(2));
}

TEST_F(ToolTrayTest, ScrollingByCodeReportsAsAskedAndLightsThePagesDot) {
    loadPages();
    tray_->setIndicate("skin.png", "skin.png");
    tray_->setIndicate(writePicture("dot.png", 10, 10, kBlue),
                       writePicture("lit.png", 10, 10, kRed));
    // There are three pages, so the request for page 4 is ignored and leaves no entry in turns_.
    tray_->scrollToPage(4, true);
    tray_->scrollToPage(2, true);
    EXPECT_THAT(turns_, ElementsAre(2));
    // No time has passed, so page 2 still lies one width away: the turn is reported when the
    // scroll starts, not when it arrives.
    EXPECT_EQ(pageX(2), 640);

    int arrived = 0;
    tray_->scrollToPage(3, 0.5F, [&arrived](int page) { arrived = page; });
    run(0.4F);
    EXPECT_EQ(arrived, 0);
    run(0.2F);
    EXPECT_EQ(arrived, 3);
    // A scroll with its own callback reports there on arrival and leaves turns_ alone.
    EXPECT_THAT(turns_, ElementsAre(2));
    // The dots are 30 pixels apart with the middle one at x = 320, so the lit one for page 3 is at
    // 350.
    EXPECT_EQ(pixelAt({320, 5}), kBlue);
    EXPECT_EQ(pixelAt({350, 5}), kRed);
    EXPECT_EQ(pixelAt({320, 50}), kBlack) << "the first dots have gone";
}

}  // namespace
