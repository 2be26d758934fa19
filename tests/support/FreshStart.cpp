#include "tests/support/FreshStart.h"

#include "engine/animation/BoneModel.h"

#include <utility>
#include <vector>

namespace {

std::vector<std::function<void()>>& resetsBeforeEachTest() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

void FreshStart::alsoBeforeEachTest(std::function<void()> reset) {
    resetsBeforeEachTest().push_back(std::move(reset));
}

void FreshStart::OnTestStart(const testing::TestInfo& /*test*/) {
    for (const std::function<void()>& reset : resetsBeforeEachTest()) {
        reset();
    }
    // Files of the same name differ from one test to the next.
    engine::boneModelFiles().clear();
}
