/*
 * Draws the left share of a picture, passed on as a fraction from 0 to 1.
 */
#include "engine/ui/LoadingBar.h"

#include "engine/render/Texture.h"
#include "engine/ui/Pictures.h"

#include <algorithm>

namespace engine {

bool LoadingBar::init(const std::string& path) {
    texture_ = loadPicture(path);
    setContentSize(sizeOf(texture_));
    return true;
}

void LoadingBar::setPercent(float percent) {
    // NaN fails the comparison and becomes 0, as -5 does; 250 becomes 100.
    percent_ = percent > 0 ? std::min(percent, 100.0F) : 0;
}

void LoadingBar::draw(Renderer& renderer, const Affine& transform) {
    drawLeftPart(renderer, transform, texture_, getContentSize(), percent_ / 100,
                 getDisplayedColor());
}

}  // namespace engine
