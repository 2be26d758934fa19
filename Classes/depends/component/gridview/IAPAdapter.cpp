/*
 * Hangs a hidden selection frame on each item and chooses by showing one frame and hiding the
 * others. Choices are kept by category in a map, so setData can swap the items and defaultChoose
 * can then bring the old choice back.
 */
#include "Classes/depends/component/gridview/IAPAdapter.h"

#include "Classes/depends/component/gridview/ItemLockTag.h"
#include "engine/scene/Sprite.h"

using namespace engine;

IAPAdapter* IAPAdapter::create(GridView* grid, const std::string& selectionPath) {
    return engine::create<IAPAdapter>(grid, selectionPath);
}

bool IAPAdapter::init(GridView* grid, const std::string& selectionPath) {
    selectionPath_ = selectionPath;
    return Adapter::init(grid);
}

void IAPAdapter::setData(const Items& items, const std::string& type) {
    // Set before the items are handed over, because a subclass may read the type in itemView.
    type_ = type;
    setDatas(items);
    if (!selectionPath_.empty()) {
        // Keeps a choice made earlier. No frame is shown until defaultChoose or setChoose runs.
        choices_.try_emplace(type_, 1);
    }
}

void IAPAdapter::defaultChoose() {
    if (const auto choice = choices_.find(type_); choice != choices_.end()) {
        showFrameOn(choice->second);
    }
}

void IAPAdapter::setChoose(long position) {
    if (!selectionPath_.empty()) {
        showFrameOn(position);
        choices_[type_] = position;
    }
}

void IAPAdapter::itemView(Node* item, long /*position*/) {
    addSelectionFrame(item, kAnchorCenter, 0);
}

void IAPAdapter::addSelectionFrame(Node* item, Vec2 placement, int depth) const {
    // The tag check keeps a reused item from collecting a second frame.
    if (selectionPath_.empty() || item->getChildByTag(ItemLockTag::kSelection) != nullptr) {
        return;
    }
    if (auto* frame = engine::create<Sprite>(selectionPath_)) {
        frame->setVisible(false);
        addMark(item, frame, placement, depth, ItemLockTag::kSelection);
    }
}

void IAPAdapter::addMark(Node* item, Node* mark, Vec2 placement, int depth, int tag) {
    if (mark != nullptr) {
        const Size size = item->getContentSize();
        // On an item of 100 by 80, a placement of (0.75, 0.25) gives (75, 20).
        mark->setPosition(size.width * placement.x, size.height * placement.y);
        item->addChild(mark, depth, tag);
    }
}

void IAPAdapter::showFrameOn(long position) const {
    // Counting starts at 1, so position 0 matches nothing and hides every frame.
    long current = 0;
    for (Node* item : getItems()) {
        ++current;
        if (Node* frame = item->getChildByTag(ItemLockTag::kSelection)) {
            frame->setVisible(current == position);
        }
    }
}
