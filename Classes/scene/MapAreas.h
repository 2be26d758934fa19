// The six places on the map. They are one skeleton, which each shows its own animation of.
#pragma once

#include "Classes/component/controller/SceneEnter.h"
#include "Classes/ui/ParallaxScrollView.h"

#include <array>

// NOLINTBEGIN(bugprone-reserved-identifier)
struct _ModelInfo {
    // Of the node, and of its animation.
    const char* name;
    engine::Vec2 position;
    // The content offset at the end of the zoom into it.
    engine::Vec2 offset;
    // Also decides between overlapping tap targets.
    int zOrder;
    ParallaxScrollView::ShotType shotType;
    // The slot that is its tap target.
    const char* slotName;
    // Its theme, which the map itself does not play.
    const char* sound;
    SceneEnter::SceneType scene;
    const char* skeleton = "skeleton";
    // Lets a developer drag it into place.
    bool isDebug = false;

    // What follows the zoom.
    void callback() const { SceneEnter::getInstance()->enterScene(scene); }
};

inline constexpr std::array<_ModelInfo, 6> _modelInfos = [] {
    using enum ParallaxScrollView::ShotType;
    using enum SceneEnter::SceneType;
    // clang-format off
    return std::array<_ModelInfo, 6>{{
        {"spa",    { 474.51, 514.92}, { -207.75, -204.66}, 1, Far,    "spa/1",    "story1_1.mp3",       Spa},
        {"dress",  {1255.94, 433.26}, { -985.23, -248.59}, 2, Far,    "dress/6",  "story1_2.mp3",       DressUp},
        {"photo",  {1659.05, 196.27}, {-1347.63, -180.70}, 3, Far,    "photo/7",  "story1_3.mp3",       Photo},
        {"gift",   { 989.37, 240.49}, { -599.25, -143.76}, 4, Middle, "gift/12",  "story1_4.mp3",       GiftRoom},
        {"makeup", { 230.61, -50.32}, {    3.99,       0}, 5, Near,   "makeup/3", "sewing_machine.wav", MakeUp},
        {"cake",   {1765.30, -45.64}, {-1040.65,       0}, 6, Near,   "cake/6",   "Tea party time.mp3", Cake},
    }};
    // clang-format on
}();
// NOLINTEND(bugprone-reserved-identifier)
