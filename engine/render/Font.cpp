/*
 * Breaks text into lines, measures them and paints them through SDL_ttf into a premultiplied
 * image. `breakLines` asks `fittingBytes` for one line at a time, `blockSize` turns the lines into
 * a size, and `paintLines` sets them into an image of that size. Measuring and rendering share the
 * first two steps, so their sizes agree. The face's outline setting is 0 outside `paintLines`,
 * because widths are taken from bare glyphs. `init` must have succeeded first, since the later
 * steps use the face unchecked.
 */
#include "engine/render/Font.h"

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/storage/Files.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>

namespace engine {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::string_view kNeverStartLine = "，。、！？：；）》」』】”’…～,.!?:;) ";
constexpr std::string_view kNeverEndLine = "（《「『【“‘(";
// More than the widest image can show.
constexpr std::size_t kLongestLineBytes = 4096;

// Counts UTF-8 bytes: three or more means U+0800 and above, which takes in Chinese characters and
// full-width punctuation, while é has only two.
bool isIdeograph(std::string_view character) {
    return character.size() >= 3;
}

// A space allows a break on either side. Otherwise one neighbour must be an ideograph and neither
// list may object: 中文 may part in the middle, 中。 may not, and neither may two Latin letters, so
// words stay whole.
bool mayBreakBetween(std::string_view before, std::string_view after) {
    if (before == " " || after == " ") {
        return true;
    }
    return (isIdeograph(before) || isIdeograph(after)) &&
           kNeverStartLine.find(after) == std::string_view::npos &&
           kNeverEndLine.find(before) == std::string_view::npos;
}

// An even side keeps a centred text on whole pixels, and so sharp.
int evenSide(int side) {
    // 101 becomes 102. The limit is itself even, so a capped side is even too.
    return std::min(side + side % 2, Image::kMaxSide);
}

int leftOfLine(HorizontalAlign align, int spare) {
    if (align == HorizontalAlign::Left) {
        return 0;
    }
    return align == HorizontalAlign::Center ? spare / 2 : spare;
}

// Lays `color` over a premultiplied image wherever the glyphs cover it.
void paintGlyphs(Image& image, const SDL_Surface& glyphs, int left, int top, Color color) {
    for (int y = 0; y < std::min(glyphs.h, image.height() - top); ++y) {
        const auto* row =
            static_cast<const Uint32*>(glyphs.pixels) + std::ptrdiff_t{y} * (glyphs.pitch / 4);
        // `left` is negative when a centred or right-aligned line is wider than the image; at -3
        // the first three glyph columns are skipped.
        for (int x = std::max(0, -left); x < std::min(glyphs.w, image.width() - left); ++x) {
            // The glyphs are rendered in white, so only the alpha in the top byte says anything.
            const auto coverage = static_cast<int>(row[x] >> 24U);
            const Color ink = (color * kWhite.withAlpha(coverage)).premultiplied();
            // Opaque ink leaves 0 here and hides the old pixel; where there is no ink, 255 keeps
            // it.
            const int clear = 255 - ink.a;
            Color& pixel = image.at(left + x, top + y);
            const Color kept = pixel * Color(clear, clear, clear, clear);
            pixel = {ink.r + kept.r, ink.g + kept.g, ink.b + kept.b, ink.a + kept.a};
        }
    }
}

}  // namespace

// SDL_ttf counts its users, so each face starts and ends it.
struct Font::Face {
    Face(const std::string& fullPath, int size)
        : started(TTF_Init() == 0), font(TTF_OpenFont(fullPath.c_str(), size)) {}
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face() {
        // The font closes first, since the last TTF_Quit shuts down the library it belongs to.
        TTF_CloseFont(font);
        if (started) {
            TTF_Quit();
        }
    }

    // At least 1, because `breakLines` divides by it.
    int lineHeight() const { return std::max(TTF_FontHeight(font), 1); }

    // Must stay above `font`: members are initialised in this order, and TTF_OpenFont needs the
    // library started.
    bool started;
    TTF_Font* font;
};

Ref<Font> Font::get(const std::string& path, int size) {
    // Weak, so the map keeps no font alive: once the last holder lets go, the next request loads
    // the file again. The key is the size asked for, before `init` clamps it.
    static std::map<std::pair<std::string, int>, Weak<Font>> open;
    Weak<Font>& known = open[{path, size}];
    Ref<Font> font = known ? known.lock() : makeRef<Font>(path, size);
    known = font;
    return font;
}

// Defined here, where `Face` is complete, as the unique_ptr must be able to delete it.
Font::Font() = default;
Font::~Font() = default;

bool Font::init(const std::string& path, int size) {
    const std::string fullPath = files().fullPath(path);
    if (fullPath.empty()) {
        logWarning("cannot load {}: there is no such file", path);
        return false;
    }
    face_ = std::make_unique<Face>(fullPath, std::clamp(size, 1, kMaxSize));
    if (face_->font == nullptr) {
        logWarning("cannot load {}: {}", path, TTF_GetError());
        return false;
    }
    TTF_SetFontHinting(face_->font, TTF_HINTING_LIGHT);
    return true;
}

