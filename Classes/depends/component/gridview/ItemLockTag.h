// The tags under which marks hang on a grid item or a tool. Each has at most one lock badge.
#pragma once

struct ItemLockTag {
    static constexpr int kSelection = 10;
    static constexpr int kVideo = 30;
    static constexpr int kCoin = 40;
};
