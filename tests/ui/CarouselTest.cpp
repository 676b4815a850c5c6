// The two carousels: three slots over wrapping page indexes, slides and their rotation, the
// automatic timer, ChangePage (also during a slide), drags with their refusals at the ends, and
// page taps.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EventDispatcher.h"
#include "core/ObjectPool.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/EventSystem.h"
#include "testing/UIFrameworkFixture.h"
#include "ui/TestItems.h"
#include "ui/UILoopPageView.h"
#include "ui/UILoopPageViewDrag.h"

namespace {

using namespace platform;
using ui_test::Host;
using ui_test::PageItem;

using AutoPages = UILoopPageView<PageItem, int>;
using DragPages = UILoopPageViewDrag<PageItem, int>;

// Pages are 300 x 400: a drag must cover 112.5 units to turn a horizontal page, 150 a vertical.
constexpr Vector2 kPage{300, 400};
constexpr float kDt = 0.05f;

std::vector<int> Pages(int count) {
    std::vector<int> pages;
    for (int i = 0; i < count; ++i) pages.push_back(i);
    return pages;
}

class CarouselTest : public UIFrameworkTest {
protected:
    void SetUp() override {
        UIFrameworkTest::SetUp();
        _canvas = MakeCanvas();
        StepFrames(1);
        _host = ObjectPool::Get<Host>();
        _host->Awake(_canvas);
        _heard = [this](int32_t centre) { _sellingClicks.push_back(centre); };
        EventDispatcher::Register<EventsType::OnSellingClick>(_heard);
    }
    void TearDown() override {
        _host.reset();
        UIFrameworkTest::TearDown();
    }

    // A carousel at the screen's centre whose node catches drags, with its page template.
    template <typename T>
    T* Make(bool withTemplate = true) {
        GameObject* node = MakeTarget("Carousel", _canvas, {0, 0}, kPage);
        if (withTemplate) MakeTarget("Page", node, {0, 0}, kPage);
        return _host->AddComp<T>(node);
    }

    // Data shown before, in and after the centre, and whether the slots sit in their places.
    template <typename T>
    static std::vector<int> Shown(const T& c) {
        return {c.LeftItem()->shown, c.CenterItem()->shown, c.RightItem()->shown};
    }

    template <typename T>
    static void ExpectInPlace(const T& c, Vector2 step) {
        EXPECT_EQ(c.LeftItem()->rectTransform.Get()->AnchoredPosition(), -step);
        EXPECT_EQ(c.CenterItem()->rectTransform.Get()->AnchoredPosition(), Vector2(0, 0));
        EXPECT_EQ(c.RightItem()->rectTransform.Get()->AnchoredPosition(), step);
    }

    // Press at the centre, move 10 pixels toward total (where the drag begins), then on to
    // total in steps, and release: the drag covers |total| - 10 from where it began.
    static void Drag(Vector2 total, int steps = 3) {
        const Vector2 at = kScreenCentre;
        const Vector2 begin = total * (10.0f / total.Magnitude());
        EventSystem::InjectPress(at);
        EventSystem::InjectMove(at + begin);
        for (int i = 1; i <= steps; ++i) {
            EventSystem::InjectMove(at + begin + (total - begin) * (static_cast<float>(i) / steps));
        }
        EventSystem::InjectRelease(at + total);
    }

    static float Now() { return static_cast<float>(Time::GameTime()); }

