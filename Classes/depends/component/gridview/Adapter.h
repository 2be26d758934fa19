// Fills a `GridView` with item nodes and dims the one that is pressed. A subclass decorates each
// item in `itemView`, as it joins the grid, and in `itemRefresh`. Positions count from 1.
#pragma once

#include "engine/scene/Node.h"

#include <vector>

class GridView;

class Adapter : public engine::Object {
public:
    using Items = std::vector<engine::Ref<engine::Node>>;

    // Becomes the grid's adapter, which the grid owns.
    bool init(GridView* grid);

    virtual void setDatas(const Items& items);
    virtual void addDatas(const Items& items);
    virtual void addData(engine::Node* item);
    virtual void refresh();
    virtual long getCount() const { return std::ssize(items_); }
    virtual bool isEmpty() const { return items_.empty(); }

    virtual void itemDown(engine::Node* item);
    virtual void itemUp(engine::Node* item);
    virtual void itemCancel(engine::Node* item);
    virtual void itemView(engine::Node* /*item*/, long /*position*/) {}
    virtual void itemRefresh(engine::Node* /*item*/, long /*position*/) {}

protected:
    const Items& getItems() const { return items_; }

private:
    engine::Weak<GridView> grid_;
    Items items_;
};
