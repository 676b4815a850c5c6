/*
 * Plays a three-state controller, written as JSON into temporary assets, and checks the pose it
 * leaves on a small node tree. SetUp builds the tree with the animator running in "Idle"; the
 * tests then drive it through Play, SetSpeed and SetEnabled, step the clock, and read transforms,
 * active flags and state info back. The expected numbers come from interpolating between the keys
 * in that JSON, so changing a key or a duration there changes what the tests must expect. The last
 * test takes the same controller through a node template instead.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/NodeTemplate.h"
#include "platform/skeleton/Animator.h"
#include "platform/skeleton/AnimatorController.h"
#include "testing/TempAssets.h"
#include "testing/UIFixture.h"

namespace {

using namespace platform;

// A doll: "Role_Set" with an animator over two child nodes, "Arm" and "Sword".
class AnimatorTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        _assets.emplace();
        _assets->Write("Doll/Role.controller.json", R"({
          "defaultState": "Idle",
          "states": [
            {"name": "Idle", "duration": 1,
             "curves": [{"path": "Arm", "property": "localPosition.y", "keys": [[0, 0], [0.5, 4], [1, 0]]}]},
            {"name": "AttackSword", "duration": 0.6, "loop": false, "next": "Idle",
             "curves": [{"path": "Arm", "property": "localEulerAngles.z", "keys": [[0, 0], [0.3, 60], [0.6, 0]]},
                        {"path": "Sword", "property": "active", "keys": [[0, 1], [0.5, 0]]}]},
            {"name": "Death", "duration": 0.5, "loop": false, "speed": 2,
             "curves": [{"path": "", "property": "localScale.y", "keys": [[0, 1], [0.5, 0.5]]}]}
          ]})");
        _doll = GameObject::Create("Role_Set");
        _arm = GameObject::Create("Arm", _doll);
        _sword = GameObject::Create("Sword", _doll);
        // The doll stays inactive until the controller is set, so the animator is switched on with
        // its states already in place.
        _doll->SetActive(false);
        _animator = _doll->AddComponent<Animator>();
        _animator->SetController(AnimatorController::Load("Doll/Role"));
        _doll->SetActive(true);
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: the assets go before the base fixture.
        _assets.reset();
        UITest::TearDown();
    }

    std::optional<TempAssets> _assets;
    GameObject* _doll = nullptr;
    GameObject* _arm = nullptr;
    GameObject* _sword = nullptr;
    Animator* _animator = nullptr;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateAndLoopsIt) {
    EXPECT_EQ(_animator->CurrentStateName(), "Idle");
    // Halfway between the keys (0, 0) and (0.5, 4), so y is 2.
    StepSeconds(0.25f);
    EXPECT_NEAR(_arm->GetTransform().LocalPosition().y, 2.0f, 0.1f);
    // 1.25 s in all: normalizedTime keeps counting past the loop, while the pose wraps round to
    // 0.25 s and y is 2 again.
    StepSeconds(1.0f);
    AnimatorStateInfo info = _animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Idle"));
    EXPECT_TRUE(info.loop);
    EXPECT_NEAR(info.normalizedTime, 1.25f, 0.02f);
    EXPECT_NEAR(_arm->GetTransform().LocalPosition().y, 2.0f, 0.1f);
}

TEST_F(AnimatorTest, PlayEntersAStateFromItsStartAndAOneShotFallsBackToItsNext) {
    // Counted from here, so that whatever entering "Idle" added does not matter.
    int64_t changes = _animator->StateChangeCount();
    StepSeconds(0.4f);
    _animator->Play("AttackSword");
    EXPECT_EQ(_animator->StateChangeCount(), changes + 1);
    EXPECT_EQ(_animator->CurrentStateName(), "AttackSword");
    EXPECT_NEAR(_animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.0f, 1e-5f);
    StepSeconds(0.3f);
    EXPECT_NEAR(_arm->GetTransform().LocalEulerAngles().z, 60.0f, 1.0f);
    EXPECT_TRUE(_sword->ActiveSelf());
    // At 0.55 s the sword is past its key at 0.5 s but the state, 0.6 s long, has not ended.
    StepSeconds(0.25f);
    EXPECT_FALSE(_sword->ActiveSelf());
    StepSeconds(0.1f);
    EXPECT_EQ(_animator->CurrentStateName(), "Idle");
    EXPECT_EQ(_animator->StateChangeCount(), changes + 2);

    // By hash, from a point of the state.
    _animator->Play(Animator::StringToHash("AttackSword"), 0, 0.5f);
    // The 0.5 is a fraction of the state, not seconds: 0.3 s of 0.6 s, the key of 60 degrees. The
    // pose is there without a frame being stepped.
    EXPECT_NEAR(_arm->GetTransform().LocalEulerAngles().z, 60.0f, 0.5f);
}

TEST_F(AnimatorTest, SpeedScalesTheClockAndADisabledAnimatorHoldsItsPose) {
    // The two speeds multiply: 0.5 x 2 runs the state in real time, so 0.25 s brings the scale
    // halfway from 1 to 0.5.
    _animator->SetSpeed(0.5f);
    _animator->Play("Death");  // its own speed is 2: it plays in 0.5 s
    StepSeconds(0.25f);
    EXPECT_NEAR(_doll->GetTransform().LocalScale().y, 0.75f, 0.02f);
    _animator->SetEnabled(false);
    StepSeconds(1.0f);
    EXPECT_NEAR(_doll->GetTransform().LocalScale().y, 0.75f, 0.02f);
    _animator->SetEnabled(true);
    // Well past the end: without a loop or a next state, "Death" stays current on its last key and
    // its normalizedTime stops at 1.
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(_doll->GetTransform().LocalScale().y, 0.5f);
    AnimatorStateInfo info = _animator->GetCurrentAnimatorStateInfo();
    EXPECT_TRUE(info.IsName("Death"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 1.0f);
}

TEST_F(AnimatorTest, UnknownStatesLayersAndControllersAreLoggedAndChangeNothing) {
    Log::Capture log;
    _animator->Play("Fly");
    _animator->Play("Death", 1);
    EXPECT_EQ(_animator->CurrentStateName(), "Idle");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no state 'Fly'"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no layer 1"));
    EXPECT_TRUE(_animator->HasState("Death"));
    EXPECT_FALSE(_animator->HasState("Fly"));

    // A "next" that names no declared state fails the whole load.
    _assets->Write("Doll/Bad.controller.json", R"({"states": [{"name": "A", "next": "B"}]})");
    EXPECT_EQ(AnimatorController::Load("Doll/Bad"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no state 'B'"));
}

TEST_F(AnimatorTest, ATemplateNamesItsControllerByPath) {
    auto tpl = NodeTemplate::Parse(R"({"name": "Doll", "components": [
        {"type": "Animator", "controller": "Doll/Role", "speed": 2}],
        "children": [{"name": "Arm"}]})",
                                   "test");
    GameObject* doll = tpl->Instantiate(nullptr);
    auto* animator = doll->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    // At speed 2 this is 0.25 s of "Idle". The finer step makes it 15 whole frames; at 60 a second
    // it would be 7.5.
    StepSeconds(0.125f, 1.0f / 120.0f);
    EXPECT_NEAR(doll->Find("Arm")->GetTransform().LocalPosition().y, 2.0f, 0.1f);
}

}  // namespace
