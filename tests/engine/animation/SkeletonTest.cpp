/*
 * Poses a two-bone doll with a short animation file and checks it by the pixels on screen and by
 * the bounding boxes of its slots. The constructor writes the atlas, its pictures and the
 * skeleton, then stands the doll at kOrigin, so each test starts from the same rest pose. Tests
 * then set or queue animations on numbered tracks, let frames pass and compare where the hand has
 * gone.
 */
#include "engine/animation/Skeleton.h"

#include "engine/render/TextureCache.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Vec2 kOrigin{300, 300};
// The hand's picture is centred 200 above the origin, which is 100 above the arm's pivot. A
// quarter turn of the arm therefore takes it to kOrigin + (100, 100).
constexpr Vec2 kHand = kOrigin + Vec2(0, 200);

constexpr const char* kSkeleton = R"({
  "bones": [{"name": "body"}, {"name": "arm", "parent": "body", "pivot": [0, 100]}],
  "slots": [{"name": "skirt", "bone": "body", "shows": "skirt"},
            {"name": "hand", "bone": "arm", "shows": "open"},
            {"name": "target", "bone": "arm", "shows": "box"}],
  "skins": {
    "default": {
      "skirt": {"skirt": {"kind": "weighted_mesh", "picture": "top",
        "vertices": [[0, 0], [40, 0], [0, 40]], "uvs": [[0, 1], [1, 1], [0, 0]],
        "triangles": [0, 1, 2], "weights": [{"body": 1}, {"body": 1}, {"body": 0.5, "arm": 0.5}]}},
      "hand": {"open": {"kind": "region", "picture": "whole", "at": [0, 200]},
               "shut": {"kind": "region", "picture": "blue.png", "at": [0, 200]}},
      "target": {"box": {"kind": "bounding_box", "vertices": [[0, 0], [500, 0], [0, 500]]}}},
    "pale": {"hand": {"open": {"kind": "region", "picture": "top", "at": [0, 200]}}}},
  "animations": [
    {"name": "idle", "duration": 1, "motions": {"hand": {"opacity": [[0, 1]]}}},
    {"name": "point", "duration": 1, "motions": {"arm": {"rotation": [[0, 0], [1, 90]]}}},
    {"name": "reach", "duration": 1, "motions": {"arm": {"offset": [[0, [0, 100]]]}}},
    {"name": "grab", "duration": 1,
     "motions": {"hand": {"attachment": [[0, "open"], [0.5, "shut"]]}}}]})";

class SkeletonTest : public EngineFixture {
protected:
    SkeletonTest() {
        Image page(40, 40);
        std::ranges::fill(page.pixels(), kGreen);
        // The upper half of the page is red and the lower green, so a picture drawn upside down
        // shows. The region "top" takes 18 of the 20 red rows and has no green in it.
        std::ranges::fill(page.pixels().first(page.pixels().size() / 2), kRed);
        page.savePng(writeFile("page.png", ""));
        writePicture("blue.png", 10, 10, kBlue);
        writeFile("doll.atlas", R"({"pages": [{"picture": "page.png",
            "regions": {"whole": [0, 0, 40, 40], "top": [0, 0, 40, 18]}}]})");
        writeFile("doll.json", kSkeleton);
        doll_ = add<Skeleton>("doll.json", "doll.atlas");
        doll_->setPosition(kOrigin);
    }

    Vec2 hand() const { return doll_->getSlotBoundingBox("hand")->center(); }

    // A bare pointer that does not keep the doll alive; its parent does that.
    Skeleton* doll_;
};

TEST_F(SkeletonTest, DrawsRegionsAndMeshesUprightAndSwitchesSkins) {
    EXPECT_EQ(pixelAt(kHand + Vec2(0, 5)), kRed);
    EXPECT_EQ(pixelAt(kHand - Vec2(0, 5)), kGreen);
    EXPECT_EQ(pixelAt(kOrigin + Vec2(10, 10)), kRed);
    EXPECT_EQ(pixelAt(kOrigin + Vec2(30, 30)), kBlack);
    EXPECT_TRUE(doll_->setSkin("pale"));
    EXPECT_FALSE(doll_->setSkin("unknown"));
    EXPECT_EQ(pixelAt(kHand - Vec2(0, 5)), kRed);
    // The skin "pale" has no skirt, so the one from "default" must still be drawn.
    EXPECT_EQ(pixelAt(kOrigin + Vec2(10, 10)), kRed);
}

