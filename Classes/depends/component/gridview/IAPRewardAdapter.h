// The adapter of the play areas' grids: it also badges the items that the ledger says are locked.
// Item p of category s is the catalogue's p-th row of that sort. After an unlock,
// `GridView::refresh` takes the badge off. Positions count from 1; only `getItem` counts from 0.
#pragma once

#include "Classes/depends/component/gridview/IAPAdapter.h"

#include <functional>

class IAPRewardAdapter : public IAPAdapter {
public:
    enum class TouchEventType { Down, Up, Cancelled };
    using TouchEventCall = std::function<void(engine::Node*, TouchEventType)>;

    static IAPRewardAdapter* createWithFiles(GridView* grid, const std::string& rewardPath,
                                             const std::string& coinPath,
                                             const std::string& selectionPath);
    bool init(GridView* grid, const std::string& rewardPath, const std::string& coinPath,
              const std::string& selectionPath);

    // Null when out of range.
    engine::Node* getItem(long index) const;
    // -1 for a node that is no item.
    long getIndexByNode(const engine::Node* item) const;
    // The centre of an item that exists.
    engine::Vec2 getItemWorldPos(long position) const;

    // The position tapped last, in any category; kept for the screen. It starts at 0.
    long getLastSelected() const { return lastSelected_; }
    void setLastSelected(long position) { lastSelected_ = position; }
    const TouchEventCall& getTouchEventCall() const { return touchEventCall_; }
    void setTouchEventCall(TouchEventCall call) { touchEventCall_ = std::move(call); }

    // The looks of the video ("reward") badge, the coin badge and the selection frame. Positions
    // are shares of the item's size.
    const std::string& getRewardPath() const { return rewardPath_; }
    void setRewardPath(std::string path) { rewardPath_ = std::move(path); }
    const std::string& getCoinPath() const { return coinPath_; }
    void setCoinPath(std::string path) { coinPath_ = std::move(path); }
    int getRewardZorder() const { return rewardZorder_; }
    void setRewardZorder(int depth) { rewardZorder_ = depth; }
    int getCoinZorder() const { return coinZorder_; }
    void setCoinZorder(int depth) { coinZorder_ = depth; }
    int getSelectedZorder() const { return selectedZorder_; }
    void setSelectedZorder(int depth) { selectedZorder_ = depth; }
    engine::Vec2 getRewardPosition() const { return rewardPosition_; }
    void setRewardPosition(engine::Vec2 share) { rewardPosition_ = share; }
    engine::Vec2 getCoinPosition() const { return coinPosition_; }
    void setCoinPosition(engine::Vec2 share) { coinPosition_ = share; }
    engine::Vec2 getSelectedPosition() const { return selectedPosition_; }
    void setSelectedPosition(engine::Vec2 share) { selectedPosition_ = share; }

    void itemDown(engine::Node* item) override;
    void itemUp(engine::Node* item) override;
    void itemCancel(engine::Node* item) override;
    void itemView(engine::Node* item, long position) override;
    void itemRefresh(engine::Node* item, long position) override;

private:
    void addVideoBadge(engine::Node* item) const;
    void addCoinBadge(engine::Node* item, int coinValue) const;
    void report(engine::Node* item, TouchEventType type) const;

    long lastSelected_ = 0;
    TouchEventCall touchEventCall_;
    std::string rewardPath_;
    std::string coinPath_;
    int rewardZorder_ = 10;
    int coinZorder_ = 10;
    int selectedZorder_ = 15;
    engine::Vec2 rewardPosition_{0.75F, 0.25F};
    engine::Vec2 coinPosition_{0.75F, 0.2F};
    engine::Vec2 selectedPosition_ = engine::kAnchorCenter;
};
