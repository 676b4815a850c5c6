// The tutorial overlay player without a display: stages read from assets, the focus hole that
// follows its node, taps that step through a stage, and a missing stage seen as no player.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/OutlineShape.h"
#include "platform/ui/Text.h"
#include "platform/ui/TutorialPlayer.h"
#include "platform/ui/TutorialStage.h"
#include "platform/ui/UIDrawList.h"
#include "testing/TempAssets.h"
#include "testing/UIFixture.h"

namespace {

using namespace platform;

// The order of the list is the order of play: Card is step 0 and Bag step 1, so this stage takes
// two taps to complete.
constexpr const char* kTwoSteps = R"({"objects": [
    {"name": "Card", "text": "拖动卡牌到战斗区"},
    {"name": "Bag", "text": "打开背包看看"}]})";
// A single step, so one tap completes the stage; the queue test needs a stage that ends that
// quickly.
constexpr const char* kOneStep = R"({"objects": [{"name": "SayHi", "text": "你好"}]})";

class TutorialPlayerTest : public UITest {
protected:
    // The stage files are in place before any test creates a player, so a stage can be asked for
    // right after Create.
    void SetUp() override {
        UITest::SetUp();
        assets.Write("Tutorial/two_steps.json", kTwoSteps);
        assets.Write("Tutorial/one_step.json", kOneStep);
        // This is well-formed JSON whose only step lacks "text", so it fails on the rules for a
        // stage and not on JSON syntax.
        assets.Write("Tutorial/broken.json", R"({"objects": [{"name": "Card"}]})");
        game = MakeCanvas("Game");
        // A panel of the game's top layer: the overlay still goes above it.
        game->GetComponent<Canvas>()->SetSortingOrder(2900);
    }

    // The frame, the text and the four dims: the overlay's parts.
    template <typename T>
    static T* Part(TutorialPlayer* player, const char* name) {
        // The parts sit two levels down, as children of the player's children. The first node with
        // the name decides the result, so the answer is null both when no such node exists and
        // when that node has no T.
        for (int i = 0; i < player->GetGameObject().ChildCount(); ++i) {
            GameObject* overlay = player->GetGameObject().GetChild(i);
            for (int j = 0; j < overlay->ChildCount(); ++j) {
                if (overlay->GetChild(j)->Name() == name)
                    return overlay->GetChild(j)->GetComponent<T>();
            }
        }
        return nullptr;
    }
    // Gives the rectangle a part really covers on the screen. The draw list is built afresh on
    // each call, so the result reflects the layout as it is now. Corners 0 and 2 are opposite
    // ones: the lower left gives the position, and the difference between the two gives the size.
    static Rect ScreenRectOf(const Component* part) {
        std::vector<UIDrawItem> items;
        UIDrawList::Build(items);
        for (const UIDrawItem& item : items) {
            if (item.graphic == part) {
                const auto& c = item.screenCorners;
                return Rect(c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y);
            }
        }
        // A graphic that is not in the draw list gets a negative size, which no rectangle expected
        // in these tests has, so a hidden part cannot pass for a drawn one.
        return Rect(-1, -1, -1, -1);
    }

    TempAssets assets;
    GameObject* game = nullptr;
};

// Compares field by field with a small tolerance, as the layout is worked out in floats. The trace
// names the rectangle, because a failure is otherwise reported at these shared lines and not at
// the caller.
void ExpectRect(const Rect& actual, const Rect& expected, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.width, expected.width, 0.01f);
    EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

TEST_F(TutorialPlayerTest, StagesAndTheirObjectsAreFoundByName) {
    TutorialPlayer* player = TutorialPlayer::Create();
    EXPECT_EQ(TutorialPlayer::Current(), player);

    // The stage is owned elsewhere and stays the same object for later calls, which is why focus
    // targets and listeners set through this pointer still apply when the stage is played by name.
    TutorialStage* stage = player->GetStage("two_steps");
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->Name(), "two_steps");
    ASSERT_EQ(stage->ObjectCount(), 2u);
    EXPECT_EQ(stage->ObjectAt(0).Name(), "Card") << "objects keep the order of the data";
    ASSERT_NE(stage->GetObject("Bag"), nullptr);
    EXPECT_EQ(stage->GetObject("Bag")->Text(), "打开背包看看");
    EXPECT_EQ(stage->GetObject("Nobody"), nullptr);
    EXPECT_EQ(player->GetStage("two_steps"), stage) << "read once, then kept";
    EXPECT_TRUE(TutorialPlayer::Present("two_steps"));

    GameObject* node = MakeNode("Node", game, {0, 0}, {10, 10});
    stage->GetObject("Card")->SetFocusTarget(node);
    EXPECT_EQ(stage->GetObject("Card")->FocusTarget(), node);
    // Destroyed at once, with no frame stepped in between, so FocusTarget has to notice by itself
    // that the node is gone.
    GameObject::DestroyImmediate(node);
    EXPECT_EQ(stage->GetObject("Card")->FocusTarget(), nullptr) << "a destroyed target is none";
}

