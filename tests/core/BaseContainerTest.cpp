/*
 * Pins how BaseContainer adds, finds, walks and removes its child components. Box opens the
 * protected operations to the tests, and Child counts its OnRetrieve calls so that a removal can
 * be observed. Lookups and walks also accept derived classes, while removal by type wants the
 * exact class.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/BaseContainer.h"
#include "core/ObjectPool.h"
#include "platform/base/InvalidCastError.h"
#include "platform/base/TypeFactory.h"
#include "testing/CoreFixture.h"

namespace {

class Child : public BaseComp {
public:
    int retrieves = 0;
    void OnRetrieve() override { ++retrieves; }
};
class SubChild : public Child {};
class Sibling : public BaseComp {};
// A pool item that is not a BaseComp. The factory can create it once registered, so its refusal
// comes from its type and not from a missing registration.
class PooledNotComp : public ObjectPoolItem {
public:
    void OnReusing(const PoolArgs&) override {}
    void OnRetrieve() override {}
};

// Exposes the operations the container keeps for its subclasses.
class Box : public BaseContainer {
public:
    using BaseContainer::AddComp;
    using BaseContainer::ClearComps;
    using BaseContainer::ForComps;
};

class BaseContainerTest : public CoreTest {};

TEST_F(BaseContainerTest, IndexLookupsAreTypedAndBounded) {
    Box box;
    EXPECT_EQ(box.GetCompByIndex<Child>(0), nullptr);  // no list yet
    box.AddComp<Child>();
    box.AddComp<Sibling>();
    EXPECT_NE(box.GetCompByIndex<Child>(0), nullptr);
    EXPECT_NE(box.GetCompByIndex<BaseComp>(1), nullptr);
    EXPECT_EQ(box.GetCompByIndex<Child>(1), nullptr);  // another type
    EXPECT_EQ(box.GetCompByIndex<Child>(2), nullptr);  // index equal to the count
}

TEST_F(BaseContainerTest, RemoveCompOfTypeMatchesTheExactClassAndOnlyTheFirst) {
    Box box;
    auto sub = box.AddComp<SubChild>();
    auto first = box.AddComp<Child>();
    auto second = box.AddComp<Child>();
    // The SubChild at index 0 is passed over and the first Child goes. The second Child then moves
    // from index 2 to index 1.
    box.RemoveComp<Child>();
    ASSERT_EQ(box.CompCount(), 2u);
    EXPECT_EQ(box.GetCompByIndex<Child>(0), sub.get());
    EXPECT_EQ(box.GetCompByIndex<Child>(1), second.get());
    EXPECT_EQ(first->retrieves, 1);
    box.RemoveComp(first.get());  // no longer in the list: nothing
    EXPECT_EQ(first->retrieves, 1);
}

TEST_F(BaseContainerTest, ClearedChildrenAreNotHandedOutAgainByTheirOwnClass) {
    Box box;
    auto child = box.AddComp<Child>();
    box.ClearComps();
    EXPECT_EQ(box.CompCount(), 0u);
    EXPECT_EQ(child->retrieves, 1);
    EXPECT_NE(ObjectPool::Get<Child>(), child);
    box.ClearComps();  // an empty list: nothing
}

TEST_F(BaseContainerTest, ForCompsVisitsMatchingChildrenIncludingOnesAddedDuringTheWalk) {
    Box box;
    box.AddComp<Child>();
    box.AddComp<Sibling>();
    box.AddComp<SubChild>();
    int visits = 0;
    box.ForComps<Child>([&](Child*) {
        // Adding only on the first visit keeps the walk finite, since added children are visited
        // too. The three visits are the Child, the SubChild and the new Child, with the Sibling
        // skipped.
        if (++visits == 1) box.AddComp<Child>();
    });
    EXPECT_EQ(visits, 3);
}

TEST_F(BaseContainerTest, AddCompByRunTimeTypeRefusesWhatIsNotABaseComp) {
    platform::TypeFactory<ObjectPoolItem>::Register<Child>("Child");
    platform::TypeFactory<ObjectPoolItem>::Register<PooledNotComp>("PooledNotComp");
    Box box;
    EXPECT_NE(dynamic_cast<Child*>(box.AddComp(typeid(Child)).get()), nullptr);
    EXPECT_THROW(box.AddComp(typeid(PooledNotComp)), platform::InvalidCastError);
    EXPECT_THROW(box.AddComp(typeid(int)), platform::InvalidCastError);
    // Only the accepted Child is in the list, so a refused type leaves nothing behind.
    EXPECT_EQ(box.CompCount(), 1u);
}

}  // namespace
