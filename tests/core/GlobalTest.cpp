/*
 * Drives the start-up through scripted systems and checks it by comparing a text trace. A
 * TestSystem<N> follows its script in gBehaviour[N], throwing or waiting where told, and its
 * callbacks append lines to gTrace; the fixture clears both before a test. PlaceApp hands over the
 * StartUpList and then creates the App, after which StepFrames moves the start-up on by one group
 * a frame. Order, frame number and registration state all sit in the trace text, so a change in
 * start-up timing shows as a different line.
 */
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "core/App.h"
#include "core/BaseSystem.h"
#include "core/Global.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/tasks/NextFrame.h"
#include "testing/CoreFixture.h"

using platform::Log;
using platform::LogLevel;
using Trace = std::vector<std::string>;

namespace {

// The systems are created by the start-up and not by the tests, so a global is how their calls
// reach the expectations.
Trace gTrace;

// The step at which a system throws. The first three end the start-up; StartSystemAsync is only
// logged.
enum class FailAt { Nowhere, Constructor, RegisterEvents, StartSystem, StartSystemAsync };

struct SystemScript {
    FailAt failAt = FailAt::Nowhere;
    // Has no effect together with FailAt::StartSystemAsync, because the throw comes before the
    // wait.
    bool asyncWaitsAFrame = false;
};

// Per test system number: how it behaves.
SystemScript gBehaviour[8];

// A system that records every call with its number and the frame, and what it can see of the
// registry while it is being added.
template <int N>
class TestSystem : public BaseSystem {
public:
    // N indexes gBehaviour, so a system that is constructed needs a number from 0 to 7.
    TestSystem() {
        // Recorded before the throw, here and in the other callbacks, so a failing step still
        // leaves its own line in the trace.
        Record("ctor");
        if (gBehaviour[N].failAt == FailAt::Constructor) throw std::runtime_error("ctor broke");
    }
    void RegisterEvents() override {
        Record("RegisterEvents");
        if (gBehaviour[N].failAt == FailAt::RegisterEvents)
            throw std::runtime_error("events broke");
    }
    void StartSystem() override {
        // This override sets no running flag itself; Running(), checked after the start-up, relies
        // on the base class for it.
        BaseSystem::StartSystem();
        Record("StartSystem");
        if (gBehaviour[N].failAt == FailAt::StartSystem) throw std::runtime_error("start broke");
    }
    platform::Task<> StartSystemAsync() override {
        Record("StartSystemAsync");
        if (gBehaviour[N].failAt == FailAt::StartSystemAsync) {
            // The co_await below makes this a coroutine, so the exception ends up in the returned
            // task and is not thrown at the caller.
            throw std::runtime_error("async broke");
        }
        if (gBehaviour[N].asyncWaitsAFrame) {
            co_await platform::NextFrame();
            Record("StartSystemAsync resumed");
        }
    }
    void OnAppQuit() override { Record("OnAppQuit"); }
    void OnAppPause(bool isPause) override { Record(isPause ? "pause" : "resume"); }

    bool Running() const { return IsSystemRunning; }

private:
    // System 3 constructed in frame 2 gives "3 ctor f2". Once the registry finds the system, "
    // (visible)" is added, so a line without it proves the call came before registration.
    void Record(const std::string& what) {
        std::string line = std::to_string(N) + " " + what + " f" +
                           std::to_string(platform::Time::FrameCount());
        // Seen from inside: is this system already findable?
        if (Global::GetSystem<TestSystem<N>>() != nullptr) line += " (visible)";
        gTrace.push_back(line);
    }
};

// Shortcuts for the test systems, as Global's real shortcuts are for the real ones.
TestSystem<1>* gShortcut1 = nullptr;
TestSystem<2>* gShortcut2 = nullptr;

// Resets the script, trace and shortcuts, which are globals and would otherwise carry one test's
// failures into the next.
class GlobalTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        gTrace.clear();
        for (SystemScript& b : gBehaviour) b = SystemScript{};
        gShortcut1 = nullptr;
        gShortcut2 = nullptr;
    }

    // Three groups like the game's: {1, 2}, {3}, {4, 5}; the opening records itself.
    static StartUpList ThreeGroups() {
        StartUpList list;
        list.groups = {
            {SystemEntry::Of<TestSystem<1>>(gShortcut1),
             SystemEntry::Of<TestSystem<2>>(gShortcut2)},
            {SystemEntry::Of<TestSystem<3>>()},
            {SystemEntry::Of<TestSystem<4>>(), SystemEntry::Of<TestSystem<5>>()},
        };
        // The co_return makes the lambda a coroutine. It captures nothing, so its task does not
        // depend on the lambda object staying alive.
        list.enterInitScene = []() -> platform::Task<> {
            gTrace.push_back("open first panel f" + std::to_string(platform::Time::FrameCount()));
            co_return;
        };
        return list;
    }

    // The first scene's App, which starts the start-up in frame 1.
    static void PlaceApp(StartUpList list) {
        // The list has to be in place before the App runs its first frame, since that is where the
        // start-up begins.
        Global::SetStartUpList(std::move(list));
        platform::GameObject::Create("App")->AddComponent<App>();
    }
};

