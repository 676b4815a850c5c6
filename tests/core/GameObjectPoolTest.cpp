// The scene-object pool and the effect creator over node templates in a scratch asset root.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/EffectCreator.h"
#include "core/GameObjectPool.h"
#include "core/PoolNotFoundError.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/scene/GameObject.h"
#include "testing/CoreFixture.h"

namespace {

namespace fs = std::filesystem;
using platform::GameObject;
using platform::Log;
using platform::LogLevel;
using platform::Vector3;
using platform::WeakRef;

// Pool keys are asset paths without an extension, relative to the asset root; SetUp writes the
// templates at these paths plus .json.
const std::string kHit = "Prefab/Effect/Hit";
const std::string kBuff = "Prefab/Effect/Buff";
// SetUp writes no template for this one.
const std::string kMissing = "Prefab/Effect/Missing";

// Sets up a pool node, two templates on disk and a Cell to parent instances to. The pool is
// reached through static calls, so the component added in SetUp is what the tests' Get and Put
// work on.
class GameObjectPoolTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        _savedRoot = platform::Paths::AssetRoot();
        _root = fs::temp_directory_path() /
                ("kelvaro-pool-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(_root / "Prefab/Effect");
        // The scale of 2 differs from the scale of one that placement gives, so a Get that left
        // the template's scale alone would be noticed.
        std::ofstream(_root / (kHit + ".json")) << R"({"name": "Hit", "scale": [2, 2, 2],
                                                      "children": [{"name": "Spark"}]})";
        std::ofstream(_root / (kBuff + ".json")) << R"({"name": "Buff"})";
        platform::Paths::SetAssetRoot(_root);
        _poolNode = GameObject::Create("GameObjectPool");
        _poolNode->AddComponent<GameObjectPool>();
        _cell = GameObject::Create("Cell");
        // Away from the origin, so that local and world positions under the Cell differ.
        _cell->GetTransform().SetPosition({10, 20, 0});
    }
    void TearDown() override {
        CoreTest::TearDown();
        platform::Paths::SetAssetRoot(_savedRoot);
        fs::remove_all(_root);
    }

    // Looks at the direct parent only; a deeper descendant of the root does not count.
    static bool UnderRoot(GameObject* go) {
        return go->GetTransform().Parent() == GameObjectPool::Root();
    }

    fs::path _root;
    fs::path _savedRoot;
    GameObject* _poolNode = nullptr;
    GameObject* _cell = nullptr;
};

TEST_F(GameObjectPoolTest, TheRootIsThePoolNodeAndStaysInactive) {
    ASSERT_EQ(GameObjectPool::Root(), &_poolNode->GetTransform());
    EXPECT_FALSE(_poolNode->ActiveSelf());
}

TEST_F(GameObjectPoolTest, AnInstancePutBackIsHandedOutAgainActiveAndPlaced) {
    // The first Get of a path also creates its pool.
    GameObject* a = GameObjectPool::Get(kHit, &_cell->GetTransform());
    GameObject* b = GameObjectPool::Get(kHit, nullptr);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    // Placed by UIHelper::SetParent: under the parent at local zero, scale one.
    EXPECT_EQ(a->GetTransform().Parent(), &_cell->GetTransform());
    EXPECT_EQ(a->GetTransform().LocalPosition(), Vector3::Zero());
    EXPECT_EQ(a->GetTransform().LocalScale(), Vector3::One());
    EXPECT_TRUE(a->ActiveInHierarchy());

    a->GetTransform().SetLocalPosition({1, 2, 3});
    // With the Cell unscaled and unrotated at (10, 20, 0), local (1, 2, 3) is (11, 22, 3) in the
    // world; Put must keep that value while the parent changes.
    const Vector3 world = a->GetTransform().Position();
    GameObjectPool::Put(kHit, a);
    // Put keeps the world placement and hides the instance under the root.
    EXPECT_TRUE(UnderRoot(a));
    EXPECT_EQ(a->GetTransform().Position(), world);
    EXPECT_FALSE(a->ActiveSelf());

    const GameObjectPool::PoolInfo* pool = GameObjectPool::FindPool(kHit);
    ASSERT_NE(pool, nullptr);
    // RefCount is the number handed out and not returned, Count the number lying idle: two Gets
    // and one Put leave 1 and 1.
    EXPECT_EQ(pool->RefCount(), 1);
    EXPECT_EQ(pool->Count(), 1);

    GameObject* again = GameObjectPool::Get(kHit, &_cell->GetTransform());
    EXPECT_EQ(again, a);
    EXPECT_TRUE(again->ActiveInHierarchy());
    EXPECT_EQ(again->GetTransform().LocalPosition(), Vector3::Zero());
    // Read through the pointer found before the Get, which therefore has to stay valid while
    // instances move in and out.
    EXPECT_EQ(pool->RefCount(), 2);
    EXPECT_EQ(pool->Count(), 0);

    std::string info;
    GameObjectPool::BuildProfilerInfo(info);
    EXPECT_EQ(info, kHit + "   RefCount:2 PoolCount:0\n");
}

