// The room, last of the play areas. The child picks a place, a carpet, a cake, a friend and a
// light, drags the girl and her friend about, and photographs the party with the button bar.
#pragma once

#include "Classes/depends/module/common/ItemLocks.h"
#include "Classes/depends/module/common/PlayArea.h"
#include "Classes/depends/module/dressup/DressLayer.h"
#include "engine/input/Listener.h"

#include <map>
#include <string>

class PhotoScene : public DressLayer, public PlayArea {
public:
    static engine::Scene* createScene();
    static PhotoScene* create();

    PhotoScene();
    ~PhotoScene() override;
    bool init();

    bool onBackKeyDown() override;
    void onCheckBoxClick(engine::CheckBox* sender, engine::CheckBoxEvent type) override;

    void initModel() override;
    // She comes to the party in the clothes and the face that she already wears.
    void replaceModel() override {}
    void initGridAndAdapter() override;
    void showGrid() override { openTable(); }
    void hideGrid() override { closeTable(); }
    void itemClick(GridView* grid, long position) override;
    std::string getDressRootPath() const override { return "content/photo"; }

    void onRewardAdsStateChanged() override { itemLocks_.refresh(); }

    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    void initContent();
    void initUi();
    void uiClick(engine::Widget* sender, engine::WidgetTouch type);
    void onVideoUnlocked(const std::string& sort, long position) override;

    std::string picturePath(const std::string& category, long position) const;
    // Starts with the category's first item, and is named after the category with "room_".
    engine::Sprite* createRoomSprite(const std::string& category);
    // Loops an animation of the skeleton in `folder`, in front of the room.
    void addInFront(const std::string& folder, const std::string& animation, const char* name);

    void decorate(const std::string& category, long position);
    void showLight(long position);
    void showFriendOnBox(long position) const;
    void celebrate(const std::string& category) const;

    ItemLocks itemLocks_;
    FirstPicks firstPicks_{*this};
    // By category. The light is a skeleton, and is not among them.
    std::map<std::string, engine::Ref<engine::Sprite>> roomSprites_;
    // The model outlives this screen, and must not be draggable on the next.
    engine::Subscription modelListener_;
};
