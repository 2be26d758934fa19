/*
 * Forwards each more-games, icon and offer-wall request to the single Java bridge, and keeps no
 * state of its own.
 */
#include "Classes/depends/ZolvexLibrary/moregame/QMMGManager.h"

#include "Classes/depends/ZolvexLibrary/moregame/android/ZVMoreGameTavikJNI.h"

bool QMMGManager::hasMoreGame() {
    return ZVMoreGameTavikJNI::getInstance()->hasMoreGame();
}

void QMMGManager::showMoreGameTavik() {
    ZVMoreGameTavikJNI::getInstance()->showMoreGame();
}

void QMMGManager::showMoreIconTavik(int x, int y, int width, int height) {
    // The bridge takes the size before the position: (10, 20, 64, 48) goes on as (64, 48, 10, 20).
    ZVMoreGameTavikJNI::getInstance()->showMoreIcon(width, height, x, y);
}

void QMMGManager::hideMoreIconTavik() {
    ZVMoreGameTavikJNI::getInstance()->hideMoreIcon();
}

bool QMMGManager::hasIntegralWall() {
    return ZVMoreGameTavikJNI::getInstance()->hasIntegralWall();
}

void QMMGManager::showIntegralWall(std::function<void(int)> onReward) {
    ZVMoreGameTavikJNI::getInstance()->showIntegralWall(std::move(onReward));
}