    GameObject* _canvas = nullptr;
    std::shared_ptr<Host> _host;
    EventDispatcher::Listener<EventsType::OnSellingClick> _heard;
    std::vector<int> _sellingClicks;
};

TEST_F(CarouselTest, SlotsShowTheWrappingNeighboursAndAForwardSlideRefillsTheSlotThatLeft) {
    auto* c = Make<AutoPages>();
    c->SetData(Pages(3), 0.0f, true);
    EXPECT_EQ(Shown(*c), (std::vector<int>{2, 0, 1}));
    ExpectInPlace(*c, {300, 0});
    PageItem* oldLeft = c->LeftItem();

    c->ChangePage(1);
    StepSeconds(0.3f, kDt);
    EXPECT_TRUE(c->IsPlayingTween()) << "the automatic carousel slides for 0.35 s";
    StepSeconds(0.1f, kDt);
    EXPECT_FALSE(c->IsPlayingTween());
    EXPECT_EQ(c->CenterIndex(), 1);
    EXPECT_EQ(Shown(*c), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(c->RightItem(), oldLeft) << "the slot that moved out comes in on the other side";
    EXPECT_EQ(oldLeft->index, 2);
    ExpectInPlace(*c, {300, 0});
    EXPECT_TRUE(_sellingClicks.empty());

    // One page: every slot shows it.
    c->SetData(Pages(1), 0.0f, false);
    EXPECT_EQ(Shown(*c), (std::vector<int>{0, 0, 0}));
    ExpectInPlace(*c, {0, 400});
}

TEST_F(CarouselTest, TheTimerSlidesForwardIntervalsAfterEachSlideEndedAndWrapsAtTheEnd) {
    auto* c = Make<AutoPages>();
    const float set = Now();
    c->SetData(Pages(3), 3.0f, true);
    std::vector<float> starts;
    bool was = false;
    while (Now() < 11.0f) {
        StepFrames(1, kDt);
        if (c->IsPlayingTween() && !was) starts.push_back(Now());
        was = c->IsPlayingTween();
    }
    // 3 s, then every 0.35 s of slide plus 3 s (give or take a frame).
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_NEAR(starts[0] - set, 3.0f, kDt + 1e-3f);
    EXPECT_NEAR(starts[1] - starts[0], 3.35f, kDt + 1e-3f);
    EXPECT_NEAR(starts[2] - starts[1], 3.35f, kDt + 1e-3f);
    EXPECT_EQ(c->CenterIndex(), 0) << "from the last page forward is the first";
    EXPECT_EQ(Shown(*c), (std::vector<int>{2, 0, 1}));

    c->Disable();
    EXPECT_EQ(c->TimerId(), 0);
    StepSeconds(5.0f, kDt);
    EXPECT_EQ(c->CenterIndex(), 0);
}

TEST_F(CarouselTest, ChangePageStepsOnePageASlideAndTakesTheLatestTargetDuringASlide) {
    auto* c = Make<DragPages>();
    c->SetData(Pages(5), 0.0f, true);
    c->ChangePage(5);
    c->ChangePage(-1);
    c->ChangePage(0);
    EXPECT_FALSE(c->IsPlayingTween());

    c->ChangePage(3);
    std::vector<int> centres;
    while (c->IsPlayingTween()) {
        StepFrames(1, kDt);
        if (centres.empty() || centres.back() != c->CenterIndex()) {
            centres.push_back(c->CenterIndex());
        }
    }
    EXPECT_EQ(centres, (std::vector<int>{0, 1, 2, 3})) << "no wrap through page 4";
    EXPECT_NEAR(Now(), 1.0f / 60 + 0.6f, kDt / 2) << "three slides of 0.2 s";
    EXPECT_TRUE(_sellingClicks.empty());
    EXPECT_EQ(Shown(*c), (std::vector<int>{2, 3, 4}));

    // During the first slide toward 0, ask for 4, then 2: the latest wins, one slide at a time.
    c->ChangePage(0);
    StepFrames(1, kDt);
    c->ChangePage(4);
    c->ChangePage(2);
    c->ChangePage(7);  // ignored
    while (c->IsPlayingTween()) StepFrames(1, kDt);
    EXPECT_EQ(c->CenterIndex(), 2);
    EXPECT_EQ(Shown(*c), (std::vector<int>{1, 2, 3}));
    ExpectInPlace(*c, {300, 0});
}

TEST_F(CarouselTest, DragsTurnPagesAtTheThresholdSnapBackBelowItAndAnnounceTheCentre) {
    auto* c = Make<DragPages>();
    c->SetData(Pages(4), 0.0f, true);
    struct Case {
        const char* name;
        Vector2 drag;
        int centre;  // after the slide
    };
    const Case cases[] = {
        {"left past the threshold: the next page", {-130, 0}, 1},
        {"left short of it: back in place", {-110, 0}, 1},
        {"right: the previous page", {200, 0}, 0},
        {"vertical moves count for nothing", {0, -300}, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        _sellingClicks.clear();
        Drag(k.drag);
        EXPECT_TRUE(c->IsPlayingTween());
        StepSeconds(0.25f, kDt);
        EXPECT_FALSE(c->IsPlayingTween());
        EXPECT_EQ(c->CenterIndex(), k.centre);
        EXPECT_EQ(_sellingClicks, (std::vector<int>{k.centre}));
        ExpectInPlace(*c, {300, 0});
    }
    // Vertical: a drag toward -y brings the next page.
    c->SetData(Pages(4), 0.0f, false);
    Drag({0, -200});
    StepSeconds(0.25f, kDt);
    EXPECT_EQ(c->CenterIndex(), 1);
}

TEST_F(CarouselTest, DragsPastTheFirstOrLastPageAreRefusedAndTheirEndSnapsBackWithoutAnEvent) {
    auto* c = Make<DragPages>();
    c->SetData(Pages(3), 0.0f, true);
    ASSERT_TRUE(c->IsTop());

    // Toward the previous page on the first one: no step moves, the end slides back silently.
    EventSystem::InjectPress(kScreenCentre);
    EventSystem::InjectMove(kScreenCentre + Vector2{60, 0});
    EventSystem::InjectMove(kScreenCentre + Vector2{160, 0});
    ExpectInPlace(*c, {300, 0});
    EventSystem::InjectRelease(kScreenCentre + Vector2{160, 0});
    EXPECT_TRUE(c->IsPlayingTween());
    StepSeconds(0.25f, kDt);
    EXPECT_EQ(c->CenterIndex(), 0);
    EXPECT_TRUE(_sellingClicks.empty());

    // Forward first (allowed, the pages follow), then back behind the start: the refused end
    // puts the pages back in their places.
    EventSystem::InjectPress(kScreenCentre);
    EventSystem::InjectMove(kScreenCentre + Vector2{-60, 0});
    EXPECT_EQ(c->CenterItem()->rectTransform.Get()->AnchoredPosition(), Vector2(-60, 0));
    EventSystem::InjectMove(kScreenCentre + Vector2{40, 0});
    EventSystem::InjectRelease(kScreenCentre + Vector2{40, 0});
    StepSeconds(0.25f, kDt);
    ExpectInPlace(*c, {300, 0});
    EXPECT_EQ(c->CenterIndex(), 0);
    EXPECT_TRUE(_sellingClicks.empty());

    // On the last page the next page is refused and the previous one allowed.
    c->ChangePage(2);
    StepSeconds(0.5f, kDt);
    ASSERT_TRUE(c->IsBottom());
    Drag({-200, 0});
    StepSeconds(0.25f, kDt);
    EXPECT_EQ(c->CenterIndex(), 2);
    EXPECT_TRUE(_sellingClicks.empty());
    Drag({200, 0});
    StepSeconds(0.25f, kDt);
    EXPECT_EQ(c->CenterIndex(), 1);
    EXPECT_EQ(_sellingClicks, (std::vector<int>{1}));

    // One page refuses both ways.
    c->SetData(Pages(1), 0.0f, true);
    _sellingClicks.clear();
    Drag({-200, 0});
    StepSeconds(0.25f, kDt);
    Drag({200, 0});
    StepSeconds(0.25f, kDt);
    EXPECT_EQ(c->CenterIndex(), 0);
    EXPECT_TRUE(_sellingClicks.empty());
    ExpectInPlace(*c, {300, 0});
}

TEST_F(CarouselTest, ADragStopsTheTimerAndTheEndOfItsSlideRestartsIt) {
    auto* c = Make<DragPages>();
    c->SetData(Pages(3), 3.0f, true);
    StepSeconds(2.0f, kDt);
    EventSystem::InjectPress(kScreenCentre);
    EventSystem::InjectMove(kScreenCentre + Vector2{-60, 0});
    EXPECT_EQ(c->TimerId(), 0);
    StepSeconds(2.0f, kDt);
    EXPECT_FALSE(c->IsPlayingTween()) << "no automatic slide while the timer is off";
    EventSystem::InjectRelease(kScreenCentre + Vector2{-60, 0});
    StepSeconds(0.25f, kDt);
    EXPECT_NE(c->TimerId(), 0);
    EXPECT_EQ(c->CenterIndex(), 0);
    const float ended = Now();
    while (!c->IsPlayingTween()) StepFrames(1, kDt);
    EXPECT_NEAR(Now() - ended, 3.0f, 0.3f);
}

TEST_F(CarouselTest, ATapOnAPageReportsItsIndexAndTheCentre) {
    auto* c = Make<DragPages>();
    std::vector<std::pair<int, int>> clicks;
    c->onClickItem = [&](int page, int centre) { clicks.emplace_back(page, centre); };
    c->SetData(Pages(6), 0.0f, true);
    c->ChangePage(4);
    StepSeconds(1.5f, kDt);
    ASSERT_EQ(c->CenterIndex(), 4);
    Tap(kScreenCentre + Vector2{-300, 0});
    StepSeconds(1.0f, kDt);
    Tap(kScreenCentre);
    EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{3, 4}, {4, 4}}));
}

TEST_F(CarouselTest, NoTemplateLogsOnceAndAnEmptyArrayShowsNoPages) {
    Log::Capture log;
    auto* bare = Make<DragPages>(false);
    bare->SetData(Pages(3), 1.0f, true);
    bare->ChangePage(1);
    EXPECT_EQ(bare->CenterItem(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "UILoopPageView None Found Clone Instances"));

    log.Clear();
    auto* c = Make<AutoPages>();
    c->SetData({}, 1.0f, true);
    EXPECT_FALSE(c->CenterItem()->ActiveSelf());
    EXPECT_EQ(c->TimerId(), 0);
    c->ChangePage(0);
    StepSeconds(2.0f, kDt);
    EXPECT_FALSE(c->IsPlayingTween());
    EXPECT_TRUE(log.Lines().empty());
    c->SetData(Pages(2), 0.0f, true);
    EXPECT_TRUE(c->CenterItem()->ActiveSelf());
    EXPECT_EQ(Shown(*c), (std::vector<int>{1, 0, 1}));
}

}  // namespace
