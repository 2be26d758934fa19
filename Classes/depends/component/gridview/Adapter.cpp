#include "Classes/depends/component/gridview/Adapter.h"

#include "Classes/depends/component/gridview/GridView.h"

using namespace engine;

namespace {

constexpr int kPressedOpacity = 150;
constexpr int kRestingOpacity = 255;

}  // namespace

bool Adapter::init(GridView* grid) {
    if (grid == nullptr) {
        return false;
    }
    grid_ = grid;
    grid->setAdapter(this);
    return true;
}

void Adapter::setDatas(const Items& items) {
    for (Node* old : std::exchange(items_, {})) {
        if (grid_) {
            grid_->removeItem(old);
        }
    }
    addDatas(items);
}

void Adapter::addDatas(const Items& items) {
    for (Node* item : items) {
        addData(item);
    }
}

void Adapter::addData(Node* item) {
    items_.emplace_back(item);
    itemView(item, getCount());
    if (grid_) {
        grid_->addGridChild(item);
    }
}

void Adapter::refresh() {
    long position = 0;
    for (Node* item : items_) {
        itemRefresh(item, ++position);
    }
}

void Adapter::itemDown(Node* item) {
    item->setOpacity(kPressedOpacity);
}

void Adapter::itemUp(Node* item) {
    item->setOpacity(kRestingOpacity);
}

void Adapter::itemCancel(Node* item) {
    item->setOpacity(kRestingOpacity);
}
