#include "Classes/component/extend/gif/CacheGif.h"
#include "Classes/component/extend/gif/InstantGif.h"
#include "engine/render/TextureCache.h"
#include "tests/game/gif/MadeGif.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};

class GifTest : public EngineFixture {
protected:
    GifTest() {
        writeFile(
            "blink.gif",
            MadeGif{1, 1, {{.rows = {"r"}, .delay = 10}, {.rows = {"g"}, .delay = 20}}}.bytes());
    }

    template <class T>
    T* show(int repeat, Vec2 at = {100, 100}) {
        T* sprite = add<T>("blink.gif", repeat);
        sprite->setPosition(at);
        sprite->setScale(20);
        return sprite;
    }
};

template <class T>
class GifSpriteTest : public GifTest {};

using GifSprites = testing::Types<InstantGif, CacheGif>;
TYPED_TEST_SUITE(GifSpriteTest, GifSprites, );

TYPED_TEST(GifSpriteTest, PlaysItsRepetitionsAndStopsOnTheLastFrame) {
    auto* sprite = this->template show<TypeParam>(2);
    int calls = 0;
    sprite->setLastFrameCallBack([&](GifBase*) { ++calls; });
    EXPECT_EQ(this->pixelAt({100, 100}), kRed);
    this->run(0.2F);
    EXPECT_EQ(this->pixelAt({100, 100}), kGreen);
    this->run(0.15F);
    EXPECT_EQ(this->pixelAt({100, 100}), kRed);
    EXPECT_EQ(calls, 0);
    this->run(2);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(sprite->isLastFrame());
}

TYPED_TEST(GifSpriteTest, LoopsForEverOnZeroAndIgnoresAStall) {
    auto* sprite = this->template show<TypeParam>(0);
    sprite->setLastFrameCallBack([](GifBase*) { ADD_FAILURE(); });
    sprite->update(1.05F);
    EXPECT_FALSE(sprite->isLastFrame());
    this->run(3);
    EXPECT_LT(sprite->getRepeat(), -5);
}

TYPED_TEST(GifSpriteTest, LeavesNoTextureBehindAndSparesItsTwin) {
    auto* first = this->template show<TypeParam>(0);
    auto* twin = this->template show<TypeParam>(1, {200, 100});
    EXPECT_EQ(first->getTexture() == twin->getTexture(), (std::is_same_v<TypeParam, CacheGif>));
    first->removeFromParent();
    this->run(0.2F);
    EXPECT_EQ(this->pixelAt({200, 100}), kGreen);
    EXPECT_EQ(textureCache().find(twin->getGifFrameName(1)), twin->getTexture());
    twin->removeFromParent();
    this->step();
    EXPECT_EQ(textureCache().size(), 0U);
    EXPECT_EQ(spriteFrameCache().size(), 0U);
}

TEST_F(GifTest, GivesNoSpriteForAFileThatCannotBeShown) {
    writeFile("bad.gif", "GIF89a");
    EXPECT_EQ(InstantGif::create("bad.gif"), nullptr);
    EXPECT_EQ(CacheGif::create("bad.gif"), nullptr);
}

TEST_F(GifTest, CachesFramesWithinItsBudgetOfCanvasPixels) {
    // The frames are a pixel each in the file, but a whole canvas each once cached.
    constexpr int kSide = 1024;
    constexpr std::size_t kFit = CacheGif::kMostCanvasPixels / (kSide * kSide);
    for (const auto& [path, frames] : {std::pair{"fits.gif", kFit}, {"over.gif", kFit + 1}}) {
        writeFile(path,
                  MadeGif{kSide, kSide, std::vector(frames, MadeFrame{.rows = {"r"}})}.bytes());
    }
    const CacheGif* fits = CacheGif::create("fits.gif");
    ASSERT_NE(fits, nullptr);
    EXPECT_EQ(fits->getTotaolFrames(), kFit);
    EXPECT_EQ(CacheGif::create("over.gif"), nullptr);
    EXPECT_EQ(countLogged("cannot load over.gif: its frames would take too much memory"), 1);
    // What is beyond it still plays a frame at a time.
    EXPECT_NE(InstantGif::create("over.gif"), nullptr);
    EXPECT_EQ(countLogged("too much memory"), 1);
}

}  // namespace
