/*
 * Checks how fonts break, measure and draw text, and how the Text and TextField widgets lay it out
 * and edit it. Expectations rest on the font's square characters, whose width equals the font
 * size, and on pixels read back from rendered images or the screen. The field test also depends on
 * the order of typing, tapping and keys, because only a focused field takes input.
 */
#include "engine/input/Input.h"
#include "engine/render/Font.h"
#include "engine/ui/TextField.h"
#include "tests/support/EngineFixture.h"

#include <algorithm>

using namespace engine;

namespace {

// Its Chinese characters are exactly as wide as the font's size.
constexpr const char* kFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

class TextTest : public EngineFixture {};

TEST_F(TextTest, BreaksLinesWhereAReaderWould) {
    const Ref<Font> font = Font::get(kFont, 20);
    // At size 20, four Chinese characters take 80 of the 88 units and a fifth would need 100. A
    // comma may not begin a line, so it pulls the character before it down, and an opening bracket
    // may not end one. The space at a break is dropped, but empty lines and leading spaces after a
    // newline stay.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"生日快乐呀朋友", {"生日快乐", "呀朋友"}},
        {"生日快乐，朋友", {"生日快", "乐，朋友"}},
        {"生日快《乐》", {"生日快", "《乐》"}},
        {"happy birthday", {"happy", "birthday"}},
        {"mmmmmmm", {"mmmm", "mmm"}},
        {"一\n\n  二", {"一", "", "  二"}},
        {"", {}},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(font->breakLines(text, {.wrapWidth = 88}), lines);
    }
    // A width too small for any character still puts one on each line.
    EXPECT_EQ(font->breakLines("生日", {.wrapWidth = 1}).size(), 2U);
    EXPECT_LE(font->measure(std::string(1000000, 'm'), {}).height, Image::kMaxSide);
    // Malformed UTF-8 must still give a picture.
    EXPECT_FALSE(font->render("\xff\xe4\x80 broken", {}).isEmpty());
}

TEST_F(TextTest, TheOutlineSurroundsTheLetters) {
    constexpr Color kBlue{0, 0, 255};
    const Image image =
        Font::get(kFont, 60)->render("■", {.outlineColor = kBlue, .outlineWidth = 4});
    std::string across;
    for (int x = 0; x < image.width(); ++x) {
        const Color pixel = image.at(x, image.height() / 2);
        // Blended edge pixels match neither colour and add nothing, which is why three pure blue
        // pixels are enough for an outline of 4.
        across += pixel == kWhite ? "w" : pixel == kBlue ? "b" : "";
    }
    EXPECT_TRUE(across.starts_with("bbb") && across.ends_with("bbb")) << across;
    EXPECT_GT(std::ranges::count(across, 'w'), 20);
}

TEST_F(TextTest, AlignsInItsBoxAndKnowsItsSizeUndrawn) {
    auto* text = add<Text>("■■", kFont, 40);
    const Size bare = text->getContentSize();
    text->setString("■");
    // The size follows the new string at once, before anything is drawn.
    EXPECT_NEAR(text->getContentSize().width, bare.width / 2, 2);
    const Vec2 half = text->getContentSize().center();

    text->setAnchorPoint({});
    text->setBox({400, 300});
    // With the origin at the bottom left, a letter in the top left corner has its centre half its
    // height below 300.
    const Vec2 topLeft(half.x, 300 - half.y);
    EXPECT_EQ(pixelAt(topLeft), kWhite);
    text->setAlignment(HorizontalAlign::Right, VerticalAlign::Bottom);
    text->setTextColor({255, 0, 0});
    EXPECT_EQ(pixelAt(topLeft), kBlack);
    EXPECT_EQ(pixelAt({400 - half.x, half.y}), Color(255, 0, 0));
}

TEST_F(TextTest, ABadFontGivesNullAndOneLogLine) {
    writeFile("bad.ttf", "not a font");
    for (const char* path : {"bad.ttf", "missing.ttf"}) {
        EXPECT_EQ(create<Text>("a", path, 20), nullptr);
        EXPECT_EQ(countLogged(path), 1);
    }
}

TEST_F(TextTest, AFieldTakesTypingWhileItHasTheFocus) {
    auto* field = add<TextField>("", kFont, 20);
    field->setPlaceholder("name");
    field->setMaxLength(3);
    field->setPosition(200, 200);
    input().typeText("lost");
    tap(field);
    input().typeText("a生日快");
    // The limit of 3 counts characters, not bytes, so the field holds "a生日" here. Backspace
    // removes the last character whole, and Enter gives up the focus, so the typing after it is
    // lost.
    input().keyDown(Key::Backspace);
    input().keyDown(Key::Enter);
    input().typeText("lost");
    step();
    EXPECT_EQ(field->getString(), "a生");
}

}  // namespace
