// The dress-up area. The child opens a category and picks from its grid; the girl puts the item
// on, shows it off and says so. What she wears is recorded in `GameData`, as is the model herself.
#pragma once

#include "Classes/depends/module/common/ItemLocks.h"
#include "Classes/depends/module/common/PlayArea.h"
#include "Classes/depends/module/dressup/DressLayer.h"

class DressUpScene : public DressLayer, public PlayArea {
public:
    static engine::Scene* createScene();
    static DressUpScene* create();

    DressUpScene();
    ~DressUpScene() override;
    bool init();

    bool onBackKeyDown() override;
    void onCheckBoxClick(engine::CheckBox* sender, engine::CheckBoxEvent type) override;

    void initModel() override;
    void replaceModel() override;
    void initGridAndAdapter() override;
    void showGrid() override { openTable(); }
    void hideGrid() override { closeTable(); }
    void itemClick(GridView* grid, long position) override;
    void changeGridData(const std::string& category) override;
    std::string getDressRootPath() const override;
    // Also takes off what the item cannot be worn with, and records the choice.
    void changeClothesWithBonix(const std::string& category, long index, bool hide) override;

    using DressLayer::getScaleSprite;
    static engine::Sprite* getScaleSprite(engine::Sprite* sprite, float scale);

    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    void initUi();
    void uiClick(engine::Widget* sender, engine::WidgetTouch type);
    void onVideoUnlocked(const std::string& sort, long position) override;

    void standForPreview(bool inPreview);
    void showPaintedFace();
    void wear(const std::string& category, long index, bool hide);
    void takeOff(const std::string& category);
    void showOff(const std::string& category) const;
    void sparkleOn(const std::string& category) const;

    ItemLocks itemLocks_;
    FirstPicks firstPicks_{*this};
    // The two halves that she wears, or will wear again when a dress comes off.
    long topIndex_ = 0;
    long bottomsIndex_ = 0;
};
