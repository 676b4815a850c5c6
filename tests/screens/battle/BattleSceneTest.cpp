// The battle scene behind the panel: the world speed that the round and shop events set, the
// shop stall's walk in and out, and the next fight asked for after it.
#include <gtest/gtest.h>

#include <cmath>

#include "BattleScreenFixture.h"
#include "core/EventDispatcher.h"
#include "core/EventsType.h"
#include "core/MEventSystem.h"
#include "core/OpenShopEventArgs.h"
#include "platform/backdrop/WorldSpeedController.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "screens/battle/BattleSceneEventSystem.h"

namespace {

using GameSystem::BattleSceneEventSystem;

// The tests drive the scene behind the battle panel by firing string-bus keys and stepping frames,
// then read the world's speed and the stall's position. SetUp opens the panel and looks up the
// borrowed pointers used by the tests, so the first fight is already running when a test body
// begins. A request for the next fight is seen as an OnShowBattleBtn event with true, counted in
// battleBtns.
class BattleSceneTest : public BattleScreenTest {
protected:
    void SetUp() override {
        BattleScreenTest::SetUp();
        // Raised before the panel opens, so the hero enters the fight with enough HP to last
        // through the seconds a test steps.
        hero->HpMax = 100000;
        hero->Hp = 100000;
        panel = Open();
        ASSERT_NE(panel, nullptr);
        platform::GameObject* root = panel->GetGameObject();
        ASSERT_GT(root->ChildCount(), 0);
        scene = root->GetChild(0);
        ASSERT_EQ(scene->Name(), "BattleScene") << "the backdrop lies under everything";
        system = scene->GetComponent<BattleSceneEventSystem>();
        ASSERT_NE(system, nullptr);
        world = system->World();
        ASSERT_NE(world, nullptr);
        shop = system->ShopObject.Get();
        ASSERT_NE(shop, nullptr);
        // Registered after Open, so whatever the opening raises is not counted and each test
        // starts from zero.
        EventDispatcher::Register<EventsType::OnShowBattleBtn>(_battleBtn);
    }
    void TearDown() override {
        // Unregistered before the base closes the panel. The delegate captures this fixture and
        // must not stay registered once the fixture is gone.
        EventDispatcher::Unregister<EventsType::OnShowBattleBtn>(_battleBtn);
        BattleScreenTest::TearDown();
    }
    static void Fire(const char* key, MEventArgs* args = nullptr) { MEventSystem::getInstance().fire(key, args); }
    float ShopX() const { return shop->GetTransform().LocalPosition().x; }

