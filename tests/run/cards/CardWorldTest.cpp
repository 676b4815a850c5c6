// The card table with its real templates on an overlay canvas (world units are screen pixels),
// a recording provider and listener, the pointer injected and frames stepped by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/colliders/BoxCollider2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/NodeTemplate.h"
#include "platform/scene/TimeScaleService.h"
#include "platform/ui/EventSystem.h"
#include "run/cards/CardSellPanel.h"
#include "run/cards/CardWorldManager.h"
#include "run/cards/CardWorldTypes.h"
#include "run/cards/GameCard.h"
#include "testing/CardWorldRecorders.h"
#include "testing/UIFixture.h"

namespace {

using namespace platform;
using Lines = std::vector<std::string>;

constexpr Vector3 kCentre{540, 960, 0};  // the table's centre on the 1080 x 1920 screen

// Turns an offset from the table's centre into a world point: W(-300, 0) is (240, 960).
Vector3 W(float x, float y) { return kCentre + Vector3{x, y, 0}; }

// Each test gets the real table with an empty pool of cards, drives it through injected pointer
// events and reads the outcome from the listener's lines and the pieces' state. Time moves just
// when a test steps it, so whatever is checked right after an event happened within that event.
class CardWorldTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // The card types have to be known before the template that uses them is instantiated
        // below.
        RegisterCardWorldTypes();
        GameObject* canvas = MakeCanvas();
        table = NodeTemplate::Instantiate("Prefab/UI/Battle/CardWorld/CardWorldTable", canvas);
        ASSERT_NE(table, nullptr);
        manager = CardWorldManager::mInst;
        ASSERT_EQ(manager, table->GetComponent<CardWorldManager>());
        // Set before Init, and before any spawn: without a provider NewCard returns null.
        manager->SetDataProvider(&provider);
        manager->SetCardWorldListener(&listener);
        manager->Init();
        StepFrames(1);
    }

    // A card of that id placed at (x, y) from the table's centre, without events.
    GameCard* Place(const std::string& id, float x, float y) {
        // The last argument suppresses the events, so placing cards leaves no "new" lines in the
        // listener's calls.
        GameCard* card = manager->NewCard(id, W(x, y), W(x, y), true);
        EXPECT_NE(card, nullptr) << id;
        // Longer than the 0.2 s flight, so the card is at rest when the test goes on.
        StepSeconds(0.25f);
        return card;
    }

    static Vector2 At(Vector3 world) { return world.XY(); }
    static Vector2 At(GameCard* card) { return card->GetTransform().Position().XY(); }

    // Picks the piece up, drags it to the world point, holds it there for the frames (at
    // least 2) and releases it: a hold of 8 frames or fewer is a tap.
    void Drop(GameCard* card, Vector3 to, int frames = 20) {
        // One frame passes before the move and frames - 1 after it, so the piece is held for
        // exactly the given number of frames. With fewer than 2 no frame would pass between the
        // move and the release, and the overlaps at the new place would not be noticed.
        EventSystem::InjectPress(At(card));
        StepFrames(1);
        EventSystem::InjectMove(At(to));
        StepFrames(frames - 1);
        EventSystem::InjectRelease(At(to));
    }

    GameObject* Node(const std::string& path) const { return table->Find(path); }
    GameObject* SellArea() const { return Node("SellArea"); }
    Vector3 SellZone() const { return SellArea()->GetTransform().Position(); }
    Vector3 BattleZone() const { return Node("BattleZone")->GetTransform().Position(); }
    Vector3 Spawn() const { return Node("CardSpawn")->GetTransform().Position(); }
    Image* Highlight() const { return Node("BattleZone/Highlight")->GetComponent<Image>(); }

    // Compares x and y and leaves depth out.
    static void ExpectAt(GameCard* card, Vector3 world, float tolerance = 0.01f) {
        Vector3 p = card->GetTransform().Position();
        EXPECT_NEAR(p.x, world.x, tolerance);
        EXPECT_NEAR(p.y, world.y, tolerance);
    }

    // Members of the fixture, since the manager keeps pointers to both: they must outlive the test
    // body and TearDown.
    RecordingProvider provider;
    RecordingListener listener;
    GameObject* table = nullptr;
    CardWorldManager* manager = nullptr;
};

TEST_F(CardWorldTest, AFreshTableHasThePartsDefaults) {
    GameObject* node = GameObject::CreateUI("Bare");
    // Adding the component wakes it, and that makes it the current instance in place of the
    // fixture's table.
    auto* bare = node->AddComponent<CardWorldManager>();
    EXPECT_FLOAT_EQ(bare->OpenPackageMoveScale, 0.002f);
    EXPECT_FLOAT_EQ(bare->CraftMoveScale, 0.0015f);
    EXPECT_EQ(bare->newCardScale, (Vector3{0.65f, 0.65f, 0.65f}));
    EXPECT_EQ(CardWorldManager::mInst, bare) << "the table that woke last";
    GameObject::DestroyImmediate(node);
    // Destroying it leaves no current instance; the fixture's table does not get the role back.
    EXPECT_EQ(CardWorldManager::mInst, nullptr);
    EXPECT_FLOAT_EQ(GameCard::ClickTime, 0.15f);
}

