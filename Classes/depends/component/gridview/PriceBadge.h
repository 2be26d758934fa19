// The badge of something that costs coins: a picture with the price in digits on it.
#pragma once

#include "engine/scene/Sprite.h"

#include <string>

// The sign of `price` is dropped. The digits are `digitsOffset` from the picture's centre. Null
// when the picture does not load.
engine::Sprite* createPriceBadge(const std::string& picture, int price,
                                 engine::Vec2 digitsOffset = {});
