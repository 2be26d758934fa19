// The game after start-up, with its built assets and a scripted Java host, but with an empty scene
// in place of the splash: for trying one screen or pop-up on its own.
#pragma once

#include "Classes/PartyDayApp.h"
#include "Classes/unlock/IRCManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ScriptedHost.h"

#include <algorithm>

class GameFixture : public EngineFixture {
protected:
    explicit GameFixture(int width = 640, int height = 960)
        : EngineFixture(
              {.assetRoot = ScriptedHost::builtAssets(), .width = width, .height = height}) {
        static PartyDayApp app;
        host.registerServices();
        host.setStorageFolder(folder());
        running().launch(app);
        engine::director().replaceScene(engine::create<engine::Scene>());
        step();
        host.forgetCalls();
    }

    template <class T = engine::Node>
    T* find(std::string_view name) const {
        return scene()->findByName<T>(name);
    }
    bool isShown(std::string_view name) const {
        return find(name) != nullptr && find(name)->isVisibleInTree();
    }
    void tapOn(std::string_view name) {
        ASSERT_TRUE(isShown(name)) << name;
        tap(find(name));
    }

    // From a play area's last page into the preview, and back.
    void previewAndBack() {
        constexpr float kSlideSeconds = 2;
        tapOn("btn_done");
        run(kSlideSeconds);
        tapOn("btn_pre");
        run(kSlideSeconds);
    }

    // Lets Java answer, and the game react, until neither has more to say.
    void hearFromJava() {
        constexpr int kRounds = 5;
        for (int round = 0; round < kRounds; ++round) {
            host.settle();
            step();
        }
    }
    long countCalls(const std::string& method, const std::string& argument) {
        return std::ranges::count_if(host.calls(), [&](const ScriptedHost::Call& call) {
            return call.size() > 1 && call[0] == method && call[1] == argument;
        });
    }
    static int coins() { return IRCManager::getInstance()->getTotalVGC(); }

    ScriptedHost& host = ScriptedHost::get();
};