TEST_F(GlobalTest, GroupsAreAddedOneFrameApartEachSystemInItsFixedSequence) {
    PlaceApp(ThreeGroups());
    // Three groups need three frames; the fourth shows that nothing more follows.
    StepFrames(4);
    // The panel opens in frame 3 with the last group, not a frame later.
    EXPECT_EQ(gTrace, (Trace{
                          "1 ctor f1", "1 RegisterEvents f1", "1 StartSystem f1",
                          "1 StartSystemAsync f1",  //
                          "2 ctor f1", "2 RegisterEvents f1", "2 StartSystem f1",
                          "2 StartSystemAsync f1",  //
                          "3 ctor f2", "3 RegisterEvents f2", "3 StartSystem f2",
                          "3 StartSystemAsync f2",  //
                          "4 ctor f3", "4 RegisterEvents f3", "4 StartSystem f3",
                          "4 StartSystemAsync f3",  //
                          "5 ctor f3", "5 RegisterEvents f3", "5 StartSystem f3",
                          "5 StartSystemAsync f3",  //
                          "open first panel f3",
                      }))
        << "no step may see its own system registered";
    EXPECT_EQ(Global::GetStartUpState(), Global::StartUpState::Done);

    std::vector<std::type_index> order;
    // Systems() is walked in the order of registration, which the quit and pause tests below rely
    // on too.
    for (const auto& [type, system] : Global::Systems()) order.push_back(type);
    EXPECT_EQ(order, (std::vector<std::type_index>{typeid(TestSystem<1>), typeid(TestSystem<2>),
                                                   typeid(TestSystem<3>), typeid(TestSystem<4>),
                                                   typeid(TestSystem<5>)}));
    EXPECT_EQ(gShortcut1, Global::GetSystem<TestSystem<1>>());
    EXPECT_TRUE(gShortcut1->Running());
    EXPECT_EQ(gShortcut2, Global::GetSystem<TestSystem<2>>());
}

TEST_F(GlobalTest, AppStartsTheStartUpOnItsFirstFrameAndSurvivesSceneLoads) {
    PlaceApp(ThreeGroups());
    // Adding the component is not enough: the instance is set, and the start-up begun, in the
    // first frame.
    EXPECT_EQ(App::Ins(), nullptr);
    EXPECT_TRUE(gTrace.empty());
    StepFrames(1);
    ASSERT_NE(App::Ins(), nullptr);
    EXPECT_TRUE(platform::Scene::IsKeptOnLoad(&App::Ins()->GetGameObject()));
    // One of three groups has been added, so the start-up is under way but not done.
    EXPECT_EQ(Global::GetStartUpState(), Global::StartUpState::Running);
}