std::vector<std::string> Font::breakLines(std::string_view text, const TextStyle& style) const {
    const int outerWidth = style.wrapWidth > 0 ? style.wrapWidth : Image::kMaxSide;
    // The outline takes room on both sides: a wrap width of 200 with an outline of 2 leaves 196
    // for the glyphs.
    const int width = std::max(std::min(outerWidth, Image::kMaxSide) - 2 * style.outlineWidth, 1);
    const auto mostLines = static_cast<std::size_t>(Image::kMaxSide / face_->lineHeight());
    std::vector<std::string> lines;
    while (!text.empty() && lines.size() < mostLines) {
        // An empty paragraph gives length 0 and so an empty line; the line feed removed below is
        // what moves the loop on.
        const std::size_t length = fittingBytes(text.substr(0, text.find('\n')), width);
        std::string& line = lines.emplace_back(text.substr(0, length));
        text.remove_prefix(length);
        // The line was wrapped, not ended by a line feed, so the spaces around the break vanish.
        // Spaces at a real line feed stay.
        if (!text.empty() && text.front() != '\n') {
            line.erase(line.find_last_not_of(' ') + 1);
            text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
        }
        // Also reached when only spaces stood between the wrap and the line feed, which then adds
        // no empty line.
        if (text.starts_with('\n')) {
            text.remove_prefix(1);
        }
    }
    return lines;
}

Size Font::measure(std::string_view text, const TextStyle& style) const {
    return blockSize(breakLines(text, style), style);
}

Image Font::render(std::string_view text, const TextStyle& style) const {
    const std::vector<std::string> lines = breakLines(text, style);
    const Size size = blockSize(lines, style);
    Image image(static_cast<int>(size.width), static_cast<int>(size.height),
                Image::Alpha::Premultiplied);
    // The outline goes first, so that the text itself lies on top of it.
    if (style.outlineWidth > 0) {
        paintLines(image, lines, style, style.outlineWidth, style.outlineColor);
    }
    paintLines(image, lines, style, 0, style.color);
    return image;
}

int Font::widthOf(const std::string& line) const {
    int width = 0;
    TTF_SizeUTF8(face_->font, line.c_str(), &width, nullptr);
    return width;
}

// At least one character, so that breaking always gets on.
std::size_t Font::fittingBytes(std::string_view paragraph, int width) const {
    const std::string start(paragraph.substr(0, kLongestLineBytes));
    const std::vector<std::string_view> characters = splitCharacters(start);
    int count = 0;
    TTF_MeasureUTF8(face_->font, start.c_str(), width, nullptr, &count);
    const auto fitting = static_cast<std::size_t>(std::max(count, 1));
    if (fitting >= characters.size()) {
        return start.size();
    }
    std::size_t cut = fitting;
    // Steps back to the nearest allowed break. If 8 characters of "hello world" fit, the cut moves
    // from 8 to 6, just after the space. If it reaches 0, the word is split where the width ends.
    while (cut > 0 && !mayBreakBetween(characters[cut - 1], characters[cut])) {
        --cut;
    }
    // The views point into `start`, so the difference is a length in bytes, not in characters.
    return characters[cut > 0 ? cut : fitting].data() - start.data();
}

Size Font::blockSize(const std::vector<std::string>& lines, const TextStyle& style) const {
    if (lines.empty()) {
        return {};
    }
    int widest = 0;
    for (const std::string& line : lines) {
        widest = std::max(widest, widthOf(line));
    }
    const int rim = 2 * style.outlineWidth;
    return {evenSide(widest + rim),
            evenSide(static_cast<int>(lines.size()) * face_->lineHeight() + rim)};
}

// Outlined glyphs come `outline` pixels larger on every side.
void Font::paintLines(Image& image, const std::vector<std::string>& lines, const TextStyle& style,
                      int outline, Color color) const {
    // 0 for the outline pass and the outline's width for the text pass, which centres the text
    // within its rim.
    const int inset = style.outlineWidth - outline;
    const int lineHeight = face_->lineHeight();
    int top = inset;
    for (const std::string& line : lines) {
        // With an outline of 2 and a widest line of 101, the image is 106 wide. A line of 61 has
        // 41 to spare, so when centred its outline starts at 20 and its text at 22.
        const int spare = image.width() - 2 * style.outlineWidth - widthOf(line);
        TTF_SetFontOutline(face_->font, outline);
        const Surface glyphs(
            TTF_RenderUTF8_Blended(face_->font, line.c_str(), {255, 255, 255, 255}),
            SDL_FreeSurface);
        // The setting stays on the face and would widen what `widthOf` measures for the next line.
        TTF_SetFontOutline(face_->font, 0);
        // An empty line gives no surface, yet still takes up its height.
        if (glyphs) {
            paintGlyphs(image, *glyphs, inset + leftOfLine(style.align, spare), top, color);
        }
        top += lineHeight;
    }
}

}  // namespace engine
