// An adapter that shows one category of the catalogue at a time, frames the chosen item, and
// remembers the choice of each category. Positions count from 1.
#pragma once

#include "Classes/depends/component/gridview/Adapter.h"

#include <map>
#include <string>

class IAPAdapter : public Adapter {
public:
    // With an empty `selectionPath` there are no frames and no choices.
    static IAPAdapter* create(GridView* grid, const std::string& selectionPath);
    bool init(GridView* grid, const std::string& selectionPath);

    // A category that is shown for the first time has its first item chosen.
    void setData(const Items& items, const std::string& type);
    const std::string& getType() const { return type_; }

    // Frames the item that is remembered for the present category.
    void defaultChoose();
    // Frames this item and remembers it; 0 frames none.
    void setChoose(long position);

    void itemView(engine::Node* item, long position) override;

protected:
    // Adds the hidden frame, unless the item has one. `placement` is a share of the item's size.
    void addSelectionFrame(engine::Node* item, engine::Vec2 placement, int depth) const;
    static void addMark(engine::Node* item, engine::Node* mark, engine::Vec2 placement, int depth,
                        int tag);

private:
    void showFrameOn(long position) const;

    std::string selectionPath_;
    std::string type_;
    std::map<std::string, long> choices_;
};
