/*
 * Checks reference counting: Ref owns, Weak only watches, and create() leaves a new object in the
 * release pool until that is drained. Live counts taken before and after show whether anything was
 * left behind.
 */
#include "engine/base/Object.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class Link : public Object {
public:
    bool init(bool succeeds = true) { return succeeds; }

    Ref<Link> next;
};

// Hands itself and its successor to the pool as it dies, as a node that tidies up may.
class Clinger : public Link {
public:
    ~Clinger() override {
        keepForFrame(this);
        keepForFrame(next);
    }
};

TEST(ObjectTest, ThePoolLetsGoOfWhatNothingElseHolds) {
    const Weak<Link> loose = create<Link>();
    Ref<Link> owner = create<Link>();
    const Weak<Link> held = owner;
    EXPECT_NE(loose, nullptr);
    drainReleasePool();
    EXPECT_EQ(loose, nullptr);
    // Only the owner is left, so the pool has given up its own hold.
    EXPECT_EQ(held->useCount(), 1);
    owner.reset();
    EXPECT_EQ(held, nullptr);
}

TEST(ObjectTest, AFailedInitGivesNullAndLeavesNothing) {
    const std::size_t before = Object::liveCount();
    EXPECT_EQ(create<Link>(false), nullptr);
    EXPECT_EQ(Object::liveCount(), before);
}

TEST(ObjectTest, ARefCanBeAssignedWhatOnlyItsOldObjectHolds) {
    Ref<Link> link = makeRef<Link>();
    link->next = makeRef<Link>();
    const Weak<Link> second = link->next;
    // Letting go of the old link destroys its next, so the assignment must take hold of the new
    // one first.
    link = link->next;
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(link.get(), second.get());
}

TEST(ObjectTest, DestructorsMayUseThePool) {
    const std::size_t before = Object::liveCount();
    create<Clinger>()->next = makeRef<Link>();
    // The pool grows while it is being drained, and must neither revive the dying object nor leak
    // its successor.
    drainReleasePool();
    EXPECT_EQ(Object::liveCount(), before);
}

}  // namespace