TEST_F(GlobalTest, AShortcutIsSetOnlyOnceItsSystemIsAddedAndTheNextOneSeesIt) {
    StartUpList list;
    list.groups = {{SystemEntry::Of<TestSystem<1>>(gShortcut1), SystemEntry::Of<TestSystem<2>>()}};
    // Both flags start at the value that fails the test, so a create function that is never called
    // cannot pass unnoticed.
    bool shortcutWhileAdding = true;
    bool shortcutForNext = false;
    // Only create is replaced; setting the shortcut is still left to the entry that Of built. The
    // flag is captured by reference and must outlive the frame stepped below.
    list.groups[0][0].create = [&shortcutWhileAdding] {
        auto system = std::make_unique<TestSystem<1>>();
        shortcutWhileAdding = gShortcut1 != nullptr;
        return system;
    };
    list.groups[0][1].create = [&shortcutForNext] {
        shortcutForNext = gShortcut1 != nullptr && Global::GetSystem<TestSystem<1>>() == gShortcut1;
        return std::make_unique<TestSystem<2>>();
    };
    PlaceApp(std::move(list));
    StepFrames(1);
    EXPECT_FALSE(shortcutWhileAdding);
    EXPECT_TRUE(shortcutForNext);
}

TEST_F(GlobalTest, GetSystemFindsOnlyTheExactType) {
    PlaceApp(ThreeGroups());
    StepFrames(3);
    ASSERT_EQ(Global::Systems().Size(), 5u);
    // The registry is keyed by exact type, so a base class finds nothing although the registered
    // systems derive from it.
    EXPECT_EQ(Global::GetSystem<BaseSystem>(), nullptr);
    EXPECT_EQ(Global::GetSystem<BaseContainer>(), nullptr);
    EXPECT_EQ(Global::GetSystem<TestSystem<7>>(), nullptr);
    EXPECT_NE(Global::GetSystem<TestSystem<5>>(), nullptr);
}

TEST_F(GlobalTest, QuitInTheFirstFrameReachesOnlyTheFirstGroupInOrder) {
    PlaceApp(ThreeGroups());
    StepFrames(1);
    gTrace.clear();
    platform::FrameDriver::NotifyQuit();
    // Groups two and three are not added yet, so systems 3 to 5 hear nothing. The lines are now
    // visible because registration is over for these two.
    EXPECT_EQ(gTrace, (Trace{"1 OnAppQuit f1 (visible)", "2 OnAppQuit f1 (visible)"}));
}

TEST_F(GlobalTest, PauseThenResumeFanOutInRegistrationOrder) {
    PlaceApp(ThreeGroups());
    StepFrames(3);
    gTrace.clear();
    platform::FrameDriver::NotifyPause(true);
    platform::FrameDriver::NotifyPause(false);
    EXPECT_EQ(gTrace, (Trace{"1 pause f3 (visible)", "2 pause f3 (visible)", "3 pause f3 (visible)",
                             "4 pause f3 (visible)", "5 pause f3 (visible)",
                             "1 resume f3 (visible)", "2 resume f3 (visible)",
                             "3 resume f3 (visible)", "4 resume f3 (visible)",
                             "5 resume f3 (visible)"}));
}

// One failing step of system 3, with the error it throws and the lines system 3 leaves up to and
// including that step.
struct FailureCase {
    const char* name;
    FailAt failAt;
    const char* error;
    Trace traceOfSystem3;
};

TEST_F(GlobalTest, AFailureWhileAddingASystemEndsTheStartUpThere) {
    const FailureCase cases[] = {
        {"constructor", FailAt::Constructor, "ctor broke", {"3 ctor f2"}},
        {"RegisterEvents", FailAt::RegisterEvents, "events broke",
         {"3 ctor f2", "3 RegisterEvents f2"}},
        {"StartSystem", FailAt::StartSystem, "start broke",
         {"3 ctor f2", "3 RegisterEvents f2", "3 StartSystem f2"}},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one test, so SetUp does not run between them and its work is repeated
        // here. The reset also has to restart the frame count, since each case expects its first
        // group in f1.
        ResetCoreForTests();
        RegisterCoreTypes();
        platform::GameObject::Create("Observable")->AddComponent<Observable>();
        gTrace.clear();
        // Overwrites the previous case's script; no other entry is changed in this test.
        gBehaviour[3].failAt = c.failAt;

        Log::Capture log;
        PlaceApp(ThreeGroups());
        // Long enough for the third group and the panel, both due in frame 3, to show up if the
        // start-up went on by mistake.
        StepFrames(4);

        Trace expected = {"1 ctor f1", "1 RegisterEvents f1", "1 StartSystem f1",
                          "1 StartSystemAsync f1", "2 ctor f1", "2 RegisterEvents f1",
                          "2 StartSystem f1", "2 StartSystemAsync f1"};
        expected.insert(expected.end(), c.traceOfSystem3.begin(), c.traceOfSystem3.end());
        EXPECT_EQ(gTrace, expected) << "nothing after the failing system, no first panel";
        EXPECT_TRUE(Global::StartUpFailed());
        const std::string error = std::string("TestSystem<3>: ") + c.error;
        EXPECT_EQ(Global::StartUpError(), error);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "start-up failed in " + error));
        // Systems 1 and 2 stay registered; the failing one is never stored, whichever step it
        // broke at.
        EXPECT_EQ(Global::Systems().Size(), 2u);
        EXPECT_EQ(Global::GetSystem<TestSystem<3>>(), nullptr);

        gTrace.clear();
        platform::FrameDriver::NotifyQuit();
        // The systems added before the failure still get the quit call, in frame 4 after the four
        // steps above.
        EXPECT_EQ(gTrace, (Trace{"1 OnAppQuit f4 (visible)", "2 OnAppQuit f4 (visible)"}));
    }
}

