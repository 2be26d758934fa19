// Words in a font, whether as a label or as a layout's text widget.
//
//     auto* price = create<Text>("30", "fonts/round.ttf", 30);
//     price->setOutline({4, 63, 114}, 3);
//
// It is as large as its words, unless it is given a box to wrap and align them in. Lines break at
// line feeds, at spaces and between Chinese characters.
#pragma once

#include "engine/render/TextStyle.h"
#include "engine/ui/Widget.h"

#include <string>

namespace engine {

class Font;
class Texture;

class Text : public Widget {
public:
    // Fails when the font cannot be loaded.
    bool init(std::string text, std::string fontPath, float fontSize);

    const std::string& getString() const { return text_; }
    void setString(std::string text);

    float getFontSize() const { return fontSize_; }
    void setFontSize(float size);
    // The letters alone; `setColor` tints their outline too.
    void setTextColor(Color color);
    void setOutline(Color color, float width);
    // A width of 0 never wraps; a height of 0 grows with the lines.
    void setBox(Size box);
    void setAlignment(HorizontalAlign horizontal, VerticalAlign vertical);

protected:
    virtual const std::string& getShownString() const { return text_; }
    void refresh();
    void draw(Renderer& renderer, const Affine& transform) override;

private:
    std::string text_;
    std::string fontPath_;
    float fontSize_ = 0;
    Ref<Font> font_;
    TextStyle style_;
    Size box_;
    VerticalAlign vertical_ = VerticalAlign::Top;
    Ref<Texture> texture_;  // Made when first drawn.
};

}  // namespace engine