    UIBattlePanel* panel = nullptr;
    platform::GameObject* scene = nullptr;
    BattleSceneEventSystem* system = nullptr;
    platform::WorldSpeedController* world = nullptr;
    platform::GameObject* shop = nullptr;
    int battleBtns = 0;
    // Only a true counts; hiding the button adds nothing.
    platform::Delegate<bool> _battleBtn{[this](bool show) { battleBtns += show ? 1 : 0; }};
};

TEST_F(BattleSceneTest, TheSceneDataBoundTheWorldBetweenZeroAndTen) {
    EXPECT_FLOAT_EQ(world->MinSpeed(), 0.0f);
    EXPECT_FLOAT_EQ(world->MaxSpeed(), 10.0f);
    EXPECT_FALSE(shop->ActiveSelf());
}

TEST_F(BattleSceneTest, TheRoundEventsSetSpeedAndAcceleration) {
    struct Case {
        const char* key;
        float speed, acceleration;
    };
    for (const Case& c : {Case{"on_round_start", 5.0f, -2.5f}, Case{"on_round_end", 5.0f, 0.0f},
                          Case{"on_close_shop", 10.0f, 0.0f}}) {
        SCOPED_TRACE(c.key);
        // Starts each case from an acceleration that none of them expects, so the zeros below
        // prove that the event wrote the value. No frame is stepped in between, as that would
        // change the speed.
        world->SetAcceleration(7.0f);
        Fire(c.key);
        EXPECT_FLOAT_EQ(world->Speed(), c.speed);
        EXPECT_FLOAT_EQ(world->Acceleration(), c.acceleration);
    }
}

TEST_F(BattleSceneTest, AFightStopsTheWalkWithinTwoSecondsAndKeepsItStopped) {
    // Opening the panel started the first fight ("on_round_start").
    ASSERT_EQ(CountOf("on_round_start"), 1);
    EXPECT_GT(world->Speed(), 0.0f);
    // At -2.5 per second a speed of 5 reaches zero after 5 / 2.5 = 2 s.
    StepSeconds(2.0f);
    // 120 steps of -2.5/60 from 5 leave a rounding crumb; the next frame's step ends on 0.
    EXPECT_NEAR(world->Speed(), 0.0f, 1e-4f);
    StepFrames(1);
    // Three more seconds show that the lower bound of 0 holds: the acceleration alone would carry
    // the speed on below zero and the world would run backwards.
    for (int i = 0; i < 180; ++i) {
        StepFrames(1);
        ASSERT_FLOAT_EQ(world->Speed(), 0.0f) << "frame " << i;
    }
}

TEST_F(BattleSceneTest, ARoundEndDuringTheSlowingWalksOnSteadily) {
    // After one second the speed is about 5 - 2.5 = 2.5, so the limits 1 and 4 show that the
    // slowing is under way but not finished.
    StepSeconds(1.0f);
    ASSERT_GT(world->Speed(), 1.0f);
    ASSERT_LT(world->Speed(), 4.0f);
    Fire("on_round_end");
    // If the round end left the acceleration at -2.5, the speed would be down to 5 - 3.75 = 1.25
    // here.
    StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(world->Speed(), 5.0f);
}

TEST_F(BattleSceneTest, TheShopWalksInForTwoPointThreeSecondsThenStopsBesideTheHero) {
    // Outlasts the 2 s slowing of the first fight, so the world stands still and the stall's start
    // position is steady.
    StepSeconds(2.5f);
    const float start = ShopX();
    int arrived = 0;
    OpenShopEventArgs args([&arrived] { ++arrived; });
    Fire("on_open_shop", &args);
    EXPECT_TRUE(shop->ActiveSelf());
    EXPECT_FLOAT_EQ(world->Speed(), 10.0f);
    // 2.25 s falls just short of the 2.3 s arrival and the next 0.1 s passes it, so the two steps
    // bracket the moment of the callback.
    StepSeconds(2.25f);
    EXPECT_EQ(arrived, 0);
    EXPECT_FLOAT_EQ(world->Speed(), 10.0f);
    StepSeconds(0.1f);
    EXPECT_EQ(arrived, 1);
    EXPECT_FLOAT_EQ(world->Speed(), 0.0f);
    const float stop = ShopX();
    EXPECT_LT(stop, start);
    // Beside the hero's cell (x -260 on the panel), in front of it.
    EXPECT_GT(stop, -200.0f);
    EXPECT_LT(stop, 100.0f);
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(ShopX(), stop) << "the stall stands";
    EXPECT_EQ(arrived, 1);
}

TEST_F(BattleSceneTest, TheShopLeavesForTwoSecondsThenTheNextFightIsAskedForAndTheNodeReset) {
    StepSeconds(2.5f);
    const platform::Vector3 start = shop->GetTransform().LocalPosition();
    // The arrival has no callback here, as only the leaving is tested.
    OpenShopEventArgs args(nullptr);
    Fire("on_open_shop", &args);
    // Longer than the 2.3 s arrival, so the close meets a standing stall.
    StepSeconds(2.4f);
    Fire("on_close_shop");
    EXPECT_FLOAT_EQ(world->Speed(), 10.0f);
    // 1.95 s and then 2.05 s after the close bracket the 2 s of leaving.
    StepSeconds(1.95f);
    EXPECT_EQ(battleBtns, 0);
    EXPECT_TRUE(shop->ActiveSelf());
    StepSeconds(0.1f);
    EXPECT_EQ(battleBtns, 1);
    EXPECT_FALSE(shop->ActiveSelf());
    // The stall must be back where it began, or a later shop would walk in from the wrong place.
    const platform::Vector3 back = shop->GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(back.x, start.x);
    EXPECT_FLOAT_EQ(back.y, start.y);
}

TEST_F(BattleSceneTest, ACloseDuringTheArrivalLetsBothStepsFinishInTurn) {
    StepSeconds(2.5f);
    int arrived = 0;
    OpenShopEventArgs args([&arrived] { ++arrived; });
    Fire("on_open_shop", &args);
    // The close comes 1 s into the arrival, and both timers run on: the arrival ends 2.3 s after
    // the opening, the leaving 3 s after it.
    StepSeconds(1.0f);
    Fire("on_close_shop");
    EXPECT_FLOAT_EQ(world->Speed(), 10.0f);
    StepSeconds(1.4f);  // the arrival's 2.3 s are over
    EXPECT_EQ(arrived, 1);
    // The arrival's stop, coming later, replaces the speed of 10 set by the close.
    EXPECT_FLOAT_EQ(world->Speed(), 0.0f);
    EXPECT_EQ(battleBtns, 0);
    StepSeconds(0.7f);  // 2.1 s after the close
    EXPECT_EQ(battleBtns, 1);
    EXPECT_FALSE(shop->ActiveSelf());
}

TEST_F(BattleSceneTest, AnOpenShopWithoutItsArgumentsIsLoggedAndIgnored) {
    StepSeconds(2.5f);
    platform::Log::Capture capture;
    // An argument object of the wrong type; the second call passes none at all. Neither may show
    // the stall or start the world moving.
    MEventArgs other;
    Fire("on_open_shop", &other);
    Fire("on_open_shop", nullptr);
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "without an OpenShopEventArgs"));
    EXPECT_FALSE(shop->ActiveSelf());
    EXPECT_FLOAT_EQ(world->Speed(), 0.0f);
}

}  // namespace