TEST_F(CardWorldTest, SpawningTakesTheProvidersRollUnlessGivenAndCountsTheCards) {
    Text* capacity = Node("Capacity")->GetComponent<Text>();
    EXPECT_EQ(capacity->GetText(), "0/15");
    struct Case {
        int32_t rarity, slotPoint, wantRarity, wantSlot;
    };
    // A rarity of 0 or less and a negative slot mean "not given", and the provider's 2 and 5 are
    // used. Slot 0 is a real value, so the third case keeps its 3 and 0.
    for (const Case& c : {Case{0, -1, 2, 5}, Case{-3, -2, 2, 5}, Case{3, 0, 3, 0}}) {
        GameCard* card = manager->NewCardWithRarity("a", Spawn(), Spawn(), false, c.rarity, c.slotPoint);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->cardViewData.rarity, c.wantRarity);
        EXPECT_EQ(card->cardViewData.slotPoint, c.wantSlot);
        EXPECT_EQ(card->GetCardState(), ECardState::eInPool);
        EXPECT_EQ(card->GetTransform().LocalScale(), (Vector3{0.65f, 0.65f, 0.65f}));
    }
    EXPECT_EQ(manager->AllCardCount, 3);
    EXPECT_EQ(capacity->GetText(), "3/15");
    EXPECT_EQ(listener.calls, (Lines{"new a", "new a", "new a"}));
    // A refused spawn returns null and leaves the count alone, which is why the last check of this
    // test still finds 3.
    EXPECT_EQ(manager->NewCard("zz", false), nullptr) << "an id without data spawns nothing";
    EXPECT_EQ(manager->NewCardPackage("pz"), nullptr);
    manager->SetDataProvider(nullptr);
    EXPECT_EQ(manager->NewCard("a", false), nullptr) << "nothing without a provider";
    EXPECT_FALSE(manager->LoadCache());
    EXPECT_EQ(manager->AllCardCount, 3);
}

