/*
 * Runs the coin shop and the reward packages on small tables that the tests write themselves. Each
 * test loads its table into a singleton manager, asks what is open, spends or rewards something,
 * and asks again. The expected values thereby pin down how ranges, overlapping rows and references
 * between packages are read.
 */
#include "Classes/unlock/CoinManager.h"
#include "Classes/unlock/RewardManager.h"
#include "tests/support/EngineFixture.h"

namespace {

class ProductLedgersTest : public EngineFixture {};

TEST_F(ProductLedgersTest, CoinProductsAreBoughtAndCleared) {
    // Braces span from their first number to their last, so 7 is covered and the 99 between has no
    // effect. Number 5 is in both rows, and the earlier row's -20 counts.
    writeFile("coins.csv",
              "ImgName,Range,Value\rhat,\"{3,99,7}\",-20\rhat,\"[1,5,9]\",30\r,[2],1\r");
    CoinManager& shop = *CoinManager::getInstance();
    shop.initConfig("coins.csv");
    for (const auto& [number, value] :
         {std::pair{2, 0}, {3, -20}, {5, -20}, {7, -20}, {8, 0}, {9, 30}}) {
        EXPECT_EQ(shop.isFree("hat", number), value) << number;
    }

    shop.addCoin(25);
    EXPECT_FALSE(shop.purchase("hat", 9));
    EXPECT_FALSE(shop.purchase("hat", 8));
    EXPECT_FALSE(shop.purchase("shoe", 5));
    EXPECT_TRUE(shop.purchase("hat", 5));
    // 25 coins less 20 leave 5, so the three refused purchases took nothing.
    EXPECT_EQ(shop.getTotalCoin(), 5);
    EXPECT_EQ(shop.isFree("hat", 5), 0);

    shop.unPurchaseAll();
    EXPECT_EQ(shop.isFree("hat", 5), -20);
    EXPECT_EQ(shop.isFree("hat", 9), 30);
}

TEST_F(ProductLedgersTest, PackagesOpenEachOtherEvenInACircle) {
    // Packages are numbered from 1. The first one names packages 2 and 9: 2 leads back to 1, and 9
    // does not exist, which gives the single complaint below.
    writeFile("rewards.csv",
              "RewardId,ImgName,Range\r"
              "all,\"{2,9}\",\r"
              "hats,hat,\"{2,4}\"\r"
              "hats,{1},\r"
              "shoes,shoe,\"{1,1}\"\r");
    RewardManager& rewards = *RewardManager::getInstance();
    rewards.initReward("rewards.csv");
    EXPECT_FALSE(rewards.isRewarded("hat", 4));
    EXPECT_TRUE(rewards.isRewarded("hat", 5));
    EXPECT_EQ(rewards.findProductByName("shoe"), rewards.findProduct("shoes"));

    rewards.rewardByIndex(1);
    std::vector<std::string> opened;
    rewards.getAllRewardedId(&opened);
    EXPECT_EQ(opened, (std::vector<std::string>{"all", "hats"}));
    EXPECT_EQ(countLogged("invalid pkg index."), 1);
    EXPECT_TRUE(rewards.isRewarded("hat", 4));
    EXPECT_FALSE(rewards.isRewarded("shoe", 1));

    rewards.unRewardById("hats");
    EXPECT_FALSE(rewards.isPackageRewarded(2));
    rewards.initReward("missing.csv");
    EXPECT_EQ(rewards.findProduct("all"), nullptr);
}

}  // namespace