TEST_F(GameObjectPoolTest, AMissingTemplateLogsEachTimeAndMakesNoPool) {
    Log::Capture log;
    EXPECT_EQ(GameObjectPool::Get(kMissing, nullptr), nullptr);
    // The failure is not remembered, so the second call tries again and logs again.
    EXPECT_EQ(GameObjectPool::Get(kMissing, nullptr), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "get go error: " + kMissing));
    EXPECT_EQ(GameObjectPool::FindPool(kMissing), nullptr);
    // Get reports an unknown path with null and a log line, while ClearPool raises; the message is
    // compared with its leading space.
    try {
        GameObjectPool::ClearPool(kMissing);
        FAIL() << "ClearPool of a path without a pool must raise";
    } catch (const PoolNotFoundError& e) {
        EXPECT_EQ(std::string(e.what()), " Not Found Pool :" + kMissing);
    }
}

TEST_F(GameObjectPoolTest, AnInstanceKeptForGoodIsNotCountedOutWhenItsPoolIsCleared) {
    GameObject* kept = GameObjectPool::Get(kHit, nullptr);
    GameObject* out = GameObjectPool::Get(kHit, nullptr);
    // Keep lowers the count from 2 to 1 without taking an instance back, so the pool no longer
    // expects that one to return.
    GameObjectPool::Keep(kHit);
    EXPECT_EQ(GameObjectPool::FindPool(kHit)->RefCount(), 1);
    Log::Capture log;
    EXPECT_TRUE(GameObjectPool::ClearPool(kHit));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "清除Pool: " + kHit + " 还没 1 个引用没有回收"))
        << "the other one is still counted";
    EXPECT_TRUE(kept->ActiveInHierarchy());
    EXPECT_TRUE(out->ActiveInHierarchy());
    GameObjectPool::Keep(kHit);  // no pool: nothing happens
}

TEST_F(GameObjectPoolTest, ClearingAPoolWithAnInstanceOutWarnsAndLeavesItToItsUser) {
    GameObject* root = GameObjectPool::Get(kHit, nullptr);
    Log::Capture log;
    // Instances still out do not stop the clearing; it warns with their number and returns true.
    EXPECT_TRUE(GameObjectPool::ClearPool(kHit));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "清除Pool: " + kHit + " 还没 1 个引用没有回收"));
    EXPECT_EQ(GameObjectPool::FindPool(kHit), nullptr);
    // Destruction may wait for the end of a frame, so a frame is stepped before looking. The weak
    // reference tells whether the object survived without touching a pointer that could dangle.
    WeakRef<GameObject> kept(root);
    StepFrames(1);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(root->ActiveInHierarchy());

    // Handing it back now finds no pool: parked, hidden, not reused.
    log.Clear();
    // Put only warns where ClearPool raises for the same missing pool.
    GameObjectPool::Put(kHit, root);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, " Not Found Pool :" + kHit));
    EXPECT_TRUE(UnderRoot(root));
    EXPECT_FALSE(root->ActiveInHierarchy());
    // This Get builds a new pool from the template; the parked instance is not part of it.
    EXPECT_NE(GameObjectPool::Get(kHit, nullptr), root);
}

TEST_F(GameObjectPoolTest, ClearingDestroysTheIdleInstancesAndCheckClearPoolSkipsPoolsInUse) {
    GameObject* idle = GameObjectPool::Get(kHit, nullptr);
    GameObjectPool::Put(kHit, idle);
    GameObject* out = GameObjectPool::Get(kBuff, nullptr);
    WeakRef<GameObject> idleRef(idle);

    Log::Capture log;
    // Nothing of kHit is out, so its pool goes along with the idle instance; one kBuff is out, so
    // that pool stays.
    GameObjectPool::CheckClearPool();
    StepFrames(1);
    EXPECT_FALSE(idleRef);
    EXPECT_EQ(GameObjectPool::FindPool(kHit), nullptr);
    ASSERT_NE(GameObjectPool::FindPool(kBuff), nullptr);
    // With no instance out, clearing has nothing to warn about.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_NE(out, nullptr);
}