TEST_F(CardWorldTest, ACardFliesFromItsSourceToItsTargetIn02Seconds) {
    GameCard* card = manager->NewCard("a", W(0, 0), W(200, 0), false);
    ExpectAt(card, W(0, 0));
    // The listener is called at the spawn, before the flight, with the target and not the current
    // position.
    EXPECT_EQ(listener.newPositions.back(), W(200, 0)) << "the listener hears where it lands";
    StepSeconds(0.1f);
    EXPECT_GT(card->GetTransform().Position().x, W(0, 0).x);
    EXPECT_LT(card->GetTransform().Position().x, W(200, 0).x);
    // 0.22 s in total, just past the flight time.
    StepSeconds(0.12f);
    ExpectAt(card, W(200, 0));
    // A package starts at the spawn point and flies to that point plus the offset.
    GameCard* pack = manager->NewCardPackageWithOffset("p1", {50, 0, 0});
    ExpectAt(pack, Spawn());
    StepSeconds(0.25f);
    ExpectAt(pack, Spawn() + Vector3{50, 0, 0});
    EXPECT_EQ(manager->AllCardPackageCount, 1);
    EXPECT_EQ(pack->mPackageCards, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(listener.calls, (Lines{"new a", "newpack p1"}));
}

// The provider composes a with b and with c but not with d, so picking up a must change the first
// two and leave d alone. No frame is stepped before the checks: the states change within the
// press.
TEST_F(CardWorldTest, PickingUpLightsOnlyTheCardsThatComposeAndReleasingPutsThemBack) {
    GameCard* a = Place("a", -300, 0);
    GameCard* b = Place("b", 0, 0);
    GameCard* c = Place("c", 300, 0);
    GameCard* d = Place("d", 0, -300);
    EventSystem::InjectPress(At(a));
    EXPECT_EQ(a->GetCardState(), ECardState::eSelected);
    EXPECT_EQ(b->GetCardState(), ECardState::eWaitCraft);
    EXPECT_EQ(c->GetCardState(), ECardState::eWaitCraft);
    EXPECT_EQ(d->GetCardState(), ECardState::eInPool);
    EXPECT_TRUE(b->shapeCraftFrame->IsShown());
    // This colour says "could compose"; a partner that is actually overlapped gets
    // CraftFrameColor.
    EXPECT_EQ(b->shapeCraftFrame->GetColor(), b->EnableFrameColor);
    EXPECT_FALSE(d->shapeCraftFrame->IsShown());
    EXPECT_TRUE(Highlight()->Enabled()) << "a may be used in battle";
    StepFrames(20);
    EventSystem::InjectRelease(At(a));
    for (GameCard* card : {a, b, c, d}) {
        EXPECT_EQ(card->GetCardState(), ECardState::eInPool);
        EXPECT_FALSE(card->shapeCraftFrame->IsShown());
    }
    EXPECT_FALSE(Highlight()->Enabled());
    EXPECT_EQ(listener.calls, (Lines{"select a 1", "select a 0"}));

    // The counterpart: d composes with none of the others, so nothing lights up.
    EventSystem::InjectPress(At(d));
    EXPECT_FALSE(Highlight()->Enabled()) << "d may not be used in battle";
    EXPECT_EQ(b->GetCardState(), ECardState::eInPool);
    EventSystem::InjectRelease(At(d));
}

TEST_F(CardWorldTest, TheHeldPieceLiftsOnGameTimeAndSettlesOnRelease) {
    GameCard* a = Place("a", 0, 0);
    // Slows game time to a tenth, which tells a lift on game time from one on real time.
    TimeScaleService::Hold(0.1f);
    EventSystem::InjectPress(At(a));
    StepSeconds(0.1f);
    EXPECT_LT(a->tranCardRoot->LocalPosition().x, 1.0f) << "0.1 s of real time is 0.01 s of game time";
    // Now 1.1 s of real time have passed, 0.11 s of game time, and the lift is complete.
    StepSeconds(1.0f);
    EXPECT_EQ(a->tranCardRoot->LocalPosition(), (Vector3{5, 6, -20}));
    TimeScaleService::Release();
    EventSystem::InjectRelease(At(a));
    // At normal speed again, so 0.12 s is enough for the way back.
    StepSeconds(0.12f);
    EXPECT_EQ(a->tranCardRoot->LocalPosition(), Vector3::Zero());
}

// Follows one composition through its stages: overlap while held, both pieces locked on release, a
// swing apart, the meeting at the midpoint, then the events and the new card.
TEST_F(CardWorldTest, TwoCardsComposeAtTheirMidpointAfterTwoSteps) {
    GameCard* a = Place("a", -300, 0);
    GameCard* b = Place("b", 0, 0);
    const int64_t keyA = 7, keyB = 8;
    // The cards were placed without the listener, so the test sets keys it can recognise in the
    // "consume" lines.
    a->cardViewData.storeKey = keyA;
    b->cardViewData.storeKey = keyB;
    Log::Capture log;
    EventSystem::InjectPress(At(a));
    StepFrames(1);
    EventSystem::InjectMove(At(W(40, 0)));
    StepFrames(19);
    EXPECT_EQ(a->ColliderCard(), b);
    EXPECT_EQ(b->ColliderCard(), a);
    EXPECT_EQ(b->shapeCraftFrame->GetColor(), b->CraftFrameColor) << "the partner lights up";
    EventSystem::InjectRelease(At(W(40, 0)));
    EXPECT_EQ(a->GetCardState(), ECardState::eInCrafting);
    EXPECT_EQ(b->GetCardState(), ECardState::eInCrafting);
    EXPECT_FALSE(a->Enabled()) << "a composing piece cannot be picked up";

    // M is (20, 0): each card swings 100 x 0.4 = 40 away from it, then meets there.
    StepSeconds(0.2f);
    // a was released at 40 and b lies at 0, so moving 40 further from the midpoint takes a to 80
    // and b to -40.
    ExpectAt(a, W(80, 0), 0.5f);
    ExpectAt(b, W(-40, 0), 0.5f);
    StepSeconds(0.15f);
    EXPECT_EQ(listener.calls, (Lines{"select a 1", "select a 0"})) << "nothing before 0.4 s";
    // 0.45 s after the release the composition is over. Both parts are consumed before the craft
    // is reported, and the new card comes last.
    StepSeconds(0.1f);
    EXPECT_EQ(listener.calls, (Lines{"select a 1", "select a 0", "consume a 7", "consume b 8",
                                     "craft a b ab", "new ab"}));
    ASSERT_FALSE(listener.newPositions.empty());
    EXPECT_NEAR(listener.newPositions.back().x, W(20, 0).x, 0.01f);
    EXPECT_NEAR(listener.newPositions.back().y, W(20, 0).y, 0.01f);
    // The result reuses the first freed piece of the pool.
    ASSERT_EQ(manager->mAllGameCard.size(), 1u);
    EXPECT_EQ(manager->mAllGameCard[0].Get(), a);
    EXPECT_EQ(a->cardViewData.id, "ab");
    EXPECT_TRUE(a->Enabled());
    // Two pieces were freed and one reused, so b stays hidden in the pool.
    EXPECT_FALSE(b->GetGameObject().ActiveSelf());
    EXPECT_EQ(manager->AllCardCount, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "CraftCard1:ab"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "CraftCard2:ab"));
}

// Overlapping alone changes nothing. The wait of 0.5 s is longer than a composition takes, so a
// wrongly started one would show.
TEST_F(CardWorldTest, ADropOntoACardThatDoesNotComposeLeavesBothWhereTheyAre) {
    GameCard* a = Place("a", -300, 0);
    GameCard* d = Place("d", 0, 0);
    Drop(a, W(40, 0));
    StepSeconds(0.5f);
    ExpectAt(a, W(40, 0));
    ExpectAt(d, W(0, 0));
    EXPECT_EQ(a->GetCardState(), ECardState::eInPool);
    EXPECT_EQ(listener.calls, (Lines{"select a 1", "select a 0"}));
}

