/*
 * Checks the core helpers that other code leans on: rotations and clamped arithmetic, references
 * that notice a dead target, callbacks tied to an owner, and signals. Counter serves as the
 * target, and its count tells which handlers ran.
 */
#include <limits>

#include "engine/core/Signal.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

TEST(Math, EulerAnglesApplyZThenXThenYInALeftHandedSpace) {
    EXPECT_THAT(FromEuler({90, 0, 0}) * kForward, NearVector(-kUp, 1e-5f));
    EXPECT_THAT(FromEuler({0, 90, 0}) * kForward, NearVector(kRight, 1e-5f));
    // Z turns right to up, X turns up to forward, and Y turns forward back to right. Another order
    // would end elsewhere.
    EXPECT_THAT(FromEuler({90, 90, 90}) * kRight, NearVector(kRight, 1e-5f));
    for (const Vec3 angles : {Vec3(20, -130, 45), Vec3(-89, 10, 0), Vec3(90, 30, 0)}) {
        EXPECT_THAT(ToEuler(FromEuler(angles)), NearVector(angles, 0.05f));
    }
    // Straight down is parallel to the up axis, where the usual cross product vanishes.
    EXPECT_THAT(LookRotation({0, -2, 0}) * kForward, NearVector(-kUp, 1e-5f));
}

TEST(Math, NothingOvershootsOrOverflows) {
    EXPECT_EQ(Lerp(2.0f, 4.0f, 7), 4);
    EXPECT_EQ(MoveToward(kZero, kUp, 3), kUp);
    EXPECT_EQ(TruncateToInt(1e20), std::numeric_limits<int>::max());
    EXPECT_EQ(TruncateToInt(std::nan("")), 0);
    EXPECT_EQ(SaturatingAdd(std::numeric_limits<int>::min(), -1), std::numeric_limits<int>::min());
    // Halves go to the even neighbour, so 2.5 falls and 3.5 rises.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
}

struct Counter : Object {
    void Up() { ++count; }
    void Down() { --count; }
    int count = 0;
};

TEST(Ref, TestsFalseAndThrowsOnceItsTargetIsGoneThoughAnotherTakesItsSlot) {
    auto first = std::make_unique<Counter>();
    const Ref<Counter> ref = *first;
    EXPECT_TRUE(ref);
    first.reset();
    // Made right after the first is gone, so it may take over its slot; the old reference must not
    // accept it.
    const Counter second;
    EXPECT_FALSE(ref);
    EXPECT_THROW(*ref, std::runtime_error);
}

TEST(Callback, IsEqualForTheSameMethodAndTargetAndEndsWithItsOwner) {
    auto a = std::make_unique<Counter>();
    Counter b;
    EXPECT_EQ(Bind(a.get(), &Counter::Up), Bind(a.get(), &Counter::Up));
    EXPECT_NE(Bind(a.get(), &Counter::Up), Bind(a.get(), &Counter::Down));
    EXPECT_NE(Bind(a.get(), &Counter::Up), Bind(&b, &Counter::Up));

    const Action action = Bind(a.get(), [&] { b.Up(); });
    action();
    a.reset();
    // The owner is gone, so the call does nothing and the count stays at 1.
    action();
    EXPECT_EQ(b.count, 1);
}

TEST(Signal, MayBeChangedOrDestroyedWhileItFiresAndOutlivesAThrowingHandler) {
    ErrorTrap errors;
    Counter counter;
    auto signal = std::make_unique<Signal<>>();
    *signal += [&] {
        *signal -= Bind(&counter, &Counter::Up);
        *signal += Bind(&counter, &Counter::Down);
    };
    *signal += Bind(&counter, &Counter::Up);
    (*signal)();
    // A handler removed during a firing still runs in it, and one added waits for the next: Up
    // ran, Down did not.
    EXPECT_EQ(counter.count, 1);
    (*signal)();
    // Down runs once, although the first handler has just added it again.
    EXPECT_EQ(counter.count, 0);

    *signal = [&] {
        // Destroys the signal from inside its own handler and then throws; the handler after it
        // must still run.
        signal.reset();
        throw std::runtime_error("broken");
    };
    *signal += Bind(&counter, &Counter::Up);
    (*signal)();
    EXPECT_EQ(counter.count, 1);
    EXPECT_THAT(errors.Take(), ElementsAre("broken"));
}

}  // namespace
