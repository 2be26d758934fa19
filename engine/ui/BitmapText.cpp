/*
 * Draws a text by cutting one cell per character out of a single texture. `init` must succeed
 * before `draw`, which divides by the cell size checked there.
 */
#include "engine/ui/BitmapText.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

bool BitmapText::init(std::string text, const std::string& picturePath, Size cell, char first) {
    texture_ = textureCache().load(picturePath);
    if (!texture_) {
        return false;
    }
    const Size picture = texture_->getSize();
    // A cell that fits gives `draw` at least one column and one row, so its modulo does not meet
    // zero.
    if (cell.width < 1 || cell.height < 1 || cell.width > picture.width ||
        cell.height > picture.height) {
        logWarning("cannot cut {} into cells of {}x{}", picturePath, cell.width, cell.height);
        return false;
    }
    cell_ = cell;
    first_ = first;
    setString(std::move(text));
    return true;
}

void BitmapText::setString(std::string text) {
    text_ = std::move(text);
    setContentSize({cell_.width * static_cast<float>(text_.size()), cell_.height});
}

void BitmapText::draw(Renderer& renderer, const Affine& transform) {
    const auto columns = static_cast<int>(texture_->getSize().width / cell_.width);
    const auto rows = static_cast<int>(texture_->getSize().height / cell_.height);
    Rect area(Vec2(), cell_);
    for (const char character : text_) {
        const int index = character - first_;
        if (index >= 0 && index < columns * rows) {
            // With '0' first and 4 columns, '6' has index 6 and lies in column 2, row 1.
            const Vec2 place(index % columns, index / columns);
            const Rect source({place.x * cell_.width, place.y * cell_.height}, cell_);
            renderer.drawQuad({.texture = texture_}, transform, area, source, getDisplayedColor());
        }
        // Moves on even without a cell, in step with the width that `setString` computes.
        area.origin.x += cell_.width;
    }
}

}  // namespace engine