TEST_F(CardWorldTest, LeavingTheCurrentOverlapMakesTheLastRemainingOneCurrentAgain) {
    GameCard* a = Place("a", -400, 0);
    GameCard* b = Place("b", 0, 0);
    GameCard* c = Place("c", 100, 0);
    EventSystem::InjectPress(At(a));
    StepFrames(1);
    // Halfway between b at 0 and c at 100, so a overlaps both.
    EventSystem::InjectMove(At(W(50, 0)));
    StepFrames(1);
    EXPECT_EQ(a->TriggeredColliders().size(), 2u);
    EXPECT_EQ(a->ColliderCard(), c) << "the later overlap is current";
    // c is now 160 away and b 60. With c gone from the list, b has to become current again, or the
    // release would compose with nothing or with the wrong card.
    EventSystem::InjectMove(At(W(-60, 0)));  // still over b, off c
    StepFrames(1);
    EXPECT_EQ(a->ColliderCard(), b);
    EXPECT_EQ(a->TriggeredColliders().size(), 1u);
    EventSystem::InjectRelease(At(W(-60, 0)));
    StepSeconds(0.5f);
    EXPECT_EQ(listener.calls.back(), "new ab") << "a composes with b, the current partner";
}

TEST_F(CardWorldTest, ACardDroppedOnTheShownSellZoneIsSoldWithItsKey) {
    // Spawned with events, because the sale is to report the key it receives from the listener.
    GameCard* a = manager->NewCard("a", W(0, 0), W(0, 0), false);  // key 100
    StepSeconds(0.25f);
    // Hidden, the zone takes nothing.
    Drop(a, SellZone());
    EXPECT_EQ(a->SellPanel(), nullptr);
    EXPECT_TRUE(a->GetGameObject().ActiveSelf());
    // From here on the zone is active, with the card still lying at its place from the drop above.
    manager->ToggleSellArea();
    ASSERT_TRUE(SellArea()->ActiveSelf());
    listener.calls.clear();
    EventSystem::InjectPress(At(a));
    StepFrames(1);
    // Takes the card out to the centre first, so that it enters the shown zone on the way back.
    EventSystem::InjectMove(At(W(0, 0)));
    StepFrames(1);
    EventSystem::InjectMove(At(SellZone()));
    StepFrames(18);
    EXPECT_NE(a->SellPanel(), nullptr);
    EXPECT_EQ(a->imgCardBg->GetColor(), a->SellBgColor);
    EventSystem::InjectRelease(At(SellZone()));
    // The sale is reported before the card is consumed, both with the same key.
    EXPECT_EQ(listener.calls, (Lines{"select a 1", "select a 0", "sell a 100", "consume a 100"}));
    EXPECT_FALSE(a->GetGameObject().ActiveSelf());
    EXPECT_EQ(a->GetCardState(), ECardState::eInPool) << "the release ends in eInPool, hidden";
    EXPECT_EQ(manager->AllCardCount, 0);
    manager->EnableSellArea(false);
    EXPECT_FALSE(SellArea()->ActiveSelf());
}

TEST_F(CardWorldTest, TheBattleZoneUsesWhatTheListenerAcceptsAndSendsBackTheRest) {
    GameCard* a = Place("a", 0, 0);
    a->cardViewData.storeKey = 5;
    // Kept to prove that a refused card returns to where it was picked up.
    const Vector2 anchored = a->GetGameObject().GetRectTransform()->AnchoredPosition();
    listener.useForBattle = false;
    Log::Capture log;
    Drop(a, BattleZone());
    // Refused: the listener was asked, but no "consume" follows and the card flies back.
    EXPECT_EQ(listener.calls, (Lines{"select a 1", "select a 0", "use a"}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "BackToSelectPos!"));
    EXPECT_EQ(a->BattlePanel(), nullptr);
    StepSeconds(0.2f);
    EXPECT_EQ(a->GetGameObject().GetRectTransform()->AnchoredPosition(), anchored);

    listener.useForBattle = true;
    listener.calls.clear();
    Drop(a, BattleZone());
    // Accepted: the card is consumed under the key set above and hidden.
    EXPECT_EQ(listener.calls, (Lines{"select a 1", "select a 0", "use a", "consume a 5"}));
    EXPECT_FALSE(a->GetGameObject().ActiveSelf());

    // A package accepted there goes back where it was picked up.
    GameCard* pack = manager->NewCardPackage("p1");
    StepSeconds(0.25f);
    listener.calls.clear();
    // For a package, acceptance brings no "consume": it stays on the table and returns to its
    // place.
    Drop(pack, BattleZone());
    EXPECT_EQ(listener.calls, (Lines{"select p1 1", "select p1 0", "use p1"}));
    EXPECT_TRUE(pack->GetGameObject().ActiveSelf());
    StepSeconds(0.2f);
    ExpectAt(pack, Spawn());
}

