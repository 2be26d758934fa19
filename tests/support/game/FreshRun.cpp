// Every test of the game starts as a new run of the app would: the Java host as it started, and
// none of the singletons, hint flags or tools that earlier tests left behind.
#include "Classes/component/helper/RunStateForTests.h"
#include "Classes/depends/component/runtimetool/tool_core/ToolManager.h"
#include "tests/support/FreshStart.h"
#include "tests/support/ScriptedHost.h"

namespace {

void forgetTheLastRun() {
    // First, so that no Java thread is inside the game while it is forgotten.
    ScriptedHost::resetIfStarted();
    ToolManager::releaseManager();
    forgetRunForTests();
}

[[maybe_unused]] const bool added = (FreshStart::alsoBeforeEachTest(forgetTheLastRun), true);

}  // namespace
