// A distribution partner's more-games page, floating icon and offer wall.
#pragma once

#include <functional>

class QMMGManager {
public:
    bool hasMoreGame();
    void showMoreGameTavik();
    void showMoreIconTavik(int x, int y, int width, int height);
    void hideMoreIconTavik();

    bool hasIntegralWall();
    // `onReward` is kept, and runs on Java's thread with the amount of every reward.
    void showIntegralWall(std::function<void(int)> onReward);
};
