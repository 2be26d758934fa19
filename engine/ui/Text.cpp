/*
 * Measures words as soon as they change but renders them to a texture only when drawn. Setters
 * that can alter the size go through refresh(), which drops the texture and measures again; colour
 * and alignment just drop the texture. Several changes between two drawings therefore cost one
 * rendering.
 */
#include "engine/ui/Text.h"

#include "engine/render/Font.h"
#include "engine/render/Texture.h"
#include "engine/ui/Pictures.h"

#include <algorithm>

namespace engine {

namespace {

int toPixels(float points, int most) {
    // Clamped before rounding, so a huge value cannot overflow the integer; 30.5 becomes 31.
    return static_cast<int>(std::lround(std::clamp(points, 0.0F, static_cast<float>(most))));
}

// Both alignments run from the low edge, through the centre, to the high edge.
template <class Align>
float shareOf(Align align) {
    // Relies on the enumerators being numbered 0, 1 and 2, which gives 0, 0.5 and 1.
    return static_cast<float>(align) / 2;
}

}  // namespace

bool Text::init(std::string text, std::string fontPath, float fontSize) {
    text_ = std::move(text);
    fontPath_ = std::move(fontPath);
    // Needs the path and the words in place, as it loads the font and measures.
    setFontSize(fontSize);
    return font_ != nullptr;
}

void Text::setString(std::string text) {
    if (text != text_) {
        text_ = std::move(text);
        refresh();
    }
}

void Text::setFontSize(float size) {
    // If the font cannot be loaded, the old font and size stay in use.
    if (const Ref<Font> font = Font::get(fontPath_, toPixels(size, Font::kMaxSize))) {
        font_ = font;
        fontSize_ = size;
        refresh();
    }
}

void Text::setTextColor(Color color) {
    style_.color = color;
    texture_.reset();
}

void Text::setOutline(Color color, float width) {
    style_.outlineColor = color;
    style_.outlineWidth = toPixels(width, Font::kMaxOutline);
    refresh();
}

void Text::setBox(Size box) {
    box_ = box;
    style_.wrapWidth = toPixels(box.width, Image::kMaxSide);
    refresh();
}

void Text::setAlignment(HorizontalAlign horizontal, VerticalAlign vertical) {
    style_.align = horizontal;
    vertical_ = vertical;
    texture_.reset();
}

void Text::refresh() {
    texture_.reset();
    // Needs a loaded font, so init() must have succeeded before anything calls this.
    const Size block = font_->measure(getShownString(), style_);
    setContentSize(
        {box_.width > 0 ? box_.width : block.width, box_.height > 0 ? box_.height : block.height});
}

void Text::draw(Renderer& renderer, const Affine& transform) {
    if (!texture_) {
        const Image image = font_->render(getShownString(), style_);
        // No texture is kept for an empty image, so the next drawing tries again.
        if (image.isEmpty()) {
            return;
        }
        texture_ = makeRef<Texture>(image);
    }
    const Size block = sizeOf(texture_);
    const Vec2 spare = getContentSize().toVec2() - block.toVec2();
    // With a box 200 wide and words 120 wide, 80 are spare: centred words start at 40, and those
    // at the high edge at 80. Rounding keeps them on whole units.
    const Vec2 corner(std::round(spare.x * shareOf(style_.align)),
                      std::round(spare.y * shareOf(vertical_)));
    drawCentered(renderer, transform, texture_, corner + block.center(), getDisplayedColor());
}

}  // namespace engine
