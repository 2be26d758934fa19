// A picture to tap.
//
//     auto* skip = create<Button>("skip.png");
//     skip->setTouchCallback([](Widget*, WidgetTouch phase) {
//         if (phase == WidgetTouch::Ended) { ... }
//     });
#pragma once

#include "engine/ui/Pressable.h"

namespace engine {

class Button : public Pressable {};

}  // namespace engine
