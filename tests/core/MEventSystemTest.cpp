/*
 * Drives the event bus with handlers that append their names to a shared trace, then compares the
 * trace to see who ran and in what order. Around that it checks how many handles a key still has
 * and the exact lines printed to standard output. Several tests register, unregister or throw from
 * inside a handler: a removed handler is not called again, and an added one waits for the next
 * fire. The last tests leave ordering aside and look at the payloads, both as handlers receive
 * them and as their constructors fill in defaults.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/BattleEventTriggerArgs.h"
#include "core/MEventSystem.h"
#include "core/OpenShopEventArgs.h"
#include "core/ShowTipsEventArgs.h"
#include "testing/CoreFixture.h"

using Trace = std::vector<std::string>;
using CallBack = IMEventSystem::CallBack;

namespace {

class MEventSystemTest : public CoreTest {
protected:
    // One instance serves the whole process, so the tests here all work on the same bus.
    static MEventSystem& Bus() { return MEventSystem::getInstance(); }

    // A handler that records its name and answers `consume`.
    CallBack Handler(const std::string& name, bool consume = false) {
        // The handler keeps a pointer to the fixture and must not be fired after the test ends.
        // Each call makes a distinct callable, so a test that wants to unregister one has to keep
        // the CallBack it registered.
        return [this, name, consume](MEventArgs*) {
            trace.push_back(name);
            return consume;
        };
    }

    Trace trace;
};

TEST_F(MEventSystemTest, HandlersRunByPriorityHighestFirstEqualOnesInRegistrationOrder) {
    // Registered in an order that matches neither the expected one nor its reverse, so the trace
    // can only come from sorting by priority, with the two fives kept in the order they arrived.
    Bus().register_("k", Handler("first 5"), 5);
    Bus().register_("k", Handler("10"), 10);
    Bus().register_("k", Handler("second 5"), 5);
    Bus().register_("k", Handler("min"), MEventSystem::PRIORITY_MIN);
    Bus().register_("k", Handler("max"), MEventSystem::PRIORITY_MAX);
    Bus().fire("k", nullptr);
    EXPECT_EQ(trace, (Trace{"max", "10", "first 5", "second 5", "min"}));
}

TEST_F(MEventSystemTest, AHandlerReturningTrueConsumesTheEvent) {
    Bus().register_("k", Handler("A", true), 10);
    Bus().register_("k", Handler("B"), 1);
    Bus().fire("k", nullptr);
    EXPECT_EQ(trace, (Trace{"A"}));
}

TEST_F(MEventSystemTest, TheSameCallbackRegisteredTwiceRunsTwice) {
    // Both registrations use the same CallBack and priority, so unregister cannot tell them apart.
    // It removes one per call, which leaves a single "f" for the second fire.
    CallBack f = Handler("f");
    Bus().register_("k", f, 0);
    Bus().register_("k", f, 0);
    Bus().fire("k", nullptr);
    EXPECT_EQ(trace, (Trace{"f", "f"}));
    Bus().unregister("k", f, 0);
    trace.clear();
    Bus().fire("k", nullptr);
    EXPECT_EQ(trace, (Trace{"f"})) << "unregister kills one registration";
}

TEST_F(MEventSystemTest, UnregisterMatchesCallbackAndPriorityAndLeavesNoDeadHandles) {
    CallBack f = Handler("f");
    Bus().register_("k", f, 3);
    // Three near misses, each wrong in one respect: the priority, the callable, then the key. None
    // may remove the handler, so it still runs below.
    Bus().unregister("k", f, 4);
    Bus().unregister("k", Handler("f"), 3);  // another callable with the same body
    Bus().unregister("other", f, 3);
    Bus().fire("k", nullptr);
    EXPECT_EQ(trace, (Trace{"f"}));

    // Registering and unregistering over and over, with no fire between, leaves nothing.
    for (int i = 0; i < 100; ++i) {
        Bus().register_("k", f, 3);
        Bus().unregister("k", f, 3);
    }
    Bus().unregister("k", f, 3);
    EXPECT_EQ(Bus().HandleCount("k"), 0u);
    EXPECT_TRUE(Bus().HasKey("k"));

    trace.clear();
    // Capturing starts here so that the line printed by the earlier fire is not included. Since
    // the key keeps its entry, only the "fire event" line appears, without the "not found" line an
    // unknown key gets.
    testing::internal::CaptureStdout();
    Bus().fire("k", nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "fire event:k\n")
        << "a key whose handlers are gone still has its entry";
    EXPECT_TRUE(trace.empty());
}

TEST_F(MEventSystemTest, TheStandardOutputLines) {
    testing::internal::CaptureStdout();
    // A null callback is refused with a message and creates no entry, so the fire that follows
    // reports that the key was not found. The text is compared exactly, including the leading
    // space of that line.
    Bus().register_("on_round_start", nullptr, MEventSystem::PRIORITY_MIN);
    Bus().fire("on_round_start", nullptr);
    Bus().register_("on_round_end", Handler("h"), MEventSystem::PRIORITY_MIN);
    Bus().fire("on_round_end", nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "register error! key or callBack is Null!\n"
              "fire event:on_round_start\n"
              " fire event error! not found handle for Key:on_round_start\n"
              "fire event:on_round_end\n");
}

TEST_F(MEventSystemTest, AHandlerUnregisteringItselfFinishesAndIsGoneAfterTheFire) {
    // Declared before it is assigned because the lambda captures it by reference, to hand its own
    // CallBack to unregister.
    CallBack self;
    self = [&](MEventArgs*) {
        trace.push_back("self begins");
        // The callable is still running when it is removed. The bus must keep it alive until it
        // returns, because the next line still uses its captures.
        Bus().unregister("k", self, 0);
        trace.push_back("self ends");
        return false;
    };
    Bus().register_("k", self, 0);
    Bus().register_("k", Handler("other"), 0);
    Bus().fire("k", nullptr);
    EXPECT_EQ(trace, (Trace{"self begins", "self ends", "other"}));
    EXPECT_EQ(Bus().HandleCount("k"), 1u);
    trace.clear();
    Bus().fire("k", nullptr);
    EXPECT_EQ(trace, (Trace{"other"}));
}

TEST_F(MEventSystemTest, AHandlerRemovedBeforeItIsReachedIsNotCalled) {
    CallBack later = Handler("later");
    // Priority 1 puts this handler ahead of "later" at 0, so "later" is removed while it is still
    // waiting in the same fire. The one handle left at the end is this one.
    Bus().register_("k", [&](MEventArgs*) {
        trace.push_back("first");
        Bus().unregister("k", later, 0);
        return false;
    }, 1);
    Bus().register_("k", later, 0);
    Bus().fire("k", nullptr);
    EXPECT_EQ(trace, (Trace{"first"}));
    EXPECT_EQ(Bus().HandleCount("k"), 1u);
}

TEST_F(MEventSystemTest, AHandlerRegisteredDuringAFireIsFirstCalledByTheNext) {
    bool added = false;
    Bus().register_("k", [&](MEventArgs*) {
        trace.push_back("adder");
        // Without this flag the second fire would register "new" once more.
        if (!added) {
            added = true;
            // Priority 100 would place it ahead of the running handler, yet the fire in progress
            // does not go back for it. It comes first in the next one.
            Bus().register_("k", Handler("new"), 100);
        }
        return false;
    }, 0);
    Bus().fire("k", nullptr);
    EXPECT_EQ(trace, (Trace{"adder"}));
    trace.clear();
    Bus().fire("k", nullptr);
    EXPECT_EQ(trace, (Trace{"new", "adder"}));
}

TEST_F(MEventSystemTest, AFailingHandlerEndsTheFireButTheCleanUpStillHappens) {
    CallBack victim = Handler("victim");
    // The return type is spelled out because the body only throws. It would otherwise be deduced
    // as void, which does not fit a handler that returns bool.
    Bus().register_("k", [&](MEventArgs*) -> bool {
        Bus().unregister("k", victim, 0);
        throw std::runtime_error("payload of an unexpected kind");
    }, 1);
    Bus().register_("k", victim, 0);
    // The exception passes through fire to the caller, but the victim unregistered just before the
    // throw must still be cleared away. The one handle left is the handler that threw.
    EXPECT_THROW(Bus().fire("k", nullptr), std::runtime_error);
    EXPECT_EQ(Bus().HandleCount("k"), 1u) << "the dead handler left when the fire ended";

    // No fire is running any more: an unregister removes at once.
    CallBack g = Handler("g");
    // Were the bus to believe that the failed fire was still running, this removal would be put
    // off and the count would stay at 1.
    Bus().register_("j", g, 0);
    Bus().unregister("j", g, 0);
    EXPECT_EQ(Bus().HandleCount("j"), 0u);
}

TEST_F(MEventSystemTest, ThePayloadReachesTheHandlers) {
    std::string seen;
    Bus().register_("on_show_tips", [&](MEventArgs* args) {
        // Handlers get the base pointer, so the cast is how one tells which payload it was given.
        // A different kind yields null and would record "other".
        auto* tips = dynamic_cast<ShowTipsEventArgs*>(args);
        seen = tips != nullptr ? tips->id + (tips->show ? " shown" : " hidden") : "other";
        return false;
    }, MEventSystem::PRIORITY_MIN);
    // A local is enough for the payload, since the handlers have run by the time fire returns.
    ShowTipsEventArgs tips("card_10005", true);
    Bus().fire("on_show_tips", &tips);
    EXPECT_EQ(seen, "card_10005 shown");

    bool ran = false;
    OpenShopEventArgs shop([&ran] { ran = true; });
    shop.ShowEndCallback();
    EXPECT_TRUE(ran);
}

TEST(BattleEventTriggerArgsTest, AbsentTriggerAndTargetsDefaultToTheOwner) {
    // Made-up addresses that are compared but never followed. This works only as long as the
    // constructor stores the pointers without looking into the units.
    IUnit* owner = reinterpret_cast<IUnit*>(0x10);
    IUnit* trigger = reinterpret_cast<IUnit*>(0x20);
    IUnit* target = reinterpret_cast<IUnit*>(0x30);
    struct Case {
        const char* name;
        BattleEventTriggerArgs args;
        IUnit* wantTrigger;
        std::vector<IUnit*> wantTargets;
    };
    // A missing trigger or target list falls back to the owner, so with owner 0x10 and trigger
    // 0x20 the targets become {0x10}. With no owner either, the list holds one null rather than
    // being empty. A list that is passed in is kept even when empty, while the null trigger beside
    // it is still replaced by the owner.
    const Case cases[] = {
        {"only the key", BattleEventTriggerArgs("on_round_start"), nullptr, {nullptr}},
        {"owner only", BattleEventTriggerArgs("on_hit", owner), owner, {owner}},
        {"owner and trigger", BattleEventTriggerArgs("on_hit", owner, trigger), trigger, {owner}},
        {"targets given", BattleEventTriggerArgs("on_hit", owner, trigger, std::vector{target}),
         trigger, {target}},
        {"empty targets stay empty",
         BattleEventTriggerArgs("on_normal_attack", owner, nullptr, std::vector<IUnit*>{}), owner,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.args.triggerUnit, c.wantTrigger);
        EXPECT_EQ(c.args.targetUnits, c.wantTargets);
    }
    // Index 1 is the "owner only" row, so inserting a row above it would break these two checks.
    EXPECT_EQ(cases[1].args.eventId, "on_hit");
    EXPECT_EQ(cases[1].args.ownerUnit, owner);
}

}  // namespace