TEST_F(TutorialPlayerTest, AMissingStageCountsAsNoPlayerWithOneWarning) {
    {
        // The capture has its own scope so that its count covers this one question and nothing
        // logged later.
        Log::Capture log;
        EXPECT_FALSE(TutorialPlayer::Present("two_steps")) << "no player at all";
        EXPECT_EQ(log.Count(LogLevel::Warning), 0) << "having no player is normal";
    }
    TutorialPlayer* player = TutorialPlayer::Create();
    struct Case {
        const char* stage;
        const char* warning;
    };
    // Two ways to have no usable stage: there is no file called "nowhere", while "broken" has a
    // file that cannot be used. Each has its own warning, but callers see the same false.
    for (const Case& c : {Case{"nowhere", "no stage \"nowhere\""},
                          Case{"broken", "the stage \"broken\" does not parse"}}) {
        SCOPED_TRACE(c.stage);
        // A new capture for each case, so the count of 1 below belongs to this stage alone. Two
        // calls of Present and one of Play share that one warning, which means the failure is
        // remembered by stage name.
        Log::Capture log;
        EXPECT_FALSE(TutorialPlayer::Present(c.stage));
        EXPECT_FALSE(TutorialPlayer::Present(c.stage));
        EXPECT_FALSE(player->Play(c.stage));
        EXPECT_FALSE(player->IsPlaying());
        EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "asked three times, warned once";
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning));
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
    }
    EXPECT_TRUE(TutorialPlayer::Present("two_steps")) << "the others still play";

    // The same stage was present just before, so only the player's active state can make the
    // difference here.
    player->GetGameObject().SetActive(false);
    EXPECT_FALSE(TutorialPlayer::Present("two_steps")) << "an inactive player is no player";
}

