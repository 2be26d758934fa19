#include "Classes/depends/component/gridview/IAPRewardAdapter.h"

#include "Classes/depends/component/gridview/GridView.h"
#include "Classes/depends/component/gridview/ItemLockTag.h"
#include "Classes/unlock/IRCManager.h"
#include "engine/ui/BitmapText.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class IAPRewardAdapterTest : public EngineFixture {
protected:
    IAPRewardAdapterTest() {
        writePicture("mark.png", 30, 30);
        writePicture("ui/public/lock_star_digit.png", 140, 18);
        writeFile("items.csv",
                  "id,mode,sort,type,coin\r\n"
                  "101,3,hat,3,0\r\n102,3,hat,1,0\r\n103,3,hat,2,-30\r\n104,3,hat,2,5\r\n");
        ledger->initConfig("items.csv");
        adapter = IAPRewardAdapter::createWithFiles(grid, "mark.png", "mark.png", "mark.png");
        for (int count = 0; count < 4; ++count) {
            hats.emplace_back(create<ColorLayer>(kWhite, Size(100, 100)));
        }
        adapter->setData(hats, "hat");
    }

    // One letter a hat: v for a video badge, c for a coin badge.
    std::string badges() const {
        std::string marks;
        for (const Node* hat : hats) {
            for (const Node* child : hat->getChildren()) {
                marks += child->getTag() == ItemLockTag::kVideo ? "v" : "";
                marks += child->getTag() == ItemLockTag::kCoin ? "c" : "";
            }
            marks += ",";
        }
        return marks;
    }
    bool isFramed(int position) const {
        return hats[position - 1]->getChildByTag(ItemLockTag::kSelection)->isVisible();
    }

    IRCManager* ledger = IRCManager::getInstance();
    GridView* grid = add<GridView>(Size(100, 400));
    IAPRewardAdapter* adapter = nullptr;
    Adapter::Items hats;
};

TEST_F(IAPRewardAdapterTest, BadgesFollowTheLedger) {
    grid->refresh();
    EXPECT_EQ(badges(), ",v,c,,");
    EXPECT_EQ(hats[2]->findByName<BitmapText>("price")->getString(), "30");
    ledger->purchase("hat", 3);
    grid->refresh();
    EXPECT_EQ(badges(), ",v,,,");
}

TEST_F(IAPRewardAdapterTest, AnIconShownAgainLosesTheBadgeOfAnOpenedLock) {
    adapter->setData({}, "shoes");
    ledger->purchase("hat", 2);
    ledger->purchase("hat", 3);
    adapter->setData(hats, "hat");
    EXPECT_EQ(badges(), ",,,,");
}

TEST_F(IAPRewardAdapterTest, EachCategoryRemembersItsChoice) {
    adapter->setChoose(3);
    adapter->setData(hats, "shoes");
    adapter->defaultChoose();
    EXPECT_TRUE(isFramed(1) && !isFramed(3));
    adapter->setData(hats, "hat");
    adapter->defaultChoose();
    EXPECT_TRUE(isFramed(3) && !isFramed(1));
}

}  // namespace