TEST_F(CardWorldTest, APackageReleasedOverTheSellZoneIsRefused) {
    manager->EnableSellArea(true);
    GameCard* pack = manager->NewCardPackage("p1");  // key 100
    StepSeconds(0.25f);
    // Taken before the drag, since a card over the sell zone changes to SellBgColor and a package
    // must end with its own colour.
    const Color own = pack->imgCardBg->GetColor();
    listener.calls.clear();
    Log::Capture log;
    Drop(pack, SellZone());
    // No "sell" and no "consume": the package goes back as after a refused battle.
    EXPECT_EQ(listener.calls, (Lines{"select p1 1", "select p1 0"}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "BackToSelectPos!"));
    EXPECT_EQ(pack->imgCardBg->GetColor(), own);
    EXPECT_EQ(manager->AllCardPackageCount, 1);
    ASSERT_EQ(manager->mAllCardPackage.size(), 1u);
    StepSeconds(0.2f);
    ExpectAt(pack, Spawn());

    // A quick release over the zone is still a tap: it opens.
    listener.calls.clear();
    // Four frames are a tap, and the tap is decided before the zone: the same drop that was
    // refused above now opens the package.
    Drop(pack, SellZone(), 4);
    EXPECT_EQ(listener.calls, (Lines{"select p1 1", "select p1 0", "new a", "new b",
                                     "open 1 p1 a,b 100"}));
    EXPECT_EQ(manager->AllCardPackageCount, 0);
}

