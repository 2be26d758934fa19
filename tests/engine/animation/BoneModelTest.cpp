/*
 * Checks a two-bone model through its transforms, drawn pixels and movement events. The fixture
 * writes the pictures and the model file, builds the model, then places it at (200, 100) with
 * scale 2, which the expected world coordinates build on.
 */
#include "engine/animation/BoneModel.h"

#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};

// The hat hangs from the head, so it rests at (10, 100) in the model's space and rises with the
// head when that hops.
constexpr const char* kModel = R"({"name": "doll",
  "bones": [{"name": "head", "at": [0, 100], "displays": ["red.png"]},
            {"name": "hat", "parent": "head", "at": [10, 0], "displays": ["green.png"]}],
  "animations": [
    {"name": "hop", "duration": 0.5, "motions": {"head": {"offset": [[0, [0, 0]], [0.5, [0, 50]]]}}},
    {"name": "rest", "duration": 0.5}]})";

class BoneModelTest : public EngineFixture {
protected:
    BoneModelTest() {
        writePicture("red.png", 40, 40, kRed);
        writePicture("green.png", 20, 20, kGreen);
        writeFile("doll.ExportJson", kModel);
        boneModelFiles().add("doll.ExportJson");
        model_ = add<BoneModel>("doll");
        // The file is removed once the model is built: the model must keep working, while a new
        // one can no longer be made.
        boneModelFiles().remove("doll.ExportJson");
        model_->setPosition(200, 100);
        model_->setScale(2);
        hat_ = model_->getBone("hat");
    }

    BoneModel* model_;
    Bone* hat_;
};

TEST_F(BoneModelTest, DrawsItsBonesInOrderAndPicturesConvertToTheWorld) {
    EXPECT_EQ(create<BoneModel>("doll"), nullptr);
    EXPECT_EQ(hat_->getDisplay()->getParent(), nullptr);
    // The hat's centre is at (200 + 2 * 10, 100 + 2 * 100) = (220, 300), and its 20 pixels are
    // drawn as 40, so its corner lies 20 lower on both axes.
    EXPECT_TRUE(isNear(hat_->getDisplay()->toWorld({}), {200, 280}));
    EXPECT_EQ(model_->getBoundingBox(), Rect(160, 260, 80, 80));
    EXPECT_EQ(pixelAt({220, 300}), kGreen);
    hat_->showDisplay(Bone::kNoDisplay);
    EXPECT_EQ(hat_->getDisplay(), nullptr);
    EXPECT_EQ(pixelAt({220, 300}), kRed);
}

TEST_F(BoneModelTest, AnyOtherDisplayHearsItsBoneAtTheNextUpdateInTheModelsSpace) {
    auto* canvas = create<Node>();
    hat_->setDisplay(0, canvas);
    EXPECT_EQ(hat_->getPicture(), nullptr);
    // Before the update the new display has not been placed; afterwards it has the hat's position
    // without the model's own offset and scale.
    EXPECT_EQ(canvas->toWorld({}), Vec2(0, 0));
    step();
    EXPECT_TRUE(isNear(canvas->toWorld({}), {10, 100}));
}

TEST_F(BoneModelTest, ADisplayMarkedRunningFadesAndKeepsItsOpacityWithANewPicture) {
    Sprite* picture = hat_->getPicture();
    // The picture has no parent to bring it on stage, so the test enters it by hand to let its
    // actions run.
    picture->onEnter();
    picture->runAction(act::fadeOut(0.2F));
    run(0.3F);
    picture->setSpriteFrame(create<SpriteFrame>("green.png"));
    step();
    // The faded hat stays invisible with its new picture, so the head shows through.
    EXPECT_EQ(pixelAt({220, 300}), kRed);
}

TEST_F(BoneModelTest, AnimatesAndReportsSoThatAnimationsCanBeChained) {
    std::vector<std::string> completed;
    model_->setMovementCallback([&](BoneModel*, MovementEvent event, const std::string& name) {
        if (event == MovementEvent::Completed) {
            completed.push_back(name);
        }
        if (event == MovementEvent::Completed && name == "hop") {
            model_->play("rest");
        }
    });
    model_->play("hop");
    step(15);
    // Fifteen steps are half of the hop, which lifts the head by 25 of its 50.
    EXPECT_TRUE(isNear(hat_->getModelTransform().apply(Vec2()), {10, 125}));
    run(2);
    EXPECT_EQ(completed, (std::vector<std::string>{"hop", "rest"}));
}

}  // namespace
