// The base of the dress-up area and the room: the dress model, a column of category boxes, and a
// table that slides in with the chosen category's items.
//
// A subclass gives the prefix of the names in its layout. For "dress" these are the node
// "dress_icon_table" and the animations "dress_main_in", "dress_out", "dress_click" and
// "dress_back_click".
#pragma once

#include "Classes/depends/module/common/GridLayer.h"
#include "engine/animation/BoneModel.h"
#include "engine/animation/Skeleton.h"

#include <map>
#include <string>
#include <vector>

class DressLayer : public GridLayer {
public:
    using MakeUps = std::map<std::string, engine::Ref<engine::Sprite>>;

    static constexpr const char* kTableBackButton = "btn_table_back";

    // Each sets up the screen, and then the model, its look and the grid.
    bool initWithFile(const std::string& path);
    bool initWithCSBFile(const std::string& path);
    bool initWithNoFile();

    virtual void initModel() = 0;
    virtual void replaceModel() = 0;
    virtual void initGridAndAdapter() = 0;

    // Puts on an item of the category that the grid shows, unless it is locked.
    void itemClick(GridView* grid, long position) override;
    std::string getIconPath(const std::string& category) const override;
    virtual std::string getDressRootPath() const { return "content/dress"; }
    virtual std::string getIconName(const std::string& category, int number) const;

    // Show an item on the bone model, or on the dress model. With `hide`, a part for which the
    // item has no picture shows nothing.
    virtual void changeClothes(const std::string& category, long index, bool hide);
    virtual void changeClothesWithBonix(const std::string& category, long index, bool hide);
    // Shows each sprite on the bone model's bone of that name.
    virtual void changeMakeUps(const MakeUps& makeUps, float scale);
    void changeSkinWithScale(const std::string& boneName, engine::Node* display, float scale);

    // A picture redrawn at a scale, and the same as a bone's display. Null if it does not load.
    static engine::Sprite* getScaleSprite(const std::string& path, float scale);
    static engine::Sprite* getScaleSkin(const std::string& path, float scale);

protected:
    explicit DressLayer(std::string layoutPrefix) : layoutPrefix_(std::move(layoutPrefix)) {}

    engine::Skeleton* getDressModel() const { return dressModel_; }
    void setDressModel(engine::Skeleton* model) { dressModel_ = model; }
    void setBoneModel(engine::BoneModel* model) { boneModel_ = model; }
    // Takes the shared dress model, idling in the current girl's skin, into the content layer.
    void borrowDressModel(engine::Vec2 designPosition, float scale, int zOrder);
    // A slot that the dress model lacks is passed over.
    void setSlotVisible(std::string_view slotName, bool visible) const;

    const std::string& getCurrentCategory() const { return currentCategory_; }
    // Ticks the box alone among `categories`, and shows its items.
    void chooseCategory(engine::CheckBox& box, const std::vector<std::string>& categories);
    // Slides the boxes in, or out for a photo, when the grid goes at once.
    void setCategoriesShown(bool shown);

    // The table. Without one in the layout there is no grid, and these do nothing.
    void createTable(float gapBetweenItems);
    // Nudges the grid if it is open already.
    void openTable();
    void closeTable();

private:
    bool setUp();
    void playOwnAnimation(std::string_view suffix);
    void nudgeGrid();

    std::string layoutPrefix_;
    engine::Ref<engine::BoneModel> boneModel_;
    engine::Ref<engine::Skeleton> dressModel_;
    std::string currentCategory_;
    bool isGridShaking_ = false;
};