TEST_F(CardWorldTest, ATapOpensAPackageEvenIfItMovedAndAHoldDoesNot) {
    struct Case {
        int frames;
        bool moved;
        bool opens;
    };
    // The hold time alone decides. 2 and 8 frames open the package, the second although it moved;
    // 10 and 20 do not, the first although it stayed in place.
    for (const Case& c : {Case{2, false, true}, Case{8, true, true}, Case{10, false, false},
                          Case{20, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.frames << " frames");
        // Empties the table, so the counts below start from zero in every round.
        manager->ClearAllCard();
        listener.calls.clear();
        GameCard* pack = manager->NewCardPackage("p1");
        StepSeconds(0.25f);
        const Vector3 to = c.moved ? Spawn() + Vector3{60, 40, 0} : Spawn();
        EventSystem::InjectPress(At(pack));
        StepFrames(1);
        if (c.moved) EventSystem::InjectMove(At(to));
        StepFrames(c.frames - 1);
        EventSystem::InjectRelease(At(to));
        EXPECT_EQ(!pack->GetGameObject().ActiveSelf(), c.opens);
        EXPECT_EQ(manager->AllCardPackageCount, c.opens ? 0 : 1);
        EXPECT_EQ(manager->AllCardCount, c.opens ? 2 : 0);
        // The listener gives out keys in sequence. An opening uses three, for the package, a and
        // b, so the package's own is three back; otherwise it was the last one given.
        const std::string key = std::to_string(listener.nextKey - (c.opens ? 3 : 1));
        if (c.opens) {
            EXPECT_EQ(listener.calls.back(), "open 1 p1 a,b " + key);
        } else {
            EXPECT_EQ(listener.calls.back(), "select p1 0");
        }
    }
}

// The limit of 15 is tested against the cards already there, not against the number after the
// opening.
TEST_F(CardWorldTest, ThePackageOpensBelowCapacityEvenPastItAndStaysClosedAtIt) {
    provider.packages["p1"] = {"a", "b", "c"};
    for (int held : {14, 15}) {
        SCOPED_TRACE(held);
        manager->ClearAllCard();
        // Placed without events and away from the spawn point, where the package is tapped.
        for (int i = 0; i < held; ++i) manager->NewCard("d", W(-400, 600), W(-400, 600), true);
        GameCard* pack = manager->NewCardPackage("p1");
        StepSeconds(0.25f);
        listener.calls.clear();
        Drop(pack, Spawn(), 2);
        if (held == 14) {
            // With 14 held the three cards still come out, making 17. Four keys were given since
            // the package's, its own included, hence the minus 4.
            EXPECT_EQ(listener.calls, (Lines{"select p1 1", "select p1 0", "new a", "new b",
                                             "new c", "open 1 p1 a,b,c " +
                                                 std::to_string(listener.nextKey - 4)}));
            EXPECT_EQ(manager->AllCardCount, 17) << "tested once, before anything spawns";
            EXPECT_EQ(Node("Capacity")->GetComponent<Text>()->GetText(), "17/15");
        } else {
            // The leading 0 reports a refused opening. The ids are still listed, but nothing
            // spawned, so the package's key is the latest one.
            EXPECT_EQ(listener.calls, (Lines{"select p1 1", "select p1 0",
                                             "open 0 p1 a,b,c " +
                                                 std::to_string(listener.nextKey - 1)}));
            EXPECT_EQ(manager->AllCardCount, 15);
            EXPECT_TRUE(pack->GetGameObject().ActiveSelf()) << "a failed opening leaves it";
            EXPECT_EQ(manager->AllCardPackageCount, 1);
        }
    }
}

TEST_F(CardWorldTest, SevenIdsFanOutInSixtyDegreeStepsAndTheSeventhTakesTheFirstsDirection) {
    // One id more than a full circle has steps of 60 degrees, so the last has to wrap around.
    provider.packages["p7"] = {"a", "b", "c", "d", "e", "f", "g"};
    manager->OpenPackageMoveScale = 0.002f;  // the default: 0.2 from the package
    GameCard* pack = manager->NewCardPackage("p7");
    StepSeconds(0.25f);
    const Vector3 from = pack->GetTransform().Position();
    // Drops the package's own entry, so that index i is the card spawned from id i.
    listener.newPositions.clear();
    Drop(pack, Spawn(), 2);
    ASSERT_EQ(listener.newPositions.size(), 7u);
    std::vector<double> angles;
    for (const Vector3& p : listener.newPositions) {
        const Vector3 offset = p - from;
        EXPECT_NEAR(offset.Magnitude(), 0.2f, 1e-3f);
        // The direction is (-sin a, cos a): the up vector turned by a.
        angles.push_back(std::atan2(-offset.x, offset.y) * 180.0 / std::numbers::pi);
    }
    // atan2 gives -180 to 180; adding 360 and taking the remainder turns -90 into 270. The first
    // direction is not fixed, so the test asks for a whole degree and measures the others from it.
    const double start = std::fmod(angles[0] + 360.0, 360.0);
    EXPECT_NEAR(start, std::round(start), 0.05) << "a whole number of degrees";
    for (size_t i = 1; i < 7; ++i) {
        EXPECT_NEAR(std::remainder(angles[i] - angles[0], 360.0),
                    std::remainder(60.0 * static_cast<double>(i), 360.0), 0.05);
    }
    // The seventh is turned by 6 x 60 = 360 degrees, the same spot as the first.
    EXPECT_NEAR(listener.newPositions[6].x, listener.newPositions[0].x, 1e-3f);
    EXPECT_NEAR(listener.newPositions[6].y, listener.newPositions[0].y, 1e-3f);
}

TEST_F(CardWorldTest, APackageIdInAPackageSpawnsAPackageOffsetFromTheSpawnPoint) {
    provider.packages["p1"] = {"p2"};
    // Opened 300 to the side, so that a landing place counted from the opened package can be told
    // from one counted from the spawn point.
    GameCard* pack = manager->NewCardPackageWithOffset("p1", {300, 0, 0});
    StepSeconds(0.25f);
    listener.calls.clear();
    listener.newPositions.clear();
    Drop(pack, Spawn() + Vector3{300, 0, 0}, 2);
    // Select, release, the new package and the opening: the inner package is not opened along with
    // the outer one.
    ASSERT_EQ(listener.calls.size(), 4u);
    EXPECT_EQ(listener.calls[2], "newpack p2");
    // The length of an offset, not of a world point: 100 x 0.002 = 0.2. Cards report where they
    // land instead.
    EXPECT_NEAR(listener.newPositions[0].Magnitude(), 100.0f * manager->OpenPackageMoveScale, 1e-3f)
        << "a package hears its offset";
    // p1 is gone and p2 has taken its place in the count.
    EXPECT_EQ(manager->AllCardPackageCount, 1);
    ASSERT_EQ(manager->mAllCardPackage.size(), 1u);
    StepSeconds(0.25f);
    // Counted from the spawn point, although p1 was opened 300 away from it.
    ExpectAt(manager->mAllCardPackage[0].Get(), Spawn() + listener.newPositions[0], 0.01f);
}

TEST_F(CardWorldTest, TheSavedTableComesBackWithoutEventsAndAZeroPositionMeansTheSpawnPoint) {
    EXPECT_FALSE(manager->LoadCache()) << "nothing saved";
    // Lists that exist but are empty count as nothing to load, just like absent ones.
    provider.savedPackages = RecordingProvider::Saved{};
    provider.savedCards = RecordingProvider::Saved{};
    EXPECT_FALSE(manager->LoadCache()) << "empty lists";

    GameCardViewData pack = provider.GetCardPackageById("p1");
    pack.storeKey = 7;
    GameCardViewData a = provider.GetCardDataById("a");
    a.storeKey = 8;
    // Differs from the provider's roll of 2, so the later check shows that a saved rarity is kept
    // and not rolled again.
    a.rarity = 4;
    GameCardViewData b = provider.GetCardDataById("b");
    b.storeKey = 9;
    // For a package the saved vector is an offset from the spawn point, for a card a world
    // position, with zero standing for the spawn point.
    provider.savedPackages = RecordingProvider::Saved{{pack, {300, 0, 0}}};
    provider.savedCards = RecordingProvider::Saved{{a, Vector3::Zero()}, {b, W(100, 100)}};
    EXPECT_TRUE(manager->LoadCache());
    // Loading restores pieces the listener already knows, so it announces none of them.
    EXPECT_TRUE(listener.calls.empty());
    StepSeconds(0.25f);
    ASSERT_EQ(manager->mAllGameCard.size(), 2u);
    GameCard* ca = manager->mAllGameCard[0].Get();
    GameCard* cb = manager->mAllGameCard[1].Get();
    ExpectAt(ca, Spawn());
    ExpectAt(cb, W(100, 100));
    EXPECT_EQ(ca->cardViewData.rarity, 4);
    ExpectAt(manager->mAllCardPackage[0].Get(), Spawn() + Vector3{300, 0, 0});
    EXPECT_EQ(manager->AllCardCount, 2);
    EXPECT_EQ(manager->AllCardPackageCount, 1);

    // The saved keys are the ones handed back.
    manager->EnableSellArea(true);
    Drop(cb, SellZone());
    EXPECT_EQ(listener.calls.back(), "consume b 9");
    // The short drag from the package's saved place to the spawn point still counts as a tap.
    Drop(manager->mAllCardPackage[0].Get(), Spawn(), 2);
    EXPECT_EQ(listener.calls.back(), "open 1 p1 a,b 7");
}

TEST_F(CardWorldTest, ClearingFinishesWhenSomeNodesWereAlreadyDestroyed) {
    GameCard* a = Place("a", -300, 0);
    GameCard* b = Place("b", 0, 0);
    GameCard* c = Place("c", 300, 0);
    manager->NewCardPackage("p1");
    // b is destroyed directly, not through the manager, and it stands between a and c: clearing
    // has to get past it to reach c and the package.
    GameObject::DestroyImmediate(&b->GetGameObject());
    manager->ClearAllCard();
    EXPECT_EQ(manager->AllCardCount, 0);
    EXPECT_EQ(manager->AllCardPackageCount, 0);
    EXPECT_TRUE(manager->mAllGameCard.empty());
    EXPECT_TRUE(manager->mAllCardPackage.empty());
    EXPECT_FALSE(a->GetGameObject().ActiveSelf());
    EXPECT_FALSE(c->GetGameObject().ActiveSelf());
}

// A pooled piece carries its colours, overlaps and state along, so whatever a broken-off drag
// leaves behind would show up on the next card, in the worst case as a sale.
TEST_F(CardWorldTest, APieceTintedOverTheSellZoneComesBackCleanFromThePool) {
    manager->EnableSellArea(true);
    GameCard* a = Place("a", 0, 0);
    const Color own = a->imgCardBg->GetColor();
    EventSystem::InjectPress(At(a));
    StepFrames(1);
    EventSystem::InjectMove(At(SellZone()));
    StepFrames(5);
    // Fatal, because the test proves nothing unless the piece really was tinted.
    ASSERT_EQ(a->imgCardBg->GetColor(), a->SellBgColor);
    manager->ClearAllCard();  // while it is held
    // The pointer is let go after the clearing, so the drag ends on a piece that is already back
    // in the pool. Its lines are dropped before the reuse.
    EventSystem::InjectRelease(At(SellZone()));
    listener.calls.clear();

    GameCard* again = manager->NewCard("d", W(200, 0), W(200, 0), false);
    ASSERT_EQ(again, a) << "the pooled piece is reused";
    // From here each thing the drag could have left is checked in turn: tint, overlaps, zones,
    // partner, frame, lift, state, trigger flag and the ability to be picked up.
    EXPECT_EQ(again->imgCardBg->GetColor(), own);
    EXPECT_TRUE(again->TriggeredColliders().empty());
    EXPECT_EQ(again->SellPanel(), nullptr);
    EXPECT_EQ(again->BattlePanel(), nullptr);
    EXPECT_EQ(again->ColliderCard(), nullptr);
    EXPECT_FALSE(again->shapeCraftFrame->IsShown());
    EXPECT_EQ(again->tranCardRoot->LocalPosition(), Vector3::Zero());
    EXPECT_EQ(again->GetCardState(), ECardState::eInPool);
    EXPECT_FALSE(again->colldier->IsTrigger());
    EXPECT_TRUE(again->Enabled());
    StepSeconds(0.25f);
    // A leftover link to the sell zone would make this ordinary drop sell the card.
    Drop(again, W(200, 100));
    EXPECT_EQ(listener.calls, (Lines{"new d", "select d 1", "select d 0"})) << "not sold";
}

TEST_F(CardWorldTest, StateChangesFollowTheTable) {
    GameCard* a = Place("a", 0, 0);
    struct Case {
        ECardState to;
        bool selectable, frameShown, active;
    };
    // From eInPool, in order: each row is entered from the one before.
    const Case cases[] = {
        {ECardState::eWaitCraft, true, true, true},   // another card that composes was picked up
        {ECardState::eInPool, true, false, true},     // the held card was released
        {ECardState::eSelected, true, false, true},   // picked up: no side effect
        {ECardState::eInCrafting, false, false, true},
        {ECardState::eConsume, false, false, false},  // the composition ended: hidden
        {ECardState::eInPool, true, false, false},    // end of the release: stays hidden
    };
    // The rows build on each other, as the state before decides part of the outcome: eInPool keeps
    // a visible card visible in row two, and a consumed one hidden in the last row.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.to));
        a->ChangeState(c.to);
        EXPECT_EQ(a->GetCardState(), c.to);
        EXPECT_EQ(a->Enabled(), c.selectable);
        EXPECT_EQ(a->shapeCraftFrame->IsShown(), c.frameShown);
        EXPECT_EQ(a->GetGameObject().ActiveSelf(), c.active);
    }
    // An unchanged state has no side effect.
    a->shapeCraftFrame->SetEnabled(true);
    // The piece is already in eInPool and its frame was just switched on by hand. Running the
    // state's effects again would hide the frame, so its staying shown proves the call did
    // nothing.
    a->ChangeState(ECardState::eInPool);
    EXPECT_TRUE(a->shapeCraftFrame->IsShown());
    // A new instance wakes in eInit.
    GameObject* fresh = NodeTemplate::Instantiate("Prefab/UI/Battle/CardWorld/Card", nullptr);
    // Instantiated directly and not spawned by the manager, which would have moved it on to
    // eInPool.
    EXPECT_EQ(fresh->GetComponent<GameCard>()->GetCardState(), ECardState::eInit);
}

