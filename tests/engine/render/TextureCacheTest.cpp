/*
 * Checks that the texture cache gives one texture for one file, hands over background loads at a
 * frame, and reports pictures it cannot read. The tests ask for small pictures by path and judge
 * the outcome by pointers, byte totals, callbacks and counted log lines.
 */
#include "engine/render/TextureCache.h"

#include "engine/scene/Sprite.h"
#include "engine/storage/Files.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using namespace std::string_literals;

namespace {

class TextureCacheTest : public EngineFixture {};

TEST_F(TextureCacheTest, LoadsAFileOnceByAnyPathAndPurgesOnlyWhatIsUnused) {
    writePicture("art/shown.png", 8, 4);
    writePicture("art/idle.png", 16, 16);
    files().addSearchPath("art");
    const std::size_t before = Texture::totalBytes();
    // The sprite finds the file through the search path and the cache by its longer path; equal
    // pointers show that both spellings share one entry, which the sprite then keeps in use.
    EXPECT_EQ(add<Sprite>("shown.png")->getTexture(), textureCache().load("art/shown.png"));
    const Weak<Texture> idle = textureCache().load("idle.png");
    textureCache().purgeUnused();
    EXPECT_EQ(idle, nullptr);
    EXPECT_NE(textureCache().find("shown.png"), nullptr);
    // Only the 8 by 4 picture is left, 128 bytes at four bytes a pixel; the idle one would add 16
    // * 16 * 4 = 1024.
    EXPECT_EQ(Texture::totalBytes() - before, 8U * 4 * 4);
}

TEST_F(TextureCacheTest, BackgroundLoadsArriveInOrderAtTheNextFrame) {
    writePicture("large.png", 500, 500);
    writePicture("small.png", 2, 2);
    // Although small.png is cached from here on, its callback must still wait its turn behind the
    // other two.
    textureCache().load("small.png");
    std::vector<int> widths;
    for (const char* path : {"large.png", "missing.png", "small.png"}) {
        textureCache().loadAsync(path, [&](Texture* texture) {
            widths.push_back(texture != nullptr ? texture->getWidth() : 0);
        });
    }
    EXPECT_TRUE(widths.empty());
    step();
    EXPECT_EQ(widths, (std::vector{500, 0, 2}));
}

TEST_F(TextureCacheTest, ABadPictureGivesNullAndOneLineWithTheReason) {
    const std::string good = *readFile(writePicture("good.png", 64, 64));
    const auto patched = [&](std::size_t at, const std::string& bytes) {
        return std::string(good).replace(at, bytes.size(), bytes);
    };
    // The s suffix keeps the zero byte; as a plain literal the string would end there.
    const std::string jpegStart = "\xFF\xD8\xFF\xC0\x00\x11\x08"s;
    const struct {
        std::string name;
        std::string bytes;
        std::string reason;
    } cases[] = {{"empty.png", "", "it is neither"},
                 {"cut.png", good.substr(0, good.size() / 2), "it is cut short"},
                 {"huge.png", patched(16, "\x7F"), "the picture is too large"},
                 {"garbled.png", patched(45, "garbage"), ""},
                 {"cut.jpg", jpegStart + "\x00\x08\x00\x08 and so on"s, "it is cut short"},
                 {"huge.jpg", jpegStart + "\xF0\xF0\xF0\xF0\xFF\xD9", "the picture is too large"}};
    for (const auto& [name, bytes, reason] : cases) {
        writeFile(name, bytes);
        EXPECT_EQ(create<Sprite>(name), nullptr);
        EXPECT_EQ(countLogged(name), 1) << name;
        EXPECT_EQ(countLogged(fmt::format("{}\": {}", name, reason)), 1) << name;
    }
    EXPECT_EQ(create<Sprite>("absent.png"), nullptr);
    EXPECT_EQ(countLogged("absent.png"), 1);
}

TEST_F(TextureCacheTest, SavedPicturesHaveStraightAlphaAndReportFailure) {
    Image image(1, 2, Image::Alpha::Premultiplied);
    image.at(0, 0) = {128, 64, 0, 128};
    ASSERT_TRUE(image.savePng(folder() + "saved.png"));
    const Image loaded = Image::load("saved.png").value();
    // Dividing by alpha gives 128 * 255 / 128 = 255 and 64 * 255 / 128 = 127.5, hence the
    // comparison with a tolerance.
    EXPECT_TRUE(isNear(loaded.at(0, 0), {255, 128, 0, 128}));
    EXPECT_EQ(loaded.at(0, 1), kTransparent);
    EXPECT_FALSE(image.savePng(folder() + "no/such/folder.png"));
}

}  // namespace
