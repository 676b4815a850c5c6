/*
 * Each test starts a coroutine that awaits one tween and stores the answer in an optional, so an
 * empty optional means the task is still waiting. The answer is true for a tween that ran to its
 * end, and false for one that was killed, lost its node or was empty from the start.
 */
#include "platform/tween/WaitForTween.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/tasks/Task.h"
#include "platform/tween/Tweens.h"
#include "testing/UIFixture.h"

namespace {

using namespace platform;

class WaitForTweenTest : public UITest {};

Task<> AwaitScale(Tween tween, std::optional<bool>& result) {
    result = co_await WaitForTween(tween);
}

TEST_F(WaitForTweenTest, ATaskResumesWhenTheTweenCompletes) {
    GameObject* go = GameObject::CreateUI("Box");
    std::optional<bool> result;
    Task<> task = AwaitScale(Tweens::ScaleTo(go->GetTransform(), 2.0f, 0.3f), result);
    // Ten steps of 0.02 s make 0.2 s, short of the tween's 0.3 s; the next ten reach 0.4 s and
    // pass its end.
    StepFrames(10, 0.02f);
    EXPECT_FALSE(result.has_value());
    StepFrames(10, 0.02f);
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(*result);
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(WaitForTweenTest, AKilledTweenOrADestroyedNodeDoesNotLeaveTheTaskWaiting) {
    GameObject* go = GameObject::CreateUI("Box");
    std::optional<bool> killed;
    Tween tween = Tweens::ScaleTo(go->GetTransform(), 2.0f, 1.0f);
    Task<> first = AwaitScale(tween, killed);
    tween.Kill();
    StepFrames(1);
    EXPECT_EQ(killed, std::optional<bool>(false));

    std::optional<bool> destroyed;
    Task<> second = AwaitScale(Tweens::ScaleTo(go->GetTransform(), 3.0f, 1.0f), destroyed);
    GameObject::Destroy(go);
    StepFrames(3);
    EXPECT_EQ(destroyed, std::optional<bool>(false));

    std::optional<bool> empty;
    Task<> third = AwaitScale(Tween(), empty);
    EXPECT_EQ(empty, std::optional<bool>(false));  // continues at once
}

}  // namespace