TEST_F(CardWorldTest, TheViewShowsTheDataAndOneNameBackground) {
    GameCardViewData d = provider.GetCardDataById("a");
    d.isSuperStar = true;
    struct Case {
        int rare;
        int shown;  // -1: none
    };
    // There are four name backgrounds, 0 to 3. A negative value falls back to the first, while one
    // above 3, such as 4 or 9, shows none.
    for (const Case& c : {Case{0, 0}, Case{2, 2}, Case{-1, 0}, Case{4, -1}, Case{9, -1}}) {
        d.rare = c.rare;
        GameCard* card = manager->NewCardWithData(d, Spawn(), Spawn(), true);
        ASSERT_EQ(card->nameBgWithRare.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(card->nameBgWithRare[static_cast<size_t>(i)]->ActiveSelf(), i == c.shown)
                << "rare " << c.rare << " background " << i;
        }
        EXPECT_EQ(card->txtCardName->GetText(), "name a");
        EXPECT_EQ(card->txtCardDesc->GetText(), "desc a");
        EXPECT_EQ(card->imgCardIcon->GetColor().a, 0.0f) << "no icon: transparent";
        EXPECT_TRUE(card->superStar->ActiveSelf());
        // The counter is for packages; the one spawned below shows 2, the number of ids in p1.
        EXPECT_FALSE(card->packageCountRoot->ActiveSelf());
    }
    GameCard* pack = manager->NewCardPackage("p1");
    EXPECT_TRUE(pack->packageCountRoot->ActiveSelf());
    EXPECT_EQ(pack->txtPackCount->GetText(), "2");
    EXPECT_FALSE(pack->superStar->ActiveSelf());
}