TEST_F(GameObjectPoolTest, GetAsyncMakesAPoolFromItsFirstInstance) {
    GameObject* first = nullptr;
    GameObjectPool::GetAsync(
        kHit, [&](GameObject* go) { first = go; }, &_cell->GetTransform());
    // No frame has been stepped: the callback has already run when GetAsync returns.
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetTransform().Parent(), &_cell->GetTransform());
    const GameObjectPool::PoolInfo* pool = GameObjectPool::FindPool(kHit);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->RefCount(), 0);  // the first instance is not counted out

    // The pool copies from the live first instance, so a change its user makes to it carries over
    // into later copies.
    first->SetName("Changed");
    GameObject* copy = GameObjectPool::Get(kHit, nullptr);
    EXPECT_EQ(copy->Name(), "Changed");  // copied from that instance, not the template
    EXPECT_EQ(pool->RefCount(), 1);

    bool called = false;
    GameObjectPool::GetAsync(
        kMissing, [&](GameObject*) { called = true; }, nullptr);
    // On a missing template the callback is not called at all, not even with null.
    EXPECT_FALSE(called);
}

TEST_F(GameObjectPoolTest, EffectsShowOncePerPathAndReturnToTheirPool) {
    auto* creator = _cell->AddComponent<EffectCreator>();
    creator->Show(kHit, 0);
    creator->Show(kHit, 0);
    ASSERT_EQ(creator->UsingEffects().Size(), 1u);
    GameObject* shown = creator->UsingEffects().Find(kHit)->Get();
    EXPECT_EQ(shown->GetTransform().Parent(), &_cell->GetTransform());
    // The second Show took no further instance; one that did would give 2 here.
    EXPECT_EQ(GameObjectPool::FindPool(kHit)->RefCount(), 1);

    creator->Hide(kBuff);  // never shown: nothing
    creator->Show(kBuff, 0);
    {
        Log::Capture log;
        creator->Show(kMissing, 0);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "get go error: " + kMissing));
    }
    // The missing effect leaves no entry behind, so only kHit and kBuff are counted.
    EXPECT_EQ(creator->UsingEffects().Size(), 2u);

    creator->Clear();
    EXPECT_EQ(creator->UsingEffects().Size(), 0u);
    EXPECT_EQ(GameObjectPool::FindPool(kHit)->Count(), 1);
    EXPECT_EQ(GameObjectPool::FindPool(kBuff)->Count(), 1);
    creator->Show(kHit, 0);
    // The same object comes back, so Clear returned it to the pool and did not destroy it.
    EXPECT_EQ(creator->UsingEffects().Find(kHit)->Get(), shown);
}

TEST_F(GameObjectPoolTest, AnEarlierHideTimerNeverHidesALaterShowing) {
    auto* creator = _cell->AddComponent<EffectCreator>();
    // A quarter is exact in binary, so the frame times add up without rounding and a timer due at
    // 3.5 s is reached at frame 14.
    const float dt = 0.25f;
    auto shown = [&] { return creator->UsingEffects().Contains(kHit); };
    creator->Show(kHit, 2.0f);
    StepFrames(4, dt);  // 1 s
    creator->Hide(kHit);
    StepFrames(2, dt);  // 1.5 s
    // Due at 1.5 + 2 = 3.5 s. The timer from the first Show was due at 2 s and must not hide this
    // one.
    creator->Show(kHit, 2.0f);
    StepFrames(4, dt);  // 2.5 s: the first timer would have fired at 2 s
    EXPECT_TRUE(shown());
    StepFrames(4, dt);  // 3.5 s: the second showing's own timer
    EXPECT_FALSE(shown());

    // Clear removes the timers too, and a creator destroyed with one pending is not called.
    creator->Show(kHit, 1.0f);
    creator->Clear();
    creator->Show(kBuff, 1.0f);
    // The creator goes with its node, so neither pointer may be used from here on; shown() would
    // read through one of them.
    GameObject::DestroyImmediate(_cell);
    // 8 frames of 0.25 s are 2 s, past the 1 s the last timer asked for.
    StepFrames(8, dt);
    EXPECT_EQ(Observable::LiveTimerCount(), 0);
}

}  // namespace
