// Random touches of two fingers on a full tray, on a tool behind it and on the model, while the
// screen refuses one tool, gives another back and clears what others have made.
#include "Classes/depends/component/runtimetool/tool_effect/Logic_2_ext.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/Audio.h"
#include "engine/input/Events.h"
#include "tests/game/tools/ToolFixture.h"

#include <random>

using namespace engine;

namespace {

// Effects that lock, turn active or sway, with most kinds of logic, on four pages.
constexpr const char* kRows[][7] = {
    {"DefaultShadow_2", "none", "UsingShadow_3", "AfterShadow_4", "ClickShadow_2", "Logic_11",
     "{face,spot_1}"},
    {"DefaultShadow_1", "Before_4", "UsingShadow_13", "AfterShadow_2", "Click_Shower",
     "Logic_2_ext", "face"},
    {"DefaultShadow_3", "Before_1", "UsingShadow_10_Ext", "AfterShadow_5", "Click_Painting",
     "Logic_1", "face"},
    {"DefaultEyeMask_1", "none", "UsingEyeMask_1", "AfterEyeMask_1", "ClickEyeMask_1",
     "LogicEyeMask_1", "{spot_1,spot_2}"},
    {"Default_1", "Before_2", "Using_3", "After_1", "Click_2", "Logic_1_ext", "face"},
    {"DefaultLipGross", "BeforeNext", "UsingLipGross", "AfterNext", "Click_1", "MyLogic_1", "face"},
    {"Default_Shower", "BeforeEffect_3", "UsingShadow_4", "After_Shower", "ClickShadow_1",
     "MyLogic_2", "face"},
    {"DefaultNext", "Before_3", "Using_1", "After_2", "Click_3", "Logic_9", "face"},
    {"Default_4", "none", "UsingShadow_6_Ext", "AfterShadow_4_Ext", "ClickShadow_3", "Logic_8",
     "spot_"},
    {"DefaultShadow_7", "none", "UsingShadow_10", "After_4", "Click_4", "Logic_5", "spot_"},
    {"DefaultShadow_6", "none", "Using_Painting", "After_6", "Click_Painting", "MyLogic_e8",
     "spot_"},
    {"Default_2", "none", "Using_6", "After_5", "Click_1", "Logic_7", "face"},
    {"DefaultShadow_4", "none", "UsingShadow_9", "AfterShadow_1", "ClickShadow_1", "MyLogic_3",
     "{spot_2}"},
};

// The columns must keep the order of the values formatted in the constructor. There, the last name
// of each row in kRows follows the particle and lands in boneName.
constexpr const char* kHeader =
    "tag,defaultImg,selectImg,useImg,page,defaultEffect,beforeEffect,usingEffect,afterEffect,"
    "clickEffect,logic,particle,boneName,soundLoop,soundClick,dragPoint,responsePoint,actionPoint,"
    "targetPath,brushPath\r\n";

// Each visit sets tray_ before bindScreen, whose listener reads it. The dice have a fixed seed, so
// a failing run can be repeated as long as the order of the draws stays the same.
class ToolSoakTest : public ToolFixture {
protected:
    ToolSoakTest() {
        const char header[] =
            "RIFF\x44\x03\0\0WAVEfmt "
            "\x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\x20\x03\0\0";
        writeFile("hum.wav", std::string(header, sizeof header - 1) + std::string(800, '\x80'));
        std::string table = kHeader;
        for (int row = 0; const auto& names : kRows) {
            // Thirteen rows over four pages put rows 0, 4, 8 and 12 on page 1 and three on each
            // other page. The bone names are quoted because lists such as {face,spot_1} contain
            // the separator, and doubled braces come out as single ones.
            table += fmt::format(
                "t{},tool.png,tool.png,tool.png,{},{},{},{},{},{},{},trail.plist,\"{}\",hum.wav,,"
                "\"{{0.5,0.5}}\",\"{{0.5,0.5}}\",\"{{0.5,0.5}}\",look.png,brush.png\r\n",
                row, row % 4 + 1, names[0], names[1], names[2], names[3], names[4], names[5],
                names[6]);
            ++row;
        }
        writeFile("tools.csv", table);
    }

    // The result runs from 0 to count - 1, so count must be above zero.
    int pick(int count) { return static_cast<int>(random_() % count); }
    // Braces fix the order of evaluation, so x is drawn before y with every compiler and the
    // sequence stays the same.
    Vec2 anywhere() { return {static_cast<float>(pick(640)), static_cast<float>(pick(960))}; }
    Vec2 inTheTray() { return {static_cast<float>(pick(640)), static_cast<float>(pick(250))}; }

    // The screen's part: a tool that may not be used, one that is given back as it starts, and
    // foam handed to the shower now and then.
    void bindScreen() {
        manager().setShouldSavedTool(true);
        manager().setTouchToolCallback([](Tool* tool) { return tool->getToolTag() != "t5"; });
        // This gives the tool back from inside its own begin callback, while the manager is still
        // starting the use.
        manager().setToolBeginCallback([](Tool* tool) {
            if (tool->getToolTag() == "t6") {
                manager().toolExitUse();
            }
        });
        manager().setToolEndCallback([this](Tool* tool) {
            // About one end in ten wipes what the tool has made, so logics must cope with results
            // that vanish between two uses.
            if (pick(10) == 0) {
                tool->getLogic()->clearResults();
            }
        });
        foam_ = events().listen<LogicData>(kLogicDoneEvent, [this](const LogicData& data) {
            auto* shower = dynamic_cast<Logic_2_ext*>(tray_->getTool("t1")->getLogic());
            // The die is rolled first, so each done event uses up one number whether or not the
            // foam is passed on.
            if (pick(4) == 0 && data.tool != nullptr && shower != nullptr) {
                shower->addNode(data.tool->getLogic()->getLogicResults());
            }
        });
    }