TEST_F(TutorialPlayerTest, StageDataIsReadStrictly) {
    struct Case {
        const char* json;
        const char* error;
    };
    // Each row pairs faulty data with a piece of the message it must give. Steps are counted from
    // 1 in messages, although ObjectAt counts from 0: a fault in the second object reads "step 2".
    const Case cases[] = {
        {"[1]", "not a JSON object"},
        {"{\"objects\": ", "not a JSON object"},
        {R"({"objects": [{"name": "A", "text": "a"}], "speed": 2})", "unknown key \"speed\""},
        {R"({})", "\"objects\" must be a list of at least one step"},
        {R"({"objects": []})", "\"objects\" must be a list of at least one step"},
        {R"({"objects": {"name": "A"}})", "\"objects\" must be a list"},
        {R"({"objects": ["A"]})", "step 1: not a JSON object"},
        {R"({"objects": [{"text": "a"}]})", "step 1: \"name\" must be a non-empty text"},
        {R"({"objects": [{"name": "", "text": "a"}]})", "step 1: \"name\" must be"},
        {R"({"objects": [{"name": 3, "text": "a"}]})", "step 1: \"name\" must be"},
        {R"({"objects": [{"name": "A", "text": "a"}, {"name": "B"}]})",
         "step 2: \"text\" must be a text"},
        {R"({"objects": [{"name": "A", "text": 1}]})", "step 1: \"text\" must be a text"},
        {R"({"objects": [{"name": "A", "text": "a", "focus": "X"}]})",
         "step 1: unknown key \"focus\""},
        {R"({"objects": [{"name": "A", "text": "a"}, {"name": "A", "text": "b"}]})",
         "step 2: the name \"A\" is used twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::string error;
        EXPECT_EQ(TutorialStage::Parse("s", c.json, &error), nullptr);
        // Only a part of the message has to match, so rows may give a shortened text such as "step
        // 1: \"name\" must be". The full message is printed when the part is not found.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    std::string error;
    // Text may be empty where a name may not: the name is the key GetObject looks up, which is
    // also why a repeated one is refused.
    auto stage = TutorialStage::Parse("s", R"({"objects": [{"name": "A", "text": ""}]})", &error);
    ASSERT_NE(stage, nullptr) << error;
    EXPECT_EQ(stage->ObjectAt(0).Text(), "") << "an empty text is allowed";
}

TEST_F(TutorialPlayerTest, TheFocusHoleAndItsFrameFollowTheNodeAboveEveryLayer) {
    TutorialPlayer* player = TutorialPlayer::Create();
    // The game canvas's units are screen pixels; the card spans x 440..640, y 660..960.
    GameObject* card = MakeNode("Card", game, {0, -150}, {200, 300});
    // The card needs a graphic of its own, or it would have no entry in the draw list to compare
    // with the frame's.
    Image* cardImage = card->AddComponent<Image>();
    player->GetStage("two_steps")->GetObject("Card")->SetFocusTarget(card);
    ASSERT_TRUE(player->Play("two_steps"));
    StepFrames(1);

    const float pad = TutorialPlayer::FocusPadding;  // the 1080 x 1920 screen: one unit a pixel
    // The screen's centre is (540, 960), so the card's centre is (540, 810). Half of 200 x 300 to
    // each side puts its lower-left corner at (440, 660). Padding on both sides adds 2 * pad to
    // the width and to the height.
    ExpectRect(player->FocusRect(), Rect(440 - pad, 660 - pad, 200 + 2 * pad, 300 + 2 * pad),
               "the hole is the card grown by the padding");
    auto* frame = Part<OutlineShape>(player, "Frame");
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsShown());
    ExpectRect(ScreenRectOf(frame), player->FocusRect(), "the frame lines the hole");
    ExpectRect(ScreenRectOf(Part<Image>(player, "DimBottom")), Rect(0, 0, 1080, 660 - pad),
               "dimmed below");
    // The left dim is only as tall as the hole and starts where the bottom one ends, so the two do
    // not overlap.
    ExpectRect(ScreenRectOf(Part<Image>(player, "DimLeft")),
               Rect(0, 660 - pad, 440 - pad, 300 + 2 * pad), "dimmed left");
    auto* label = Part<Text>(player, "Text");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), "拖动卡牌到战斗区");
    EXPECT_LT(ScreenRectOf(label).YMax(), player->FocusRect().y) << "the text is below the hole";

    // Drawn above the game's top layer, whatever the hierarchy order.
    std::vector<UIDrawItem> items;
    UIDrawList::Build(items);
    // The list size stands for "not found". The frame is asserted to be found first; a card that
    // was not found would then keep the larger index and fail the order check as well.
    size_t cardAt = items.size();
    size_t frameAt = items.size();
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].graphic == cardImage)
            cardAt = i;
        if (items[i].graphic == frame)
            frameAt = i;
    }
    ASSERT_LT(frameAt, items.size());
    // Items are listed in drawing order, so the higher index is drawn on top.
    EXPECT_LT(cardAt, frameAt);

    // The card moves (a tween, a drag): the hole goes with it the next frame.
    // Now x 140..340, y -40..260: the hole stops at the screen's edge.
    card->GetRectTransform()->SetAnchoredPosition({-300, -850});
    StepFrames(1);
    // The card's centre is now (540 - 300, 960 - 850) = (240, 110). Its padded bottom would lie at
    // -40 - pad and is cut to 0, which leaves a height of 260 + pad instead of 300 + 2 * pad.
    ExpectRect(player->FocusRect(), Rect(140 - pad, 0, 200 + 2 * pad, 260 + pad), "moved");
    EXPECT_GT(ScreenRectOf(label).y, player->FocusRect().y) << "no room below: above";
    ExpectRect(ScreenRectOf(frame), player->FocusRect(), "the frame moved too");

    // A target that goes away dims the whole screen.
    GameObject::DestroyImmediate(card);
    // The hole is worked out as frames pass, so a frame has to go by before the destroyed target
    // shows.
    StepFrames(1);
    ExpectRect(player->FocusRect(), Rect(), "no hole");
    EXPECT_FALSE(frame->IsShown());
    // With no hole to go around, the bottom dim alone covers the whole screen.
    ExpectRect(ScreenRectOf(Part<Image>(player, "DimBottom")), Rect(0, 0, 1080, 1920),
               "all dimmed");
}

