/*
 * Checks when two delegates compare equal and what happens when one is called, for methods, free
 * functions, lambdas and null. The effect of a call is read from a counter that the target
 * changes, which shows that the bound object itself was reached.
 */
#include "platform/base/Delegate.h"

#include <gtest/gtest.h>

namespace {

struct Counter {
    int hits = 0;
    void Hit() { ++hits; }
    void Other() { hits += 100; }
    int Add(int a) const { return hits + a; }
};

int gFree = 0;
void FreeHit() { ++gFree; }
void FreeOther() {}

using platform::Delegate;

TEST(DelegateTest, MethodBindsAreEqualBySameMethodAndObject) {
    Counter a;
    Counter b;
    auto aHit = Delegate<>::Bind<&Counter::Hit>(&a);
    EXPECT_EQ(aHit, Delegate<>::Bind<&Counter::Hit>(&a));
    EXPECT_FALSE(aHit == Delegate<>::Bind<&Counter::Hit>(&b));
    EXPECT_FALSE(aHit == Delegate<>::Bind<&Counter::Other>(&a));
    aHit();
    EXPECT_EQ(a.hits, 1);
    EXPECT_EQ(aHit.Target(), &a);
}

TEST(DelegateTest, FreeFunctionsAreEqualByFunction) {
    // The counter is global, so it is reset here and the 1 below holds even when the test is
    // repeated in one process.
    gFree = 0;
    auto f = Delegate<>::Bind<&FreeHit>();
    EXPECT_EQ(f, Delegate<>::Bind<&FreeHit>());
    EXPECT_FALSE(f == Delegate<>::Bind<&FreeOther>());
    f();
    EXPECT_EQ(gFree, 1);
}

TEST(DelegateTest, LambdaEqualsOnlyItsCopies) {
    int calls = 0;
    Delegate<> a([&calls] { ++calls; });
    Delegate<> copy = a;
    // The same source text still makes another closure, so this one differs from `a` although both
    // capture the same counter.
    Delegate<> sameText([&calls] { ++calls; });
    EXPECT_EQ(a, copy);
    EXPECT_FALSE(a == sameText);
    copy();
    EXPECT_EQ(calls, 1);
}

TEST(DelegateTest, NullDelegates) {
    Delegate<> empty;
    EXPECT_FALSE(static_cast<bool>(empty));
    EXPECT_EQ(empty, Delegate<>(nullptr));
    EXPECT_TRUE(empty == nullptr);
    EXPECT_THROW(empty(), std::bad_function_call);
}

TEST(DelegateTest, ArgumentsAndReturnValues) {
    Counter c;
    c.hits = 5;
    auto add = Delegate<int(int)>::Bind<&Counter::Add>(&c);
    // 5 hits plus the argument 3 give 8.
    EXPECT_EQ(add(3), 8);
    Delegate<bool(const std::string&)> isEmpty([](const std::string& s) { return s.empty(); });
    EXPECT_TRUE(isEmpty(""));
    EXPECT_FALSE(isEmpty("x"));
    int seen = 0;
    Delegate<int> take([&seen](int v) { seen = v; });
    take(42);
    EXPECT_EQ(seen, 42);
}

}  // namespace
