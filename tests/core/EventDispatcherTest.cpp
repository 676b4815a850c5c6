/*
 * Pins the contract of EventDispatcher at compile time and at run time. The static_asserts fix
 * which argument types an event accepts, and the tests register listeners, broadcast, and compare
 * a trace of calls with the expected order. Broadcast calls the immediate listeners at once and,
 * if the event has queued listeners, also stores the arguments. BroadcastArgs later hands those
 * out one set per call. Listeners are held in static state, so they stay registered until they are
 * removed or the dispatcher is reset.
 */
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "core/EventDispatcher.h"
#include "platform/base/Log.h"
#include "testing/CoreFixture.h"

using platform::Log;
using platform::LogLevel;
using Trace = std::vector<std::string>;

namespace {

// The declared argument lists reject what a listener of that event could not take.
static_assert(EventSignature<EventsType::OnMoveBg>::Accepts<bool>());
// C++ would convert an int to bool silently, so the signature check has to be stricter than an
// ordinary call.
static_assert(!EventSignature<EventsType::OnMoveBg>::Accepts<int>());
static_assert(!EventSignature<EventsType::OnMoveBg>::Accepts<>());
static_assert(!EventSignature<EventsType::OnMoveBg>::Accepts<bool, bool>());
static_assert(EventSignature<EventsType::OnRecoverHpMp>::Accepts<float, float>());
static_assert(!EventSignature<EventsType::OnRecoverHpMp>::Accepts<double, float>());
// The type of a five-character string literal, whose sixth element is the terminating zero. Texts
// may be passed as literals without building a std::string first.
static_assert(EventSignature<EventsType::OnCheckBless>::Accepts<bool, const char (&)[6]>());
static_assert(EventSignature<EventsType::OnCheckBless>::Accepts<bool, std::string&>());
static_assert(!EventSignature<EventsType::OnCheckBless>::Accepts<bool, int>());
static_assert(EventSignature<EventsType::OnClickGene>::Accepts<int, std::string, int>());
static_assert(EventSignature<EventsType::OnCheckBag>::Accepts<BagData*>());
// A null pointer is a valid argument for a pointer event, but a pointer to another data type is
// not.
static_assert(EventSignature<EventsType::OnCheckBag>::Accepts<std::nullptr_t>());
static_assert(!EventSignature<EventsType::OnCheckBag>::Accepts<ShopData*>());
static_assert(!EventSignature<EventsType::OnBattleNpcAnimator>::Accepts<BagData*>());
// The listener type follows from the event's argument list, so a callback for one event cannot be
// registered for another with different arguments by mistake.
static_assert(std::is_same_v<EventDispatcher::Listener<EventsType::OnClickEquipedItem>,
                             platform::Delegate<platform::ItemInfo*>>);
static_assert(EventSignature<EventsType::OnSceneShake>::arity == 0);
// These events have no declared argument list, which is a different state from a declared empty
// one such as OnSceneShake.
static_assert(!EventSignature<EventsType::OnEnemyAttack>::defined);
static_assert(!EventSignature<EventsType::OnPlayerAttack>::defined);
static_assert(!EventSignature<EventsType::OnBattleEnd>::defined);

class EventDispatcherTest : public CoreTest {};

// A listener with an identity: the same method on the same object is equal across Binds.
struct Listener {
    std::string name;
    // Not owned. The trace has to outlive every broadcast that can reach this listener.
    Trace* trace;
    void OnMove(bool isMove) { trace->push_back(name + (isMove ? " true" : " false")); }
    // Builds a new delegate on each call, yet Unregister can find the one registered earlier
    // because both name the same method and object. The delegate refers to this object, so the
    // object must neither move nor go away while registered.
    EventDispatcher::Listener<EventsType::OnMoveBg> Bound() {
        return EventDispatcher::Listener<EventsType::OnMoveBg>::Bind<&Listener::OnMove>(this);
    }
};

TEST_F(EventDispatcherTest, RegisteringTheSameCallbackTwiceLogsOnceAndCallsOnce) {
    Trace trace;
    Listener a{"A", &trace};
    // Capturing starts before the first Register, so the single line expected below also shows
    // that a first registration logs nothing.
    Log::Capture log;
    EventDispatcher::Register<EventsType::OnMoveBg>(a.Bound());
    EventDispatcher::Register<EventsType::OnMoveBg>(a.Bound());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    EXPECT_EQ(log.Lines()[0].text, " 重复注册事件: OnMoveBg");

    EventDispatcher::Broadcast<EventsType::OnMoveBg>(true);
    EXPECT_EQ(trace, (Trace{"A true"}));
}

TEST_F(EventDispatcherTest, TheEventEntryGoesWithItsLastListenerAndComesBackWithTheNext) {
    Trace trace;
    Listener a{"A", &trace};
    EXPECT_FALSE(EventDispatcher::HasListenerEntry(EventsType::OnMoveBg));
    EventDispatcher::Register<EventsType::OnMoveBg>(a.Bound());
    EXPECT_TRUE(EventDispatcher::HasListenerEntry(EventsType::OnMoveBg));
    EventDispatcher::Unregister<EventsType::OnMoveBg>(a.Bound());
    EXPECT_FALSE(EventDispatcher::HasListenerEntry(EventsType::OnMoveBg));

    Log::Capture log;
    // The listener is already gone and so is the event's entry, which covers removal from an event
    // nobody listens to.
    EventDispatcher::Unregister<EventsType::OnMoveBg>(a.Bound());
    EXPECT_EQ(log.Lines().size(), 0u) << "removing what is not there is silent";
    EventDispatcher::Register<EventsType::OnMoveBg>(a.Bound());
    EventDispatcher::Broadcast<EventsType::OnMoveBg>(false);
    EXPECT_EQ(trace, (Trace{"A false"}));
}

TEST_F(EventDispatcherTest, ChangesDuringABroadcastNeverSkipAListener) {
    struct Case {
        const char* name;
        // What A does when called: the names of listeners it removes.
        std::vector<std::string> aRemoves;
        // The calls made during the broadcast in which A does its removals.
        Trace first;
        // The calls of the next broadcast, which shows who is still registered.
        Trace second;
    };
    // Each row starts with A, B and C registered in that order. In the third row A removes two
    // listeners at or before the next position, and C must still be called in the same broadcast,
    // giving A, C and then only C.
    const Case cases[] = {
        {"A removes itself", {"A"}, {"A", "B", "C"}, {"B", "C"}},
        {"A removes B before it is reached", {"B"}, {"A", "C"}, {"A", "C"}},
        {"A removes itself and B", {"A", "B"}, {"A", "C"}, {"C"}},
        {"A removes C, the last", {"C"}, {"A", "B"}, {"A", "B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share the static dispatcher. Without the reset, listeners of the previous row
        // would still be called, and they refer to local variables that no longer exist.
        EventDispatcher::ResetForTests();
        Trace trace;
        using L = EventDispatcher::Listener<EventsType::OnReplaceSkill>;
        // The listeners are kept in named variables because A has to pass the same ones to
        // Unregister.
        L b = [&trace](int32_t) { trace.push_back("B"); };
        L cl = [&trace](int32_t) { trace.push_back("C"); };
        // Declared before it is assigned, because the lambda captures this variable by reference
        // in order to remove itself.
        L a;
        a = [&](int32_t) {
            trace.push_back("A");
            for (const std::string& who : c.aRemoves) {
                const L& victim = who == "A" ? a : who == "B" ? b : cl;
                EventDispatcher::Unregister<EventsType::OnReplaceSkill>(victim);
            }
        };
        EventDispatcher::Register<EventsType::OnReplaceSkill>(a);
        EventDispatcher::Register<EventsType::OnReplaceSkill>(b);
        EventDispatcher::Register<EventsType::OnReplaceSkill>(cl);

        EventDispatcher::Broadcast<EventsType::OnReplaceSkill>(1);
        EXPECT_EQ(trace, c.first);
        trace.clear();
        // Where A is still registered it tries the same removal again, which finds nothing and
        // does nothing.
        EventDispatcher::Broadcast<EventsType::OnReplaceSkill>(2);
        EXPECT_EQ(trace, c.second);
    }
}

TEST_F(EventDispatcherTest, AListenerRegisteredDuringABroadcastIsCalledInIt) {
    Trace trace;
    Listener b{"B", &trace};
    Listener c{"C", &trace};
    EventDispatcher::Listener<EventsType::OnMoveBg> a = [&](bool) {
        trace.push_back("A");
        // Registers B while the broadcast is running. B is added behind C, so it is called last
        // but still in this broadcast.
        EventDispatcher::Register<EventsType::OnMoveBg>(b.Bound());
    };
    EventDispatcher::Register<EventsType::OnMoveBg>(a);
    EventDispatcher::Register<EventsType::OnMoveBg>(c.Bound());
    // Broadcast only once, because a second run of A would register B again and log a duplicate.
    EventDispatcher::Broadcast<EventsType::OnMoveBg>(true);
    EXPECT_EQ(trace, (Trace{"A", "C true", "B true"}));
}

TEST_F(EventDispatcherTest, TheLastListenerRemovingItselfLeavesNoEntryAfterTheBroadcast) {
    bool called = false;
    EventDispatcher::Listener<EventsType::OnSceneShake> self;
    self = [&] {
        called = true;
        EventDispatcher::Unregister<EventsType::OnSceneShake>(self);
        // The entry is kept while the broadcast is still using it, even though its last listener
        // has just gone. It is dropped when the broadcast ends, as the check after the call shows.
        EXPECT_TRUE(EventDispatcher::HasListenerEntry(EventsType::OnSceneShake));
    };
    EventDispatcher::Register<EventsType::OnSceneShake>(self);
    EventDispatcher::Broadcast<EventsType::OnSceneShake>();
    EXPECT_TRUE(called);
    EXPECT_FALSE(EventDispatcher::HasListenerEntry(EventsType::OnSceneShake));
}

TEST_F(EventDispatcherTest, BroadcastsNestAndAFailureGoesToTheCaller) {
    Trace trace;
    EventDispatcher::Register<EventsType::PauseBattle>([&](bool isPause) {
        trace.push_back(isPause ? "pause" : "resume");
        // Starts a second broadcast inside the first, with the flag inverted: pausing sends false
        // and resuming sends true.
        EventDispatcher::Broadcast<EventsType::OnMoveBg>(!isPause);
        trace.push_back("pause done");
    });
    EventDispatcher::Register<EventsType::OnMoveBg>([&](bool isMove) {
        trace.push_back(isMove ? "move" : "stop");
        // Throws for true only, so the same listeners serve both the run that completes and the
        // one that fails.
        if (isMove) throw std::runtime_error("listener broke");
    });
    EventDispatcher::Register<EventsType::OnMoveBg>([&](bool) { trace.push_back("second"); });

    EventDispatcher::Broadcast<EventsType::PauseBattle>(true);
    EXPECT_EQ(trace, (Trace{"pause", "stop", "second", "pause done"}));

    trace.clear();
    // Resuming sends true to the move listener, which throws. Neither "second" nor "pause done"
    // appears, because the exception leaves the inner broadcast and then the outer one.
    EXPECT_THROW(EventDispatcher::Broadcast<EventsType::PauseBattle>(false), std::runtime_error);
    EXPECT_EQ(trace, (Trace{"resume", "move"})) << "the failure ends both broadcasts";

    trace.clear();
    // A failed broadcast must not leave the event marked as still running or lose its listeners,
    // so both are called again here.
    EventDispatcher::Broadcast<EventsType::OnMoveBg>(false);
    EXPECT_EQ(trace, (Trace{"stop", "second"})) << "the bus is whole after a failure";
}

TEST_F(EventDispatcherTest, ArgumentsArriveAsDeclared) {
    std::vector<std::string> got;
    EventDispatcher::Register<EventsType::OnClickGene>(
        [&](int32_t type, const std::string& geneId, int32_t price) {
            got.push_back(std::to_string(type) + "/" + geneId + "/" + std::to_string(price));
        });
    EventDispatcher::Register<EventsType::OnRecoverHpMp>(
        [&](float hp, float mp) { got.push_back(std::to_string(hp + mp)); });
    EventDispatcher::Register<EventsType::OnRewardADFailed>(
        [&](const std::string& text) { got.push_back(text); });
    // Only a distinct address is needed. The pointer is compared and never dereferenced, so it
    // does not have to point at a real BagData.
    BagData* chosen = reinterpret_cast<BagData*>(&got);
    EventDispatcher::Register<EventsType::OnCheckBag>(
        [&](BagData* bag) { got.push_back(bag == chosen ? "that bag" : "another bag"); });

    EventDispatcher::Broadcast<EventsType::OnClickGene>(1, std::string("gene_3"), 250);
    // Both values and their sum are exact in binary, and std::to_string writes six decimals, hence
    // "0.750000".
    EventDispatcher::Broadcast<EventsType::OnRecoverHpMp>(0.25f, 0.5f);
    // A string literal has to reach a listener that takes a std::string.
    EventDispatcher::Broadcast<EventsType::OnRewardADFailed>("Failed");
    EventDispatcher::Broadcast<EventsType::OnCheckBag>(chosen);
    EXPECT_EQ(got, (std::vector<std::string>{"1/gene_3/250", "0.750000", "Failed", "that bag"}));
}

TEST_F(EventDispatcherTest, TheQueuedChannelStoresOnlyWhileItHasListenersAndDeliversOldestFirst) {
    // No queued listener exists yet, so this value is dropped and must not turn up in the
    // deliveries below.
    EventDispatcher::Broadcast<EventsType::OnReplaceSkill>(2);
    EXPECT_EQ(EventDispatcher::StoredArgCount(EventsType::OnReplaceSkill), 0u);

    std::vector<int32_t> delivered;
    int immediate = 0;
    EventDispatcher::Register<EventsType::OnReplaceSkill>([&](int32_t) { ++immediate; });
    // Goes to the queued channel of the same event, separate from the immediate listener
    // registered just before.
    EventDispatcher::RegisterArgs<EventsType::OnReplaceSkill>(
        [&](int32_t slot) { delivered.push_back(slot); });
    EventDispatcher::Broadcast<EventsType::OnReplaceSkill>(1);
    EventDispatcher::Broadcast<EventsType::OnReplaceSkill>(2);
    EXPECT_EQ(immediate, 2);
    EXPECT_TRUE(delivered.empty()) << "queued listeners wait for BroadcastArgs";
    EXPECT_EQ(EventDispatcher::StoredArgCount(EventsType::OnReplaceSkill), 2u);

    // Each call delivers one stored set, the oldest first, so only 1 arrives here and 2 stays
    // stored.
    EventDispatcher::BroadcastArgs<EventsType::OnReplaceSkill>();
    EXPECT_EQ(delivered, (std::vector<int32_t>{1}));
    EventDispatcher::BroadcastArgs<EventsType::OnReplaceSkill>();
    // Nothing is stored any more, so this extra call delivers nothing.
    EventDispatcher::BroadcastArgs<EventsType::OnReplaceSkill>();
    EXPECT_EQ(delivered, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(immediate, 2) << "delivering does not call the immediate listeners";

    EventDispatcher::Broadcast<EventsType::OnReplaceSkill>(3);
    // Drops the stored 3 and the queued listener with it, while the immediate listener stays
    // registered.
    EventDispatcher::ClearArgs();
    EXPECT_EQ(EventDispatcher::StoredArgCount(EventsType::OnReplaceSkill), 0u);
    EXPECT_EQ(EventDispatcher::QueuedListenerCount(EventsType::OnReplaceSkill), 0u);
    EXPECT_EQ(EventDispatcher::ListenerCount(EventsType::OnReplaceSkill), 1u);
}

TEST_F(EventDispatcherTest, EventNames) {
    EXPECT_EQ(EventsTypeName(EventsType::OnMoveBg), "OnMoveBg");
    EXPECT_EQ(EventsTypeName(EventsType::OnRewardADFinish_Role), "OnRewardADFinish_Role");
    EXPECT_EQ(EventsTypeName(EventsType::OnRewardADFailed), "OnRewardADFailed");
    // A value without a name gives its number as text, and that includes negative values.
    EXPECT_EQ(EventsTypeName(static_cast<EventsType>(22)), "22");
    EXPECT_EQ(EventsTypeName(static_cast<EventsType>(-1)), "-1");
}

}  // namespace
