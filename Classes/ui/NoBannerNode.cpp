/*
 * Each marker raises a shared count on entering and lowers it on leaving. The banner is allowed
 * only at zero, and is then requested only if GameData's home banner flag is set.
 */
#include "Classes/ui/NoBannerNode.h"

#include "Classes/depends/ZolvexLibrary/ads/QMAdsManager.h"
#include "Classes/depends/component/data/GameData.h"

void NoBannerNode::onEnter() {
    Node::onEnter();
    ++_iBannerCount;
    updateBannerVisibility();
}

void NoBannerNode::onExit() {
    --_iBannerCount;
    updateBannerVisibility();
    Node::onExit();
}

void NoBannerNode::updateBannerVisibility() {
    const bool allowed = _iBannerCount <= 0;
    QMAdsManager::getInstance()->setBannerVisibility(allowed);
    if (allowed && GameData::getInstance()->getHomeBanner()) {
        QMAdsManager::getInstance()->showBannerAds();
    }
}
