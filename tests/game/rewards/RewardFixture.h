// The started game with a coin counter on stage, as every reward pop-up finds it on the map.
#pragma once

#include "Classes/ui/CoinLayer.h"
#include "Classes/ui/UiNames.h"
#include "engine/base/Clock.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Text.h"
#include "tests/support/GameFixture.h"

class RewardFixture : public GameFixture {
protected:
    // Long enough for a pop-up to open or close, and for coins to land.
    static constexpr float kSettle = 1.5F;

    RewardFixture() { showCounter(); }

    void showCounter() { scene()->addChild(CoinLayer::create(names::kCoinLayout)); }
    CoinLayer* counter() const { return find<CoinLayer>(names::kCoinLayer); }
    void leaveScene() {
        engine::director().replaceScene(engine::create<engine::Scene>());
        step(2);
    }

    std::string textOf(std::string_view name) const {
        const auto* label = find<engine::Text>(name);
        return label != nullptr ? label->getString() : "(no such label)";
    }
    long countShown(std::string_view name) const {
        const auto& children = scene()->getChildren();
        return std::count_if(children.begin(), children.end(),
                             [&](const auto& child) { return child->getName() == name; });
    }

    std::size_t lockedItems() const { return ledger.getAllUnpurchasedItems().size(); }
    void unlockEverything() const {
        for (CSVItem* item : ledger.getAllUnpurchasedItems()) {
            engine::settings().setBool(item->getKey(), true);
        }
    }

    IRCManager& ledger = *IRCManager::getInstance();
};
