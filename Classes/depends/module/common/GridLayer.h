// The base of every screen that offers items in a grid. It fills the grid with the icons of one
// category at a time, reading each category's folder only once.
#pragma once

#include "Classes/depends/component/gridview/GridView.h"
#include "Classes/depends/component/gridview/IAPRewardAdapter.h"
#include "Classes/ui/StudioLayer.h"

#include <string>
#include <unordered_map>

class GridLayer : public StudioLayer {
public:
    // Both are null until `createGrid`.
    GridView* getGrid() const { return grid_; }
    IAPRewardAdapter* getAdapter() const { return adapter_; }

    virtual void showGrid() = 0;
    virtual void hideGrid() = 0;
    // Positions count from 1.
    virtual void itemClick(GridView* grid, long position) = 0;
    virtual void changeGridData(const std::string& category);

    // The folder that holds the category's icons, "1.png" and so on.
    virtual std::string getIconPath(const std::string& category) const = 0;
    Adapter::Items getIconData(const std::string& category);
    Adapter::Items getIconDataInMap(const std::string& category) const;
    bool isIconLoaded(const std::string& category) const { return icons_.contains(category); }
    Adapter::Items loadIconData(const std::string& category);

protected:
    // Makes the hidden one-column grid and its adapter. The caller places it and adds it.
    GridView* createGrid(engine::Size size, float gap);

private:
    engine::Ref<GridView> grid_;
    engine::Ref<IAPRewardAdapter> adapter_;
    std::unordered_map<std::string, Adapter::Items> icons_;
};
