// The headless engine with the scripted Java host beside it. No service is registered at first.
#pragma once

#include "tests/support/EngineFixture.h"
#include "tests/support/ScriptedHost.h"

class HostFixture : public EngineFixture {
protected:
    using Calls = std::vector<ScriptedHost::Call>;

    HostFixture() {
        host.setStorageFolder(folder() + "home");
        host.setAssetFolder(folder());
    }

    // Lets Java's results arrive, and the game act on them.
    void deliver() {
        host.settle();
        step(2);
    }

    // What Java is asked while `request` runs.
    Calls callsOf(const std::function<void()>& request) {
        host.forgetCalls();
        request();
        return host.calls();
    }

    ScriptedHost& host = ScriptedHost::get();
};
