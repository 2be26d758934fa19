// How widgets load and draw their pictures.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <string>

namespace engine {

class Renderer;
class Texture;

// An empty path is no picture, and no error.
Texture* loadPicture(const std::string& path);
// Zero for no picture.
Size sizeOf(const Texture* picture);

// Each draws nothing for no picture.
void drawCentered(Renderer& renderer, const Affine& transform, Texture* picture, Vec2 center,
                  Color tint);
// Over an area of `size`; a rim `border` wide keeps its scale.
void drawStretched(Renderer& renderer, const Affine& transform, Texture* picture, Size size,
                   float border, Color tint);
// The same share of the picture over the left `share` of the area.
void drawLeftPart(Renderer& renderer, const Affine& transform, Texture* picture, Size size,
                  float share, Color tint);

}  // namespace engine
