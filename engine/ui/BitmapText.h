// Characters cut from a picture of equal cells, such as a strip of digits.
//
//     auto* price = create<BitmapText>("120", "digits.png", Size(14, 18), '0');
//
// The cells run left to right, then downwards. A character without a cell leaves a gap.
#pragma once

#include "engine/ui/Widget.h"

#include <string>

namespace engine {

class Texture;

class BitmapText : public Widget {
public:
    // Fails when the picture cannot be loaded, or is smaller than a cell.
    bool init(std::string text, const std::string& picturePath, Size cell, char first = '0');

    const std::string& getString() const { return text_; }
    void setString(std::string text);

protected:
    void draw(Renderer& renderer, const Affine& transform) override;

private:
    std::string text_;
    Ref<Texture> texture_;
    Size cell_;
    char first_ = '0';
};

}  // namespace engine
