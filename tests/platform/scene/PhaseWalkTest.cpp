// Each frame phase walks only the behaviours whose class has that hook; the others are left out
// once the scene has seen their class, without changing who runs or in what order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "testing/PlatformFixture.h"

namespace {

using namespace platform;

std::vector<std::string> gCalls;

class UpdatesOnly : public Behaviour {
protected:
    void Update() override { gCalls.push_back("update " + GetGameObject().Name()); }
};

class LateOnly : public Behaviour {
protected:
    void LateUpdate() override { gCalls.push_back("late " + GetGameObject().Name()); }
};

// Calls its parent class's hook: the parent's own, not Behaviour's empty one.
class UpdatesMore : public UpdatesOnly {
protected:
    void Update() override {
        UpdatesOnly::Update();
        gCalls.push_back("more " + GetGameObject().Name());
    }
};

class Idle : public Behaviour {};

class PhaseWalkTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        gCalls.clear();
    }
};

TEST_F(PhaseWalkTest, BehavioursWithoutAHookAreLeftOutAndTheRestKeepTheirOrder) {
    GameObject* a = GameObject::Create("a");
    a->AddComponent<Idle>();
    a->AddComponent<UpdatesOnly>();
    GameObject* b = GameObject::Create("b");
    b->AddComponent<LateOnly>();
    b->AddComponent<UpdatesMore>();
    for (int frame = 0; frame < 3; ++frame) {
        gCalls.clear();
        FrameDriver::Step(1.0f / 60.0f);
        EXPECT_EQ(gCalls, (std::vector<std::string>{"update a", "update b", "more b", "late b"}))
            << "frame " << frame;
    }

    // Disabled and enabled again: it joins its walks at the end, as it does the live list.
    a->GetComponent<UpdatesOnly>()->SetEnabled(false);
    a->GetComponent<UpdatesOnly>()->SetEnabled(true);
    // A new behaviour of a class already seen without the hook is not walked, yet still lives.
    GameObject* c = GameObject::Create("c");
    c->AddComponent<LateOnly>();
    gCalls.clear();
    FrameDriver::Step(1.0f / 60.0f);
    EXPECT_EQ(gCalls,
              (std::vector<std::string>{"update b", "more b", "update a", "late b", "late c"}));
    EXPECT_EQ(Scene::LiveBehaviourCount(), 5u);
}

}  // namespace