TEST_F(CardWorldTest, AChildLiesBelowItsParentUntilPickedUp) {
    GameCard* a = Place("a", 0, 0);
    GameCard* d = Place("d", 300, 0);
    a->AddChild(d);
    // Added twice on purpose: d must lie one step of 35 below its parent, not two.
    a->AddChild(d);
    EXPECT_EQ(d->Parent(), a);
    // Time for d to move from its own place to the one below a.
    StepSeconds(0.25f);
    ExpectAt(d, W(0, -35));
    EventSystem::InjectPress(At(d) + Vector2{0, -60});  // its lower part, clear of a
    EXPECT_EQ(d->Parent(), nullptr) << "picking it up detaches it";
    EventSystem::InjectRelease(At(d) + Vector2{0, -60});
    // Removing a card that is not a child has to be harmless, because picking it up has already
    // detached it.
    a->RemoveChild(d);  // no longer a child: nothing happens
    EXPECT_EQ(d->Parent(), nullptr);
}

TEST_F(CardWorldTest, AfterAWonFightTheDealtPackagesArriveInOrder) {
    // "pz" has no data, so it is passed over without a line or a count, and the two before it
    // arrive as usual.
    provider.dealt = std::vector<std::string>{"p2", "p1", "pz"};
    manager->NewRandomPackage();
    EXPECT_EQ(listener.calls, (Lines{"newpack p2", "newpack p1"}));
    EXPECT_EQ(manager->AllCardPackageCount, 2);
    // Packages report their offset, and these are dealt right onto the spawn point, so both
    // offsets are zero.
    EXPECT_EQ(listener.newPositions, (std::vector<Vector3>{Vector3::Zero(), Vector3::Zero()}));
}

}  // namespace