TEST_F(TutorialPlayerTest, TapsStepThroughTheStageAndTheLastCompletesItOnce) {
    TutorialPlayer* player = TutorialPlayer::Create();
    // The button lies at the screen's centre and is also the first step's target, so a tap there
    // would click it if the overlay let presses through its hole.
    GameObject* buttonNode = MakeNode("Button", game, {0, 0}, {300, 300});
    buttonNode->AddComponent<Image>();
    auto* button = buttonNode->AddComponent<Button>();
    int clicks = 0;
    button->OnClick().AddListener([&] { ++clicks; });
    TutorialStage* stage = player->GetStage("two_steps");
    stage->GetObject("Card")->SetFocusTarget(buttonNode);
    int completed = 0;
    // The check runs inside the callback itself, so it fixes the order: playing has ended before
    // the listeners are called, not merely by the time Tap returns.
    stage->OnComplete().AddListener([&] {
        ++completed;
        EXPECT_FALSE(player->IsPlaying()) << "the overlay is gone when the stage completes";
    });
    // The label is looked up before Play, so the overlay's parts must exist from Create on and
    // stay the same objects from step to step.
    auto* label = Part<Text>(player, "Text");

    ASSERT_TRUE(player->Play("two_steps"));
    StepFrames(1);
    EXPECT_EQ(player->PlayingStage(), stage);
    EXPECT_EQ(player->StepIndex(), 0u);
    Tap({540, 960});  // on the button, inside the hole
    EXPECT_EQ(clicks, 0) << "the overlay takes every press while it shows";
    EXPECT_EQ(player->StepIndex(), 1u);
    EXPECT_EQ(label->GetText(), "打开背包看看");
    // The text changes with the tap itself, while the hole is checked after a frame has passed.
    StepFrames(1);
    ExpectRect(player->FocusRect(), Rect(), "the second step has no target");
    EXPECT_EQ(completed, 0);

    // The tap is far from the button and the step has no target: a tap anywhere moves the stage
    // on.
    Tap({100, 100});
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(player->IsPlaying());
    StepFrames(1);
    // Hiding is checked on what is drawn: after the stage, no item may belong to the player's own
    // canvas.
    std::vector<UIDrawItem> items;
    UIDrawList::Build(items);
    for (const UIDrawItem& item : items)
        EXPECT_NE(item.canvas, player->GetGameObject().GetComponent<Canvas>()) << "hidden";
    Tap({540, 960});
    EXPECT_EQ(completed, 1) << "fired once";
    EXPECT_EQ(clicks, 1) << "the game takes taps again";

    // Played again, it completes again.
    ASSERT_TRUE(player->Play("two_steps"));
    Tap({540, 960});
    Tap({540, 960});
    // The listener from the first run is still attached, so the count goes from 1 to 2 without
    // adding it again.
    EXPECT_EQ(completed, 2);
}

TEST_F(TutorialPlayerTest, AStagePlayedDuringAnotherWaitsForIt) {
    TutorialPlayer* player = TutorialPlayer::Create();
    std::vector<std::string> done;
    player->GetStage("one_step")->OnComplete().AddListener([&] { done.push_back("one"); });
    player->GetStage("two_steps")->OnComplete().AddListener([&] { done.push_back("two"); });

    ASSERT_TRUE(player->Play("one_step"));
    // Play returns true for a stage that is queued, and also for one that is already waiting or
    // playing. Of the calls one, two, two, one, only the first two lead to a run.
    ASSERT_TRUE(player->Play("two_steps"));
    ASSERT_TRUE(player->Play("two_steps"));
    ASSERT_TRUE(player->Play("one_step"));
    EXPECT_EQ(player->PlayingStage()->Name(), "one_step") << "the first is not cut short";
    Tap({10, 10});
    EXPECT_EQ(done, std::vector<std::string>{"one"});
    // The next stage starts within the tap that ended the first, with no frame between. The
    // assertion also guards the use of PlayingStage below.
    ASSERT_TRUE(player->IsPlaying());
    EXPECT_EQ(player->PlayingStage()->Name(), "two_steps");
    Tap({10, 10});
    Tap({10, 10});
    // The extra parentheses keep the macro from taking the comma inside the braces as the start of
    // another argument.
    EXPECT_EQ(done, (std::vector<std::string>{"one", "two"}));
    // The taps are used up by now, so a stage queued twice would show here as one still playing.
    EXPECT_FALSE(player->IsPlaying()) << "each stage was queued once";
}

}  // namespace