    // The flags mirror which fingers are on the screen. They keep the touches well formed: no
    // second press of a finger that is down, and no move or release of one that is up. The second
    // finger acts about one time in five.
    void actAtRandom(bool (&down)[2]) {
        const int finger = pick(5) == 0 ? 1 : 0;
        switch (pick(10)) {
            case 0:
            case 1:
                if (!std::exchange(down[finger], true)) {
                    press(pick(2) == 0 ? inTheTray() : anywhere(), finger);
                }
                break;
            case 2:
            case 3:
            case 4:
                if (down[finger]) {
                    moveTo(anywhere(), finger);
                }
                break;
            case 5:
                if (std::exchange(down[finger], false)) {
                    release(finger);
                }
                break;
            case 6:
                // The wait is 0 to 0.45 seconds, so some are long enough to complete a hold and
                // others are not.
                run(0.05F * static_cast<float>(pick(10)));
                break;
            case 7:
                manager().exitActive();
                break;
            case 8:
                // Pages count from 1 to 4, so a draw of 0 asks for a page that does not exist.
                // Half of the calls pass true as the second argument.
                tray_->scrollToPage(pick(5), pick(2) == 0);
                break;
            default:
                // Each page has at least three tools, so the one asked for exists. About once in
                // ten times its logic is made anew from the same code, possibly in the middle of a
                // use; otherwise a single step passes.
                if (Tool* tool = tray_->getTool(pick(4) + 1, 1); pick(10) == 0) {
                    tool->refreshLogic(tool->getLogicCode());
                } else {
                    step();
                }
        }
    }

    static int countPlayingSounds() {
        // Ids count upwards from 1, so playing one more sound gives the upper bound, and each
        // lower id can be asked whether it still plays. The probe is stopped at once and not
        // counted.
        const SoundId next = audio().playEffect("hum.wav");
        audio().stopEffect(next);
        int playing = 0;
        for (SoundId id = 1; id < next; ++id) {
            playing += audio().isEffectPlaying(id) ? 1 : 0;
        }
        return playing;
    }

    std::mt19937 random_{2026};
    ToolPageControl* tray_ = nullptr;
    Subscription foam_;
};

TEST_F(ToolSoakTest, RandomTouchesLeaveNoToolLockedRaisedSoundingOrTrailing) {
    for (int visit = 0; visit < 3; ++visit) {
        SCOPED_TRACE(visit);
        // Each visit builds its screen anew on the same scene and manager, so whatever the last
        // visit left behind meets the next one.
        scene()->removeAllChildren();
        manager().takeOver(scene());
        BoneModel* model = addModel();
        tray_ = loadToolTray("tools.csv", 250, 10, model, {}, [](Tool*) {});
        tray_->setPosition(320, 125);
        scene()->addChild(tray_, 50);
        // At (60, 150) the tool lies within the tray's area, which covers y 0 to 250, and below it
        // in drawing order, so touches there have two candidates.
        const Tool* behind = addTool({"DefaultShadow_2", "none", "UsingShadow_3", "AfterShadow_4",
                                      "ClickShadow_2", "Logic_11"},
                                     {model, "{face}", "brush.png"}, {60, 150});
        bindScreen();

        bool down[2] = {false, false};
        for (int action = 0; action < 1500; ++action) {
            actAtRandom(down);
        }
        // A finger still down would keep its tool in use, and the checks below would then find it
        // raised or sounding for good reason.
        for (int finger = 0; finger < 2; ++finger) {
            if (down[finger]) {
                release(finger);
            }
        }
        // Two seconds let the after effects finish, since they may hold a lock while they run.
        run(2);

        std::vector<const Tool*> tools{behind};
        for (int page = 1; page <= tray_->getPageCount(); ++page) {
            // The two calls give a matching begin and end only because getTools returns a
            // reference to one list; copies would make the range invalid.
            tools.insert(tools.end(), tray_->getTools(page).begin(), tray_->getTools(page).end());
        }
        // This makes sure that all thirteen rows became tools, so the loop below cannot pass by
        // checking too few.
        ASSERT_EQ(tools.size(), std::size(kRows) + 1);
        for (const Tool* tool : tools) {
            EXPECT_FALSE(tool->isActionLock()) << tool->getToolTag();
            EXPECT_EQ(tool->getLocalZOrder(), 0) << tool->getToolTag();
        }
        for (const Node* child : scene()->getChildren()) {
            if (const auto* particle = dynamic_cast<const ParticleSystem*>(child)) {
                EXPECT_FALSE(particle->isVisible());
            }
        }
        EXPECT_EQ(countPlayingSounds(), 0);
    }
}

}  // namespace