TEST_F(GlobalTest, StartSystemAsyncRunsOnWithoutHoldingTheStartUpAndItsFailureIsOnlyLogged) {
    // System 1 is still waiting when system 2 is added, and system 2's task fails at once; neither
    // may hold back the groups after them.
    gBehaviour[1].asyncWaitsAFrame = true;
    gBehaviour[2].failAt = FailAt::StartSystemAsync;
    Log::Capture log;
    PlaceApp(ThreeGroups());
    StepFrames(3);
    EXPECT_EQ(Global::GetStartUpState(), Global::StartUpState::Done);
    // System 2 counts among the five: a failed asynchronous start does not take it out of the
    // registry.
    EXPECT_EQ(Global::Systems().Size(), 5u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "fire-and-forget task: async broke"));
    // System 1's wait resumes in frame 2, after the start-up's own wait: the start-up was
    // started first.
    auto resumed =
        std::find(gTrace.begin(), gTrace.end(), "1 StartSystemAsync resumed f2 (visible)");
    auto group2 = std::find(gTrace.begin(), gTrace.end(), "3 StartSystemAsync f2");
    ASSERT_NE(resumed, gTrace.end());
    // Both waits end in frame 2. The start-up's goes first and adds system 3 completely, so system
    // 1's line comes directly after system 3's last one.
    EXPECT_EQ(resumed, group2 + 1);
}

TEST_F(GlobalTest, StoringAgainUnderATypeReplacesItInPlace) {
    StartUpList list;
    // Three entries but two types: the third stores a second TestSystem<1> over the first.
    list.groups = {{SystemEntry::Of<TestSystem<1>>(), SystemEntry::Of<TestSystem<2>>(),
                    SystemEntry::Of<TestSystem<1>>(gShortcut1)}};
    PlaceApp(std::move(list));
    StepFrames(1);
    ASSERT_EQ(Global::Systems().Size(), 2u);
    // The replacement keeps the first position, although it was created after system 2.
    EXPECT_EQ(Global::Systems().begin()->first, std::type_index(typeid(TestSystem<1>)));
    EXPECT_EQ(Global::GetSystem<TestSystem<1>>(), gShortcut1) << "the later one holds the slot";

    gTrace.clear();
    platform::FrameDriver::NotifyQuit();
    EXPECT_EQ(gTrace, (Trace{"1 OnAppQuit f1 (visible)", "2 OnAppQuit f1 (visible)"}))
        << "the replaced system gets nothing";
}

TEST_F(GlobalTest, TheStartUpRunsOnce) {
    Global::SetStartUpList(ThreeGroups());
    // Called without an App and before any frame, so the first group is added within this call and
    // its lines carry f0.
    Global::StartUp().Forget();
    // Capturing starts after the first call, so the warning can only come from the second.
    Log::Capture log;
    Global::StartUp().Forget();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "already started"));
    StepFrames(3);
    // A second run would have put another "1 ctor f0" here, as no frame passes between the two
    // calls.
    EXPECT_EQ(std::count(gTrace.begin(), gTrace.end(), "1 ctor f0"), 1);
    EXPECT_EQ(Global::Systems().Size(), 5u);
}

}  // namespace
