/*
 * Checks how a pool keyed by type creates, queues and hands out objects again. Pooled counts its
 * hook calls per object and also logs them to one shared list, so a test can check both how often
 * a hook ran and in what order across objects. A test gets objects, gives them back with Retrieve,
 * then compares identities, queue counts or the profiler text. The shared list outlives each test,
 * so the fixture empties it during set-up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/BaseComp.h"
#include "core/BaseContainer.h"
#include "core/ObjectPool.h"
#include "platform/base/InvalidCastError.h"
#include "platform/base/TypeFactory.h"
#include "testing/CoreFixture.h"

namespace {

std::vector<std::string> gHooks;

class Pooled : public BaseComp {
public:
    int reuses = 0;
    int retrieves = 0;
    // A copy, so the arguments can still be inspected after the hook has returned.
    PoolArgs lastArgs;
    void OnReusing(const PoolArgs& args) override {
        ++reuses;
        lastArgs = args;
        gHooks.push_back("reusing");
    }
    void OnRetrieve() override {
        ++retrieves;
        gHooks.push_back("retrieve");
    }
};

// Inherits the hooks but is a distinct type, so its objects get a queue of their own, apart from
// Pooled's.
class OtherPooled : public Pooled {};

// Has no pool base class and is not registered, which makes it the failing case for a run-time
// type request.
class NotPooled {};

class ObjectPoolTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        gHooks.clear();
    }
};

TEST_F(ObjectPoolTest, GetCreatesAndPassesArgumentsWhenNothingIsQueued) {
    auto a = ObjectPool::Get<Pooled>({std::any(7), std::any(std::string("x"))});
    ASSERT_NE(a, nullptr);
    // The reuse hook also runs on a newly created object, so the count is 1 after the first Get.
    EXPECT_EQ(a->reuses, 1);
    ASSERT_EQ(a->lastArgs.size(), 2u);
    EXPECT_EQ(std::any_cast<int>(a->lastArgs[0]), 7);
    EXPECT_EQ(ObjectPool::QueuedCount(typeid(Pooled)), 0u);  // Get never makes a queue
}

TEST_F(ObjectPoolTest, RetrievedObjectsComeBackOldestFirstAfterBothHooks) {
    auto a = ObjectPool::Get<Pooled>();
    auto b = ObjectPool::Get<Pooled>();
    // Drops the two "reusing" entries left by the Gets, so that front() below is the first
    // Retrieve.
    gHooks.clear();
    ObjectPool::Retrieve<Pooled>(a);
    ObjectPool::Retrieve<Pooled>(b);
    ObjectPool::Retrieve<Pooled>(a);  // already queued: not queued twice
    EXPECT_EQ(ObjectPool::QueuedCount(typeid(Pooled)), 2u);
    auto first = ObjectPool::Get<Pooled>();
    auto second = ObjectPool::Get<Pooled>();
    EXPECT_EQ(first, a);
    EXPECT_EQ(second, b);
    EXPECT_EQ(gHooks.front(), "retrieve");
    EXPECT_EQ(gHooks.back(), "reusing");
    // One call when it was created and one when it came back out of the queue.
    EXPECT_EQ(a->reuses, 2);
    ObjectPool::Retrieve<Pooled>(std::shared_ptr<Pooled>());  // null: ignored
}

TEST_F(ObjectPoolTest, ObjectsFiledUnderAnotherTypeGetTheHookButAreNotHandedOutAgain) {
    auto a = ObjectPool::Get<Pooled>();
    std::weak_ptr<Pooled> watch = a;
    auto keeper = a;  // another holder, as the item pool keeps its items
    // The template argument picks the queue, not the object's own type, so this files a Pooled
    // under BaseComp.
    ObjectPool::Retrieve<BaseComp>(a);
    a.reset();
    EXPECT_EQ(keeper->retrieves, 1);
    EXPECT_NE(ObjectPool::Get<Pooled>(), keeper);
    std::string info;
    ObjectPool::GetBuildProfilerInfo(info);
    // The BaseComp entry exists but holds nothing, and the Get above added no line for Pooled.
    EXPECT_EQ(info, " BaseComp   queue:0\n");
    keeper.reset();
    EXPECT_TRUE(watch.expired());  // the last holder frees it; the pool kept nothing
}

TEST_F(ObjectPoolTest, RunTimeTypesComeFromTheRegistryOrRaiseInvalidCast) {
    platform::TypeFactory<ObjectPoolItem>::Register<Pooled>("Pooled");
    auto made = ObjectPool::Get(typeid(Pooled), {std::any(1)});
    EXPECT_NE(dynamic_cast<Pooled*>(made.get()), nullptr);
    EXPECT_THROW(ObjectPool::Get(typeid(NotPooled)), platform::InvalidCastError);
}

TEST_F(ObjectPoolTest, ResetCountHandsBackFromTheEndAndRefreshesEveryIndex) {
    std::vector<std::shared_ptr<Pooled>> list;
    ObjectPool::ResetCount(list, 5);
    ASSERT_EQ(list.size(), 5u);
    // Raw pointers record identity without adding owners.
    std::vector<Pooled*> items;
    for (auto& p : list) items.push_back(p.get());
    ObjectPool::ResetCount(list, 2);
    ASSERT_EQ(list.size(), 2u);
    // Handed back at indices 4, 3, 2 in that order: the queue gives them back so.
    EXPECT_EQ(ObjectPool::Get<Pooled>().get(), items[4]);
    EXPECT_EQ(ObjectPool::Get<Pooled>().get(), items[3]);
    EXPECT_EQ(ObjectPool::Get<Pooled>().get(), items[2]);

    std::vector<int> refreshed;
    ObjectPool::ResetCount<Pooled>(list, 4, [&](const std::shared_ptr<Pooled>&, int i) {
        refreshed.push_back(i);
    });
    EXPECT_EQ(list.size(), 4u);
    // The callback runs for the two entries that were kept as well as for the two that were added.
    EXPECT_EQ(refreshed, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(ObjectPoolTest, ClareDropsAQueueWithoutHooksAndProfilerListsQueuesInOrder) {
    ObjectPool::Retrieve<OtherPooled>(ObjectPool::Get<OtherPooled>());
    ObjectPool::Retrieve<Pooled>(ObjectPool::Get<Pooled>());
    // This Get takes out the object queued just before, so Pooled's queue stays at 1 instead of
    // growing to 2.
    ObjectPool::Retrieve<Pooled>(ObjectPool::Get<Pooled>());
    std::string info;
    ObjectPool::GetBuildProfilerInfo(info);
    EXPECT_EQ(info, " OtherPooled   queue:1\n Pooled   queue:1\n");
    gHooks.clear();
    ObjectPool::Clare<OtherPooled>();
    EXPECT_TRUE(gHooks.empty());
    info.clear();
    ObjectPool::GetBuildProfilerInfo(info);
    EXPECT_EQ(info, " Pooled   queue:1\n");
}

}  // namespace
