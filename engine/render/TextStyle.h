// How a block of text is set.
#pragma once

#include "engine/base/Color.h"

namespace engine {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Bottom, Center, Top };

struct TextStyle {
    Color color = kWhite;
    Color outlineColor = kBlack;
    int outlineWidth = 0;
    int wrapWidth = 0;  // 0: lines break only at line feeds.
    HorizontalAlign align = HorizontalAlign::Left;
};

}  // namespace engine
