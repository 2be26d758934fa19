/*
 * Fills a grid with one category's icons at a time. `createGrid` has to come first, since it makes
 * both the grid and the adapter that `changeGridData` feeds. Icon sprites are made on a category's
 * first showing and kept in `icons_`, so later showings reuse the same list.
 */
#include "Classes/depends/module/common/GridLayer.h"

#include "Classes/component/helper/FileUtility.h"
#include "Classes/depends/module/common/PlayAssets.h"
#include "engine/base/Log.h"

using namespace engine;

void GridLayer::changeGridData(const std::string& category) {
    // Before `createGrid` there is no adapter; the call then logs and changes nothing.
    if (check(adapter_ != nullptr, "数据适配器Apdapter未初始化")) {
        adapter_->setData(getIconData(category), category);
        adapter_->defaultChoose();
    }
}

Adapter::Items GridLayer::getIconData(const std::string& category) {
    return isIconLoaded(category) ? getIconDataInMap(category) : loadIconData(category);
}

Adapter::Items GridLayer::getIconDataInMap(const std::string& category) const {
    return isIconLoaded(category) ? icons_.at(category) : Adapter::Items();
}

Adapter::Items GridLayer::loadIconData(const std::string& category) {
    const std::string folder = getIconPath(category);
    const int count = FileUtility::getImgFileCount(folder);
    logInfo("icon count = {}", count);
    Adapter::Items icons;
    // The file count serves as the highest number, so the pictures must be numbered from 1 without
    // gaps: three files mean 1.png, 2.png and 3.png. One that does not load is left out, and those
    // after it move up a position.
    for (int number = 1; number <= count; ++number) {
        if (auto* icon = engine::create<Sprite>(fmt::format("{}/{}.png", folder, number))) {
            icons.emplace_back(icon);
        }
    }
    // A list already stored for the category stays as it is.
    icons_.try_emplace(category, icons);
    return icons;
}

GridView* GridLayer::createGrid(Size size, float gap) {
    constexpr int kBehindTheIcon = -1;
    grid_ = GridView::create(size);
    grid_->setDirection(GridView::Direction::Vertical, 1);
    grid_->setVSpace(gap);
    grid_->setOnItemClick([this](GridView* grid, long position) { itemClick(grid, position); });
    grid_->setVisible(false);
    adapter_ = IAPRewardAdapter::createWithFiles(grid_, names::kVideoBadge, names::kPriceBadge,
                                                 names::kSelectionMark);
    adapter_->setSelectedZorder(kBehindTheIcon);
    return grid_;
}
