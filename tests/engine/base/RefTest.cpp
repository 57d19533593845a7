/*
 * Counts destructions in an int owned by the test, so the result can still be read once the object
 * is gone, and checks pool draining and shared ownership against it.
 */
#include <gtest/gtest.h>

#include "engine/base/Ref.h"

namespace {

struct Counted : engine::Ref {
    explicit Counted(int& destroyed) : destroyed_(destroyed) {}
    ~Counted() override { ++destroyed_; }
    int& destroyed_;
};

TEST(RefTest, PoolDrainFreesUnownedAndKeepsRetained) {
    int destroyed = 0;
    auto* unowned = new Counted(destroyed);
    auto* kept = new Counted(destroyed);
    // A new object starts with one reference, which autorelease hands to the pool. The retain
    // lifts kept to two, so the drain leaves it one.
    unowned->autorelease();
    kept->autorelease();
    kept->retain();

    engine::AutoreleasePool::current().drain();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(kept->referenceCount(), 1u);
    kept->release();
    EXPECT_EQ(destroyed, 2);
}

TEST(RefTest, RefPtrSharesOwnership) {
    int destroyed = 0;
    auto* object = new Counted(destroyed);
    {
        engine::RefPtr<Counted> first(object);
        object->release();  // the RefPtr is now the only owner
        engine::RefPtr<Counted> second = first;
        EXPECT_EQ(object->referenceCount(), 2u);
        first.reset();
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_EQ(destroyed, 1);
}

}  // namespace
