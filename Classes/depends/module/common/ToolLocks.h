// The locks and earnings of a play area's tools. Two columns of the tool table name catalogue
// entries: "sort" may lock a tool behind a video or a price, and "coin" may let it earn.
//
// A scene passes its tool handlers on: `toolAdded` to `add`, `touchTool` to `isUsable` and
// `toolCanNotUse` to `tap`.
#pragma once

#include "Classes/depends/component/runtimetool/tool_core/Tool.h"

#include <set>
#include <vector>

class PlayArea;
class Purchase;

class ToolLocks {
public:
    enum class Prices { Charged, Ignored };
    // In the world: the face, or the cake.
    static constexpr engine::Rect kModelArea{93.9F, 393.5F, 450, 500};

    explicit ToolLocks(PlayArea& area, Prices prices = Prices::Charged)
        : area_(area), prices_(prices) {}

    // Badges the tool if it is locked. If it earns, covering enough of `workArea` pays.
    void add(Tool* tool, const engine::Rect& workArea = kModelArea);
    static bool isUsable(const Tool* tool);
    // A video lock asks for a video; a price takes two taps on the same tool.
    void tap(Tool* tool);
    // After a video or a purchase: takes the badges off the tools that this entry has locked.
    void unlocked(const std::string& sort, long position);
    // For when the availability of videos has changed.
    void refresh() const;
    static void updateToolRewardLock(engine::Sprite* badge);

    // A tool earns once in a visit: by covering its work area, or by finishing its job, which
    // pays what its "coin" entry is worth at that moment.
    void toolPrecentCallback(Tool* tool, float covered) const;
    void payForFinishedJob(Tool* tool, engine::Vec2 from) const;

private:
    void addVideoBadge(Tool* tool);
    void addPriceBadge(Tool* tool, int price);
    engine::Sprite* addBadge(Tool* tool, const char* picture, int tag);
    void armEarning(Tool* tool, int earning, const engine::Rect& workArea);
    void tapVideoLock(Tool* tool) const;
    void tapPrice(Tool* tool);
    void showPrice(const Purchase& purchase, engine::Vec2 at) const;

    PlayArea& area_;
    Prices prices_;
    std::vector<engine::Ref<Tool>> badgedTools_;
    // The tools that drew an earning when they were added. Only compared.
    std::set<const Tool*> earningTools_;
    engine::Weak<Tool> confirmTool_;
};