TEST_F(SkeletonTest, BoundingBoxesFollowThePoseInTheParentsSpace) {
    // The hand covers 280 to 320 across and 480 to 520 up, the skirt 300 to 340 both ways.
    // Together that is 60 by 220; the "target" box, which is 500 wide, does not count.
    EXPECT_EQ(doll_->getBoundingBox(), Rect(280, 300, 60, 220));
    EXPECT_EQ(doll_->getSlotBoundingBox("target"), Rect(300, 300, 500, 500));
    EXPECT_FALSE(doll_->getSlotBoundingBox("unknown"));
    doll_->setScale(0.5F);
    doll_->setAnimation(0, "point", false);
    run(2);
    EXPECT_TRUE(isNear(hand(), kOrigin + Vec2(50, 50)));
    doll_->setAnimation(0, "reach", false);
    // The skirt's third corner hangs half on the arm, so an offset of 100 lifts it by 50, from 40
    // to 90, before the scale halves it. No frame is run first, so the new pose must hold at once,
    // without the earlier rotation.
    EXPECT_NEAR(doll_->getSlotBoundingBox("skirt")->size.height, (40 + 50) * 0.5, 0.01);
}

TEST_F(SkeletonTest, ASlotsAlphaAndASwappedTextureSurviveAnimationAndPurging) {
    Slot* slot = doll_->findSlot("hand");
    slot->getAttachment()->texture = textureCache().load(writePicture("new.png", 4, 4));
    slot->setAlpha(0.5F);
    doll_->addAnimation(0, "grab", false);
    doll_->addAnimation(0, "idle", true);
    run(0.75F);
    EXPECT_TRUE(isNear(pixelAt(kHand), {0, 0, 128}));
    textureCache().purgeUnused();
    run(1);
    // By now "idle" plays and the hand is "open" again, with the swapped texture that the purge
    // had to spare. That picture is only 4 by 4, so a hit 15 off the centre also shows that the
    // region kept its own size.
    EXPECT_TRUE(isNear(pixelAt(kHand + Vec2(15, 15)), {128, 128, 128}));
}

TEST_F(SkeletonTest, AQueuedAnimationWaitsForTheLoopsPassAndFadesIn) {
    doll_->addAnimation(0, "idle", true);
    step(150);
    doll_->addAnimation(0, "reach", false);
    doll_->addAnimation(0, "idle", true);
    // The mix is set after both animations were queued and must still count.
    doll_->setMix("idle", "reach", 0.5F);
    EXPECT_FALSE(doll_->addAnimation(0, "unknown", false));
    // 150 frames are 2.5 s, so the third pass of "idle" ends 30 frames on. After 29 it still
    // plays; 16 more make 0.25 s of "reach", half of the 0.5 s mix and so half of its offset of
    // 100.
    step(29);
    EXPECT_EQ(doll_->getAnimationName(0), "idle");
    step(16);
    EXPECT_TRUE(isNear(hand(), kHand + Vec2(0, 50), 0.1F));
    step(30);
    EXPECT_TRUE(isNear(hand(), kHand + Vec2(0, 100)));
    step(16);
    EXPECT_TRUE(isNear(hand(), kHand));
}

TEST_F(SkeletonTest, TracksCombineAndClearingThemReturnsToRest) {
    doll_->setAnimation(0, "point", false);
    doll_->setAnimation(1, "reach", true);
    run(2);
    // The offset from track 1 lifts the pivot to 200, and the turn held by track 0 after its end
    // puts the hand 100 to the right of it.
    EXPECT_TRUE(isNear(hand(), kOrigin + Vec2(100, 200)));
    doll_->clearTracks();
    EXPECT_TRUE(isNear(hand(), kHand));
}

TEST_F(SkeletonTest, GoesOnAnimatingUnderANewParent) {
    doll_->setAnimation(0, "point", false);
    step();
    doll_->removeFromParent();
    add<Node>()->addChild(doll_);
    run(2);
    EXPECT_TRUE(isNear(hand(), kOrigin + Vec2(100, 100)));
}

}  // namespace
