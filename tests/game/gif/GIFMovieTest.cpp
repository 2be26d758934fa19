#include "Classes/component/extend/gif/GIFMovie.h"

#include "engine/base/Random.h"
#include "tests/game/gif/MadeGif.h"
#include "tests/support/EngineFixture.h"

namespace {

// A transparent pixel reads as a dot.
Rows rowsOf(const Bitmap& bitmap) {
    const std::vector<std::pair<Rgba, char>> letters{{{255, 255, 0, 0}, 'r'},
                                                     {{255, 0, 255, 0}, 'g'},
                                                     {{255, 0, 0, 255}, 'b'},
                                                     {{255, 255, 255, 255}, 'w'},
                                                     {{}, '.'}};
    Rows rows(bitmap.getHeight(), std::string(bitmap.getWidth(), '?'));
    for (std::uint32_t y = 0; y < bitmap.getHeight(); ++y) {
        for (std::uint32_t x = 0; x < bitmap.getWidth(); ++x) {
            for (const auto& [color, letter] : letters) {
                rows[y][x] = *bitmap.getAddr(x, y) == color ? letter : rows[y][x];
            }
        }
    }
    return rows;
}

class GIFMovieTest : public EngineFixture {
protected:
    std::unique_ptr<GIFMovie> open(const std::string& bytes) {
        writeFile("made.gif", bytes);
        return GIFMovie::create("made.gif");
    }
};

TEST_F(GIFMovieTest, CompositesEachFramePixelForPixel) {
    struct Case {
        const char* what;
        MadeGif gif;
        std::vector<Rows> pictures;
    };
    const MadeFrame red{.rows = {"rrr"}};
    const MadeFrame blueRight{.rows = {"b"}, .left = 2};
    const Rows tall{"r", "g", "b", "w", "g", "b", "r", "w", "b"};
    const std::vector<Case> cases{
        // First, while no opaque movie has set the colour that all of them clear to.
        {"a transparent first frame", {3, 1, {{.rows = {"rgr"}, .transparent = 'g'}}}, {{"r.r"}}},
        {"transparency", {3, 1, {red, {.rows = {"gbg"}, .transparent = 'g'}}}, {{"rrr"}, {"rbr"}}},
        {"left in place", {3, 1, {red, {.rows = {"g"}}, blueRight}}, {{"rrr"}, {"grr"}, {"grb"}}},
        {"left in place without a disposal, or with an unknown one",
         {3,
          1,
          {red,
           {.rows = {"g"}, .disposal = 0},
           {.rows = {"b"}, .left = 1, .disposal = 5},
           {.rows = {"w"}, .left = 2}}},
         {{"rrr"}, {"grr"}, {"gbr"}, {"gbw"}}},
        {"to the background",
         {3, 1, {red, {.rows = {"g"}, .disposal = 2}, blueRight}},
         {{"rrr"}, {"grr"}, {"wrb"}}},
        {"to the previous",
         {3, 1, {red, {.rows = {"gg"}, .disposal = 3}, {.rows = {"b"}, .disposal = 3}, blueRight}},
         {{"rrr"}, {"ggr"}, {"brr"}, {"rrb"}}},
        // Cleared even though the next frame covers it, because that one lets it show through.
        {"to the background beneath a transparent frame",
         {3, 1, {red, {.rows = {"g"}, .disposal = 2}, {.rows = {"bb"}, .transparent = 'b'}}},
         {{"rrr"}, {"grr"}, {"wrr"}}},
        {"to the previous beneath a transparent frame",
         {3, 1, {red, {.rows = {"g"}, .disposal = 3}, {.rows = {"bb"}, .transparent = 'b'}}},
         {{"rrr"}, {"grr"}, {"rrr"}}},
        {"interlacing", {1, 9, {{.rows = tall, .interlaced = true}}}, {tall}},
        {"a local map",
         {3, 1, {{.rows = {"rgb"}, .localMap = "wbgr"}, blueRight}},
         {{"wbg"}, {"wbb"}}},
        {"indexes beyond the map", {3, 1, {{.rows = {"gw"}, .localMap = "bg"}}, 200}, {{"gbr"}}},
        {"frames over the edge",
         {2,
          2,
          {{.rows = {"rgb", "bbb"}, .left = 1, .top = 1, .disposal = 2},
           {.rows = {"gg"}, .left = 65535, .disposal = 2},
           {.rows = {"gg"}, .top = 2, .disposal = 2},
           {.rows = {"b"}}}},
         {{"ww", "wr"}, {"ww", "ww"}, {"ww", "ww"}, {"bw", "ww"}}},
        // Last, now that the movies before have set it to their background.
        {"a transparent first frame, later",
         {3, 1, {{.rows = {"rgr"}, .transparent = 'g'}}},
         {{"rwr"}}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const auto movie = open(each.gif.bytes());
        ASSERT_TRUE(movie);
        const int count = movie->getGifCount();
        ASSERT_EQ(count, each.pictures.size());
        // Forwards a frame at a time, then backwards, which starts afresh each time.
        for (int turn = 0; turn < 2 * count; ++turn) {
            const int index = turn < count ? turn : 2 * count - 1 - turn;
            EXPECT_EQ(rowsOf(*movie->getGifFrameByIndex(index).bitmap), each.pictures[index]);
        }
        EXPECT_EQ(movie->getGifFrameByIndex(count).bitmap, nullptr);
    }
}

TEST_F(GIFMovieTest, ShowsEachFrameForItsDelayButAtLeast50Ms) {
    const auto movie = open(MadeGif{
        1,
        1,
        {{.rows = {"r"}, .delay = {}}, {.rows = {"g"}, .delay = 4}, {.rows = {"b"}, .delay = 300}}}
                                .bytes());
    EXPECT_EQ(movie->duration(), 3100U);
    const std::vector<std::pair<unsigned, const char*>> due{
        {0, "r"}, {50, "r"}, {51, "g"}, {100, "g"}, {101, "b"}, {3100, "b"}, {3101, "r"}};
    for (const auto& [ms, picture] : due) {
        movie->setTime(ms);
        EXPECT_EQ(rowsOf(*movie->bitmap()), Rows{picture}) << ms;
    }
    EXPECT_FALSE(movie->appendTime(10));
    EXPECT_TRUE(movie->appendTime(50));
}

TEST_F(GIFMovieTest, RefusesWhatWouldTakeTooMuchMemory) {
    const MadeFrame dot{.rows = {"r"}};
    const std::vector<MadeGif> greedy{
        {65535, 65535, {dot}},
        {1, 1, {{.rows = {"r"}, .claimedSide = 65535}}},
        {1, 1, std::vector(40, MadeFrame{.rows = {"r"}, .claimedSide = 1024})},
        {1, 1, std::vector(gif::kMostFrames + 1, dot)}};
    for (const MadeGif& each : greedy) {
        EXPECT_FALSE(open(each.bytes()));
    }
    EXPECT_EQ(countLogged("too much memory"), greedy.size());
}

TEST_F(GIFMovieTest, HasNoPictureWithoutAFileOrACanvas) {
    EXPECT_FALSE(GIFMovie::create(nullptr));
    EXPECT_FALSE(GIFMovie::create("missing.gif"));
    EXPECT_EQ(open(MadeGif{0, 3, {{.rows = {"r"}}}}.bytes())->bitmap(), nullptr);
}

TEST_F(GIFMovieTest, RefusesTruncatedFilesAndSurvivesCorruptedOnes) {
    const std::string good = MadeGif{
        3,
        2,
        {{.rows = {"rgb", "wgr"}, .disposal = 3, .interlaced = true},
         {.rows = {"gb"}, .left = 1, .disposal = 2, .localMap = "rgbw"},
         {.rows = {"w", "r"},
          .transparent = 'r'}}}.bytes();
    for (std::size_t length = 0; length < good.size(); ++length) {
        EXPECT_FALSE(open(good.substr(0, length))) << length;
    }
    engine::Random dice;
    int shown = 0;
    for (int attempt = 0; attempt < 1500; ++attempt) {
        std::string bytes = good;
        for (int flips = dice.between(1, 3); flips > 0; --flips) {
            bytes[dice.below(static_cast<int>(bytes.size()))] = static_cast<char>(dice.below(256));
        }
        const auto movie = open(bytes);
        for (int index = 0; movie && index < movie->getGifCount(); ++index) {
            shown += movie->getGifFrameByIndex(index).bitmap->isValid() ? 1 : 0;
        }
    }
    EXPECT_GT(shown, 0);
}

}  // namespace
