/*
 * Records the hooks that behaviours receive and compares the exact sequence with the one expected.
 * Recorder writes each call into the global gEvents, which the fixture empties before each test
 * and the tests empty again to drop events they do not care about. Hooks are triggered by adding
 * components, switching nodes or components on and off, stepping frames and sending application
 * notices. Several tests set the fixed step to one second to keep FixedUpdate out of the lists.
 * The last two look at the order inside one activation of a subtree.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "testing/PlatformFixture.h"

namespace {

using namespace platform;

std::vector<std::string> gEvents;

// On an active node Awake and OnEnable run inside AddComponent, before the caller can set tag, so
// they are logged as "r". Tests that need another tag there add the component to an inactive node.
class Recorder : public Behaviour {
public:
    std::string tag = "r";
    bool throwInUpdate = false;

protected:
    void Awake() override { gEvents.push_back(tag + ".Awake"); }
    void OnEnable() override { gEvents.push_back(tag + ".OnEnable"); }
    void Start() override { gEvents.push_back(tag + ".Start"); }
    void FixedUpdate() override { gEvents.push_back(tag + ".FixedUpdate"); }
    void Update() override {
        gEvents.push_back(tag + ".Update");
        // The event is stored before the throw, so a failing Update still shows in the list.
        if (throwInUpdate) throw std::runtime_error("boom");
    }
    void LateUpdate() override { gEvents.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { gEvents.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { gEvents.push_back(tag + ".OnDestroy"); }
    void OnApplicationQuit() override { gEvents.push_back(tag + ".Quit"); }
    void OnApplicationPause(bool p) override { gEvents.push_back(tag + (p ? ".Pause" : ".Resume")); }
};

class BehaviourTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        gEvents.clear();
    }
};

using Events = std::vector<std::string>;

TEST_F(BehaviourTest, LifecycleOrderOverFrames) {
    Time::SetFixedDeltaTime(1.0f);  // no fixed step in a 1/60 s frame
    GameObject* go = GameObject::Create("N");
    Recorder* r = go->AddComponent<Recorder>();
    EXPECT_EQ(gEvents, (Events{"r.Awake", "r.OnEnable"}));
    gEvents.clear();
    StepFrames(2);
    // Start runs once, in the first frame before the first Update, and not again in the second.
    EXPECT_EQ(gEvents, (Events{"r.Start", "r.Update", "r.LateUpdate", "r.Update", "r.LateUpdate"}));
    gEvents.clear();
    // The frame stepped while disabled adds no events, and enabling again brings OnEnable but
    // neither Awake nor a second Start.
    r->SetEnabled(false);
    StepFrames(1);
    r->SetEnabled(true);
    EXPECT_EQ(gEvents, (Events{"r.OnDisable", "r.OnEnable"}));
    gEvents.clear();
    GameObject::DestroyImmediate(go);
    // Destroying an enabled behaviour disables it first, so OnDisable can still release what
    // OnEnable set up.
    EXPECT_EQ(gEvents, (Events{"r.OnDisable", "r.OnDestroy"}));
}

TEST_F(BehaviourTest, InactiveNodesWakeWhenActivatedAndDisabledOnesStillWake) {
    GameObject* parent = GameObject::Create("P");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("C", parent);
    Recorder* r = child->AddComponent<Recorder>();
    Recorder* off = child->AddComponent<Recorder>();
    off->tag = "off";
    off->SetEnabled(false);
    EXPECT_TRUE(gEvents.empty());
    parent->SetActive(true);
    // A disabled component on an activated node gets Awake but not OnEnable.
    EXPECT_EQ(gEvents, (Events{"r.Awake", "r.OnEnable", "off.Awake"}));
    gEvents.clear();
    parent->SetActive(false);
    // "off" was never enabled, so it has nothing to undo and gets no OnDisable.
    EXPECT_EQ(gEvents, (Events{"r.OnDisable"}));
    EXPECT_EQ(Scene::LiveBehaviourCount(), 0u);
    (void)r;
}

TEST_F(BehaviourTest, AThrowingHookIsLoggedAndOthersStillRun) {
    Time::SetFixedDeltaTime(1.0f);
    GameObject* go = GameObject::Create("N");
    Recorder* a = go->AddComponent<Recorder>();
    a->tag = "a";
    a->throwInUpdate = true;
    go->AddComponent<Recorder>()->tag = "b";
    // This frame uses up both Start calls, so the next one contains only the regular updates.
    StepFrames(1);
    gEvents.clear();
    Log::Capture log;
    StepFrames(1);
    // An exception ends only the hook that threw: "b" still updates, and "a" itself still gets its
    // LateUpdate in the same frame.
    EXPECT_EQ(gEvents, (Events{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Recorder.Update: boom"));
}

TEST_F(BehaviourTest, BehavioursEnabledDuringAFrameStartNextFrame) {
    Time::SetFixedDeltaTime(1.0f);
    GameObject* go = GameObject::Create("N");
    go->AddComponent<Recorder>()->tag = "first";
    struct Spawner : Behaviour {
        bool done = false;
        void Update() override {
            if (done) return;
            done = true;
            // Adds a component in the middle of the update phase. It wakes at once, but it must
            // not start or update in the frame that is already running.
            GetGameObject().AddComponent<Recorder>()->tag = "late";
        }
    };
    go->AddComponent<Spawner>();
    StepFrames(1);
    gEvents.clear();
    StepFrames(1);
    // The late component starts before any Update of the new frame, and all Updates finish before
    // the first LateUpdate.
    EXPECT_EQ(gEvents, (Events{"late.Start", "first.Update", "late.Update", "first.LateUpdate",
                               "late.LateUpdate"}));
}

TEST_F(BehaviourTest, ApplicationNotificationsReachLiveBehavioursAndQuitOnce) {
    GameObject* go = GameObject::Create("N");
    go->AddComponent<Recorder>();
    gEvents.clear();
    FrameDriver::NotifyPause(true);
    FrameDriver::NotifyPause(false);
    FrameDriver::NotifyQuit();
    // The second notice must have no effect, so that code saving or closing down on quit runs
    // once.
    FrameDriver::NotifyQuit();
    EXPECT_EQ(gEvents, (Events{"r.Pause", "r.Resume", "r.Quit"}));
}

}  // namespace

namespace {

using namespace platform;

// Counts the active behaviours below it when it wakes and is enabled.
struct Census : Behaviour {
    size_t seen = 0;
    void OnEnable() override {
        std::vector<Behaviour*> all;
        // Passing false leaves out inactive nodes, so a child that was not active yet would bring
        // the count down from 2 to 1.
        GetGameObject().GetComponentsInChildren(all, false);
        seen = all.size();
    }
};

TEST_F(BehaviourTest, AnActivatedSubtreeIsActiveBeforeAnyOfItsHooksRun) {
    GameObject* parent = GameObject::Create("P");
    parent->SetActive(false);
    Census* census = parent->AddComponent<Census>();
    GameObject* child = GameObject::Create("C", parent);
    child->AddComponent<Recorder>()->tag = "child";
    parent->SetActive(true);
    EXPECT_EQ(census->seen, 2u);  // itself and the child's recorder
    EXPECT_TRUE(child->ActiveInHierarchy());
    EXPECT_EQ(gEvents, (Events{"child.Awake", "child.OnEnable"}));
}

TEST_F(BehaviourTest, AHookThatHidesAChildFirstLeavesTheChildAsleep) {
    struct Hider : Behaviour {
        GameObject* target = nullptr;
        // Runs while the parent is being activated, before the child's own hooks had their turn.
        void OnEnable() override { target->SetActive(false); }
    };
    GameObject* parent = GameObject::Create("P");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("C", parent);
    child->AddComponent<Recorder>()->tag = "child";
    // The target can be set after AddComponent only because the parent is inactive. On an active
    // node OnEnable would already have run with a null target.
    parent->AddComponent<Hider>()->target = child;
    parent->SetActive(true);
    EXPECT_FALSE(child->ActiveInHierarchy());
    // Not even Awake ran: whether a node is still active has to be checked again just before its
    // hooks, not once for the whole subtree.
    EXPECT_TRUE(gEvents.empty());
}

}  // namespace
