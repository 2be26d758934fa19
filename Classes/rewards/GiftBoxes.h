// The boxes of the gift room: what each costs, and where it and its price sign stand. The pictures
// are drawn for the same places, in assets/subjects/gift.
#pragma once

#include "engine/base/Geometry.h"

#include <array>

struct GiftBox {
    int cost;
    // Both are in the room's own points, before it is scaled to the screen.
    engine::Vec2 position;
    engine::Vec2 signCorner;
    // A video opens it for nothing, whenever one is ready.
    bool opensByVideo = false;
};

// Boxes are numbered from 1.
inline constexpr auto kGiftBoxes = std::to_array<GiftBox>({
    {45, {164, 678}, {8, 645}},
    {40, {610, 228}, {645, 212}},
    {0, {398, 676}, {430, 643}},
    {80, {886, 252}, {910, 260}},
    {60, {658, 760}, {547, 730}},
    {15, {1370, 678}, {1255, 641}},
    {120, {252, 235}, {321, 232}, true},
    {25, {1113, 548}, {1140, 514}},
    {100, {1528, 243}, {1593, 192}},
    {20, {665, 536}, {569, 507}},
    {10, {1114, 825}, {1019, 794}},
    {50, {1636, 671}, {1676, 642}},
    {70, {889, 712}, {779, 675}},
    {90, {1150, 230}, {1035, 200}},
});
