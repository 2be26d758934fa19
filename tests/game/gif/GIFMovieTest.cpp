/*
 * Decodes GIF files made in memory and checks the composed pictures, their timing, and the refusal
 * of files that are too large or damaged. MadeGif describes a movie by rows of colour letters and
 * turns it into bytes, open writes these to a file and loads it, and rowsOf turns a decoded bitmap
 * back into letters to compare. The memory test also reads the process's own peak from the system,
 * to show that a refusal comes before the frames are unpacked. The compositing cases have to run
 * in the order given, because the clearing colour outlasts a movie.
 */
#include "Classes/component/extend/gif/GIFMovie.h"

#include "engine/base/Random.h"
#include "tests/game/gif/MadeGif.h"
#include "tests/support/EngineFixture.h"

#include <algorithm>
#include <fstream>
#include <limits>

namespace {

// A transparent pixel reads as a dot.
char letterOf(Rgba pixel) {
    // Alpha comes first in each pixel, so {255, 255, 0, 0} is opaque red.
    const std::vector<std::pair<Rgba, char>> letters{{{255, 255, 0, 0}, 'r'},
                                                     {{255, 0, 255, 0}, 'g'},
                                                     {{255, 0, 0, 255}, 'b'},
                                                     {{255, 255, 255, 255}, 'w'},
                                                     {{}, '.'}};
    const auto found = std::ranges::find(letters, pixel, &std::pair<Rgba, char>::first);
    // A colour outside the list becomes a question mark, which no expected picture contains, so a
    // wrong shade fails the comparison too.
    return found != letters.end() ? found->second : '?';
}

Rows rowsOf(const Bitmap& bitmap) {
    Rows rows(bitmap.getHeight(), std::string(bitmap.getWidth(), '?'));
    for (std::uint32_t y = 0; y < bitmap.getHeight(); ++y) {
        for (std::uint32_t x = 0; x < bitmap.getWidth(); ++x) {
            rows[y][x] = letterOf(*bitmap.getAddr(x, y));
        }
    }
    return rows;
}

// Linux keeps the most that the process has held in memory at once. Earlier tests may have held
// more, so the mark is started again from what is held now.
bool restartResidentPeak() {
    std::ofstream marks("/proc/self/clear_refs");
    // Flushed at once, so that a write the system refuses shows in the stream's state before it is
    // returned.
    return static_cast<bool>(marks << "5" << std::flush);
}

// In bytes, or 0 where it is not known.
std::int64_t residentPeak() {
    std::ifstream status("/proc/self/status");
    std::string key;
    std::int64_t kilobytes = 0;
    // Each line starts with its key, and the rest of it is skipped unless the key is the one
    // wanted. If that never comes, the stream has failed, and the read below leaves the zero in
    // place.
    while (status >> key && key != "VmHWM:") {
        status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    status >> kilobytes;
    return kilobytes * 1024;
}

class GIFMovieTest : public EngineFixture {
protected:
    // The same file is written over each time, so a test can open many movies in turn.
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
    // One pixel in the third column, used as a last frame: what it leaves uncovered shows what
    // became of the frame before. After a green pixel is cleared to the background, the row reads
    // wrb.
    const MadeFrame blueRight{.rows = {"b"}, .left = 2};
    // Nine rows give each of the four interlacing passes something to draw: rows 0 and 8, then 4,
    // then 2 and 6, then the odd ones.
    const Rows tall{"r", "g", "b", "w", "g", "b", "r", "w", "b"};
    // Each picture is the whole canvas after its frame is drawn and before it is disposed of. In
    // the case over the edge, a 3 by 2 frame at (1, 1) on a 2 by 2 canvas leaves just its first
    // pixel, r, in the corner, and the next two frames lie wholly outside.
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
            // With three frames the turns ask for 0, 1, 2, 2, 1, 0.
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
    // The delays are in hundredths of a second: none and 4 are both raised to 50 ms, and 300 gives
    // 3000, so the whole is 50 + 50 + 3000.
    EXPECT_EQ(movie->duration(), 3100U);
    // A frame still shows at the very millisecond its time is up, and the next one comes a
    // millisecond later. 3101 is past the end and wraps to 1.
    const std::vector<std::pair<unsigned, const char*>> due{
        {0, "r"}, {50, "r"}, {51, "g"}, {100, "g"}, {101, "b"}, {3100, "b"}, {3101, "r"}};
    for (const auto& [ms, picture] : due) {
        movie->setTime(ms);
        EXPECT_EQ(rowsOf(*movie->bitmap()), Rows{picture}) << ms;
    }
    // The time stands at 1 after the wrap. Adding 10 gives 11, still within the first frame, and
    // 50 more gives 61, in the second, so the call reports a change.
    EXPECT_FALSE(movie->appendTime(10));
    EXPECT_TRUE(movie->appendTime(50));
}

TEST_F(GIFMovieTest, RefusesWhatWouldTakeTooMuchMemory) {
    const MadeFrame dot{.rows = {"r"}};
    // A mebipixel each, and together just more than there is room for.
    const std::vector mebipixels(gif::kMostPixels / (1024 * 1024) + 1,
                                 MadeFrame{.rows = {"r"}, .claimedSide = 1024});
    // One movie for each limit: the canvas, a single frame, the pixels of all frames together, and
    // the number of frames. The frames claim their size in the header and carry hardly any data.
    const std::vector<MadeGif> greedy{{65535, 65535, {dot}},
                                      {1, 1, {{.rows = {"r"}, .claimedSide = 65535}}},
                                      {1, 1, mebipixels},
                                      {1, 1, std::vector(gif::kMostFrames + 1, dot)}};
    for (const MadeGif& each : greedy) {
        EXPECT_FALSE(open(each.bytes()));
    }
    EXPECT_EQ(countLogged("too much memory"), greedy.size());
}

TEST_F(GIFMovieTest, RefusesHugeFramesBeforeGiflibTakesTheirMemory) {
    // Their data fill only a part of each, but a part that would be in memory once read.
    constexpr std::size_t kFilled = 64U << 20U;
    // One long run of a colour packs into few bytes, so the file stays small while its pixels
    // would fill 64 MiB.
    const MadeFrame widest{.runs = {65535, 65535, {{'r', kFilled}}}};
    // giflib itself refuses a frame of 2^31 pixels or more, but takes one of the most below.
    const MadeFrame mostThatGiflibTakes{.runs = {65535, 32767, {{'r', kFilled}}}};
    const std::vector<std::pair<const char*, MadeGif>> cases{
        {"frames of 65535 by 65535", {1, 1, {widest, widest, widest}}},
        {"a frame of 65535 by 32767", {1, 1, {mostThatGiflibTakes}}}};
    if (!restartResidentPeak() || residentPeak() == 0) {
        GTEST_SKIP() << "the system does not tell the most memory the process has held";
    }
    for (const auto& [what, gif] : cases) {
        SCOPED_TRACE(what);
        const std::string bytes = gif.bytes();
        // Restarted after the bytes are made, so that the memory used in making them does not
        // count.
        ASSERT_TRUE(restartResidentPeak());
        const std::int64_t before = residentPeak();
        EXPECT_FALSE(open(bytes));
        // Unpacking even one frame's run would add about 64 MiB, so staying below 16 MiB shows
        // that it did not happen.
        EXPECT_LT(residentPeak() - before, kFilled / 4);
    }
    EXPECT_EQ(countLogged("cannot load made.gif: it would take too much memory"), cases.size());
}

TEST_F(GIFMovieTest, PlaysALongAnimationWhole) {
    // 46 million pixels in 175 KB: the halves of each frame are one colour each.
    constexpr int kFrames = 150;
    // A run of this length fills rows 0 to 239, so the colour changes exactly at row 240.
    constexpr std::size_t kHalf = 640 * 240;
    MadeGif gif{640, 480, {}};
    for (std::size_t index = 0; index < kFrames; ++index) {
        gif.frames.push_back(
            {.runs = {640,
                      480,
                      {{kMapLetters[index % 4], kHalf}, {kMapLetters[(index + 1) % 4], kHalf}}}});
    }
    const auto movie = open(gif.bytes());
    ASSERT_TRUE(movie);
    ASSERT_EQ(movie->getGifCount(), kFrames);
    for (int index = 0; index < kFrames; ++index) {
        const Bitmap* picture = movie->getGifFrameByIndex(index).bitmap;
        ASSERT_TRUE(picture->isValid());
        ASSERT_EQ(picture->getWidth(), 640U);
        ASSERT_EQ(picture->getHeight(), 480U);
        // The last pixel of the upper half, the first of the lower half and the last of all.
        // Together they show that the colours change at the right place and that the frame is
        // drawn to its end.
        const std::string seen{letterOf(*picture->getAddr(639, 239)),
                               letterOf(*picture->getAddr(0, 240)),
                               letterOf(*picture->getAddr(639, 479))};
        const char top = kMapLetters[index % 4];
        const char bottom = kMapLetters[(index + 1) % 4];
        EXPECT_EQ(seen, (std::string{top, bottom, bottom})) << index;
    }
}

TEST_F(GIFMovieTest, HasNoPictureWithoutAFileOrACanvas) {
    EXPECT_FALSE(GIFMovie::create(nullptr));
    EXPECT_FALSE(GIFMovie::create("missing.gif"));
    // A canvas without width still gives a movie, but one that has no bitmap to show.
    EXPECT_EQ(open(MadeGif{0, 3, {{.rows = {"r"}}}}.bytes())->bitmap(), nullptr);
}

TEST_F(GIFMovieTest, RefusesTruncatedFilesAndSurvivesCorruptedOnes) {
    // The frames between them use interlacing, a local map, an offset, transparency and two kinds
    // of disposal, so that damage can strike any of these.
    const std::string good = MadeGif{
        3,
        2,
        {{.rows = {"rgb", "wgr"}, .disposal = 3, .interlaced = true},
         {.rows = {"gb"}, .left = 1, .disposal = 2, .localMap = "rgbw"},
         {.rows = {"w", "r"},
          .transparent = 'r'}}}.bytes();
    // Every shorter beginning is tried, from the empty file to the one that lacks just its last
    // byte.
    for (std::size_t length = 0; length < good.size(); ++length) {
        EXPECT_FALSE(open(good.substr(0, length))) << length;
    }
    engine::Random dice;
    int shown = 0;
    for (int attempt = 0; attempt < 1500; ++attempt) {
        std::string bytes = good;
        for (int flips = dice.between(1, 3); flips > 0; --flips) {
            // The new byte may equal the old one, and the same place may be hit twice, so an
            // attempt can change fewer bytes than it has flips.
            bytes[dice.below(static_cast<int>(bytes.size()))] = static_cast<char>(dice.below(256));
        }
        const auto movie = open(bytes);
        // A damaged file may be refused or may load. When it loads, every frame is fetched, so
        // that the decoding runs on the damaged data too.
        for (int index = 0; movie && index < movie->getGifCount(); ++index) {
            shown += movie->getGifFrameByIndex(index).bitmap->isValid() ? 1 : 0;
        }
    }
    // Guards against a loop that proves nothing because each damaged file was refused.
    EXPECT_GT(shown, 0);
}

}  // namespace
