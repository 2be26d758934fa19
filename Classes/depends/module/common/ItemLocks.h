// Stands between a tap on a grid item and its use: a video lock asks for a video, and a price
// takes two taps on the same item.
//
//     void PhotoScene::itemClick(GridView*, long position) {
//         if (itemLocks_.tap(position)) {
//             decorate(position);
//         }
//     }
#pragma once

#include <set>
#include <string>

class GridLayer;
class PlayArea;

class ItemLocks {
public:
    ItemLocks(GridLayer& layer, PlayArea& area, float videoDelay)
        : layer_(layer), area_(area), videoDelay_(videoDelay) {}

    // Whether the item of the category on show may be used now: it is free, or this tap bought it.
    bool tap(long position);
    // After a video: takes the badge off, and picks the item if its category is still on show.
    void unlocked(const std::string& category, long position);
    // Brings the badges up to date with the ledger.
    void refresh() const;

private:
    void tapVideoLock(long position) const;
    bool tapPrice(long position, bool isSecondTap) const;
    void rattleLock(long position) const;

    GridLayer& layer_;
    PlayArea& area_;
    float videoDelay_;
    std::string lastTappedCategory_;
};

// The coin for trying a category for the first time in a visit.
class FirstPicks {
public:
    explicit FirstPicks(PlayArea& area) : area_(area) {}

    // Answers whether this was the first pick, and so has been paid.
    bool pay(const std::string& category);

private:
    PlayArea& area_;
    std::set<std::string> rewardedTypes_;
};
