// The run director: the random rule without a model, the model's decision one runtime step after
// the request (through the asset packages, as the battle screen's opening loads it), a broken
// model file counting as none, the 13 observations, the action-table look-ups, and readers that
// find no director or no decision.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "battle/Battlefield.h"
#include "battle/FakeUnit.h"
#include "config/ConfigReset.h"
#include "config/ConfigSystem.h"
#include "config/MonsterEliteUp.h"
#include "config/QuarnConfigManager.h"
#include "config/TestRows.h"
#include "core/AssetSystem.h"
#include "core/CoreReset.h"
#include "core/Global.h"
#include "core/IAnalysisSystem.h"
#include "data/DataMgr.h"
#include "data/DataReset.h"
#include "data/PropertyId.h"
#include "data/Role.h"
#include "data/ServerSaver.h"
#include "platform/agents/AgentRuntime.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/base/Random.h"
#include "platform/base/Sha256Digest.h"
#include "platform/saves/SaveCache.h"
#include "platform/scene/GameObject.h"
#include "run/BattleSystem.h"
#include "run/CardAgentBrain.h"
#include "run/IDirectorBattleSource.h"
#include "run/RunDirectorView.h"
#include "run/cards/CardWorldManager.h"
#include "testing/PolicyModelFile.h"

namespace {

namespace fs = std::filesystem;
using platform::AgentRuntime;
using platform::Log;
using platform::LogLevel;

// Stands in for the analytics system and keeps the events in sending order, so tests can check
// both how many were sent and what they held.
class RecordingAnalytics : public IAnalysisSystem {
public:
    void SendEvent(const std::string& key, const AnalyticsProperties* extParam) override {
        // The properties are copied, because the pointer is only known to be valid during the
        // call. A null pointer is stored as an empty set of properties.
        events.emplace_back(key, extParam != nullptr ? *extParam : AnalyticsProperties());
    }
    std::vector<std::pair<std::string, AnalyticsProperties>> events;
};

// The payload expected for one decision, in the order in which SimpleAgent takes its values: card,
// enemy, shop.
AnalyticsProperties Received(int card, int enemy, int shop) {
    return {{"playeraction", card}, {"enemyaction", enemy}, {"shopaction", shop}};
}

// A battle source whose answers are plain fields, read at each call. A test can therefore change
// the battlefield or the hero between two observations without registering the source again. It
// owns neither pointer.
class FakeBattle : public IDirectorBattleSource {
public:
    Battlefield* CurrentBattlefield() const override { return battlefield; }
    IUnit* HeroUnit() const override { return hero; }
    int32_t EliteRoomCount() const override { return eliteRoomCount; }
    int32_t SkillCardCount() const override { return skillCardCount; }

    Battlefield* battlefield = nullptr;
    IUnit* hero = nullptr;
    int32_t eliteRoomCount = 0;
    int32_t skillCardCount = 0;
};

// Heads that ignore the observations: each one's largest bias is at the action given.
PolicyModelFile ConstantModel(const std::vector<uint32_t>& actions) {
    PolicyModelFile file;
    for (uint32_t action : actions) {
        // Each head has 11 outputs, for actions 0 to 10, and 13 inputs. Its bias is 1 at the
        // wanted action and 0 elsewhere, so the list {4, 9, 2} makes a model that answers 4, 9, 2
        // whatever it observes.
        file.heads.push_back(PolicyModelFile::Make(
            11, 13, {}, [action](uint32_t o) { return o == action ? 1.0f : 0.0f; }));
    }
    return file;
}

// Every test starts with a live director registered with the agent runtime and with no model given
// yet. Tables, packages and a battle source are added only by the tests that need them.
class RunDirectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCoreForTests();
        ResetConfigForTests();
        ResetDataForTests();
        // The save cache and the analytics recorder are fixture members lent to global state, so
        // they are installed after the resets and must outlive the test body.
        Server::ServerSaver::GetInst().SetSaveSettings(&_saveCache);
        _analytics.events.clear();
        Global::analysisSys = &_analytics;
        // The game object owns the component; _director is only a borrowed pointer and ends with
        // that object.
        _director = platform::GameObject::Create("CardAgentBrain")->AddComponent<CardAgentBrain>();
        // Registration is what lets AgentRuntime::Step reach the director. Without it a request to
        // a model would stay pending.
        AgentRuntime::Add(_director);
    }
    void TearDown() override {
        // The source registered by a test is a local of that test, so the global pointer is
        // dropped before anything else is taken down.
        IDirectorBattleSource::SetCurrent(nullptr);
        _assetSystem.reset();
        ResetDataForTests();
        ResetConfigForTests();
        ResetCoreForTests();
        platform::Paths::SetAssetRoot(platform::Paths::DefaultAssetRoot());
        // _root is empty unless ShipModel ran; the guard keeps remove_all away from an empty path.
        if (!_root.empty())
            fs::remove_all(_root);
    }

    // Puts the given rows behind the global config. Tests of the action look-ups call it before
    // they read a decision.
    void UseTables(const TestRows::Loader& loader) {
        QuarnConfigManager::SetLoaderForTests(loader);
        _cfg->RegisterEvents();
        Global::Cfg = _cfg.get();
    }

    // An asset root whose packages hold these bytes as the director's model (none when null),
    // and the asset system started on it, as the start-up leaves it.
    void ShipModel(const std::string* bytes) {
        // The process id and the test name keep test processes that run side by side out of each
        // other's files.
        _root = fs::temp_directory_path() /
                ("kelvaro-director-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted run with the same process id may have left, so the packages hold
        // only what is written below.
        fs::remove_all(_root);
        fs::create_directories(_root / "GameRes" / "MLAgentModel");
        nlohmann::json assets = nlohmann::json::array();
        if (bytes != nullptr) {
            // The stream is a temporary: it closes at the end of this statement, so the bytes are
            // on disk before the asset system starts.
            std::ofstream(_root / "GameRes" / "MLAgentModel" / "PlayerFighter.bytes",
                          std::ios::binary)
                << *bytes;
            // Size and hash are taken from the bytes as given, even when they are no proper model.
            // A broken model thus gets through as a package entry and is refused where the model
            // itself is read.
            assets.push_back({{"location", "MLAgentModel/PlayerFighter"},
                              {"type", "model"},
                              {"file", "MLAgentModel/PlayerFighter.bytes"},
                              {"size", bytes->size()},
                              {"sha256", platform::Sha256Hex(*bytes)}});
        }
        // With no bytes the manifest is still written, with an empty asset list: the packages are
        // in order and merely lack the model.
        std::ofstream(_root / "GameRes" / "PackageManifest.json")
            << nlohmann::json{{"version", 1}, {"assets", assets}}.dump();
        // The root must be set before the asset system starts, since that is when the system has
        // to find these packages.
        platform::Paths::SetAssetRoot(_root);
        _assetSystem = std::make_unique<AssetSystem>();
        _assetSystem->StartSystem();
        // The start is expected to be complete on return; nothing in this fixture would drive it
        // further.
        ASSERT_TRUE(_assetSystem->StartSystemAsync().IsCompleted());
        Global::AssetSys = _assetSystem.get();
    }

    // What the battle screen's opening does first.
    // An opening of the battle screen: its set-up hands the director the packaged model first.
    static void OpenBattle() {
        // The battle system lives only for this call. What remains afterwards is the state of the
        // director, which is what the tests look at.
        BattleSystem battle;
        battle.InitBattlefield();
        battle.ClearBattlefield();
    }

    platform::SaveCache _saveCache;
    RecordingAnalytics _analytics;
    std::unique_ptr<ConfigSystem> _cfg = std::make_unique<ConfigSystem>();
    std::unique_ptr<AssetSystem> _assetSystem;
    // Set by ShipModel and removed in TearDown; empty in tests that ship nothing.
    fs::path _root;
    CardAgentBrain* _director = nullptr;
};

TEST_F(RunDirectorTest, WithoutAModelARequestDecidesAtOnce) {
    EXPECT_EQ(CardAgentBrain::GetInst(), _director) << "adding it began its episode";
    // Both ways to have no model: none given yet (the main menu's request after start-up), and
    // none given by the battle screen's opening.
    for (bool modelGiven : {false, true}) {
        // The first pass leaves the director as start-up does, with the flag false and the index
        // 0. The second gives it a null model, which sets the flag and moves the index to 1. A
        // request must be answered directly in both states.
        if (modelGiven)
            _director->SetAgentModel(nullptr);
        EXPECT_EQ(_director->witoutModel, modelGiven);
        EXPECT_EQ(_director->CurModelIndex, modelGiven ? 1 : 0);
        _analytics.events.clear();
        // Clearing the old decision makes sure that the one found below comes from this request
        // and not from the previous pass.
        _director->CurrentAgent.reset();
        _director->RequestAgentAction();
        ASSERT_TRUE(_director->CurrentAgent.has_value()) << modelGiven;
        const SimpleAgent decision = *_director->CurrentAgent;
        ASSERT_EQ(_analytics.events.size(), 1u);
        EXPECT_EQ(_analytics.events[0].first, "action_received");
        EXPECT_EQ(
            _analytics.events[0].second,
            Received(decision.PlayerCardAction, decision.EnemyAction, decision.BattleShopAction));
        // The random rule leaves nothing pending, so the runtime's step must not decide a second
        // time.
        AgentRuntime::Step();
        EXPECT_EQ(_analytics.events.size(), 1u) << "nothing more at the next step";
    }
    // Only the flag goes back; the model index keeps its value of 1 across episodes.
    _director->OnEpisodeBegin();
    EXPECT_FALSE(_director->witoutModel) << "a new episode clears the flag";
    EXPECT_EQ(_director->CurModelIndex, 1);
}

TEST_F(RunDirectorTest, TheRandomRuleDrawsCardEnemyAndShopInTurn) {
    // The rule replayed on the same seed: r in [0, 10), and a draw in [1, 11) only when r is 0.
    platform::Random::InitState(2024);
    std::vector<SimpleAgent> expected;
    for (int i = 0; i < 200; ++i) {
        int32_t a[3];
        for (int32_t& v : a)
            v = platform::Random::Range(0, 10) == 0 ? platform::Random::Range(1, 11) : 0;
        expected.emplace_back(a[0], a[1], a[2]);
    }
    platform::Random::InitState(2024);
    for (const SimpleAgent& e : expected) {
        _director->RequestAgentAction();
        ASSERT_EQ(*_director->CurrentAgent, e);
    }

    constexpr int kDraws = 10000;
    int zeros[3] = {0, 0, 0};
    // Counts the values of all three actions together, which triples the sample for each value.
    std::vector<int> seen(11, 0);
    for (int i = 0; i < kDraws; ++i) {
        _director->RequestAgentAction();
        const SimpleAgent& d = *_director->CurrentAgent;
        const int32_t actions[3] = {d.PlayerCardAction, d.EnemyAction, d.BattleShopAction};
        for (int k = 0; k < 3; ++k) {
            ASSERT_GE(actions[k], 0);
            ASSERT_LE(actions[k], 10);
            // The comparison counts as 1 or 0, so this adds up how often action k was 0.
            zeros[k] += actions[k] == 0;
            ++seen[actions[k]];
        }
    }
    for (int k = 0; k < 3; ++k) {
        // Nine in ten: 9000 with a standard deviation of 30.
        EXPECT_GT(zeros[k], 8850) << k;
        EXPECT_LT(zeros[k], 9150) << k;
    }
    // One in ten actions is not 0: 30000 x 0.1 / 10 values = 300 for each value.
    for (int v = 1; v <= 10; ++v)
        EXPECT_GT(seen[v], 200) << v << " is drawn about 300 times";
}

// A model shipped in the asset packages, and the decision it makes (constant heads).
struct ShippedModel {
    const char* name;
    // One entry per head, in the order card, enemy, shop. The decision beside it is written out
    // separately, because a model may have fewer heads than there are actions.
    std::vector<uint32_t> heads;
    SimpleAgent decision;
};

// GoogleTest finds this overload by argument type and prints the short name where it would
// otherwise dump the bytes of the struct.
void PrintTo(const ShippedModel& model, std::ostream* os) {
    *os << model.name;
}

class RunDirectorModelTest : public RunDirectorTest,
                             public ::testing::WithParamInterface<ShippedModel> {};

TEST_P(RunDirectorModelTest, AShippedModelDecidesAtTheNextStep) {
    // The same string is shipped and later compared with the loaded model, so the test also shows
    // that the packages hand the bytes over unchanged.
    const std::string bytes = ConstantModel(GetParam().heads).Bytes();
    ShipModel(&bytes);
    OpenBattle();
    EXPECT_FALSE(_director->witoutModel);
    EXPECT_EQ(_director->CurModelIndex, 0);
    // One opening adds one model to the list, and index 0 selects it.
    ASSERT_EQ(_director->OfflineModels.size(), 1u);
    ASSERT_NE(_director->OfflineModels[0], nullptr);
    EXPECT_EQ(_director->OfflineModels[0]->Bytes(), bytes);

    Log::Capture log;
    // With a model the request only marks a decision as wanted; the runtime's step then observes,
    // runs the heads and calls back. Code that reads CurrentAgent right after the request must
    // expect it to be empty.
    _director->RequestAgentAction();
    EXPECT_FALSE(_director->CurrentAgent.has_value()) << "nothing before the runtime's step";
    EXPECT_TRUE(_analytics.events.empty());
    AgentRuntime::Step();
    ASSERT_TRUE(_director->CurrentAgent.has_value());
    EXPECT_EQ(*_director->CurrentAgent, GetParam().decision);
    // The text stops after the second value, because the two models agree on 4 and 9 but differ in
    // the shop action.
    EXPECT_TRUE(log.Contains(LogLevel::Info, "OnActionReceived(4,9"));
    ASSERT_EQ(_analytics.events.size(), 1u);
    EXPECT_EQ(_analytics.events[0].second, Received(4, 9, GetParam().decision.BattleShopAction));
    // The step before this one used up the request, so a further step without a new request stays
    // silent.
    AgentRuntime::Step();
    EXPECT_EQ(_analytics.events.size(), 1u) << "one decision per request";
}

// The second model has no shop head, and the missing action reads as 0 without making the model
// invalid.
INSTANTIATE_TEST_SUITE_P(Heads, RunDirectorModelTest,
                         ::testing::Values(ShippedModel{"Three", {4, 9, 2}, SimpleAgent(4, 9, 2)},
                                           ShippedModel{
                                               "TwoGiveShop0", {4, 9}, SimpleAgent(4, 9, 0)}),
                         [](const auto& test) { return std::string(test.param.name); });

// What the packages hold at the model's location that is no model: its bytes (none: no entry)
// and the warning it gives.
struct NoModel {
    // Null in bytes means that the manifest has no entry for the model; null in warning means that
    // nothing may be logged. The two go together in the "Missing" case.
    const char* name;
    std::optional<std::string> bytes;
    const char* warning;
};

// As above, this keeps the raw model bytes out of the test output.
void PrintTo(const NoModel& file, std::ostream* os) {
    *os << file.name;
}

class RunDirectorNoModelTest : public RunDirectorTest,
                               public ::testing::WithParamInterface<NoModel> {};

TEST_P(RunDirectorNoModelTest, ABrokenOrMissingModelFileIsNoModel) {
    // The pointer leads into the test parameter itself, which lives longer than the test body, so
    // no copy is needed.
    ShipModel(GetParam().bytes ? &*GetParam().bytes : nullptr);
    Log::Capture log;
    OpenBattle();
    EXPECT_TRUE(_director->witoutModel);
    EXPECT_EQ(_director->CurModelIndex, 1);
    // A missing model is an ordinary state and stays quiet, while a file that is there but
    // unusable gives exactly one warning. Either way the director ends with the flag set and the
    // index at 1.
    const int warnings = GetParam().warning != nullptr ? 1 : 0;
    EXPECT_EQ(log.Count(LogLevel::Warning), warnings);
    if (GetParam().warning != nullptr) {
        EXPECT_TRUE(log.Contains(LogLevel::Warning, GetParam().warning));
    }
    _director->RequestAgentAction();
    EXPECT_TRUE(_director->CurrentAgent.has_value()) << "the random rule decides at once";
    EXPECT_EQ(_analytics.events.size(), 1u);
    // The second opening meets the same unusable file, yet the count must not rise, or the log
    // would gain a warning with each battle.
    OpenBattle();
    EXPECT_EQ(log.Count(LogLevel::Warning), warnings) << "a file is read once";
}

std::string HeadOfSize12() {
    PolicyModelFile file = ConstantModel({1, 2, 3});
    // Only the declared size changes; the head was built for 11 outputs. Index 1 is the second
    // head, which the warning counts from one as "head 2".
    file.heads[1].outputs = 12;
    return file.Bytes();
}

// The two refused files differ in kind: one has a head of the wrong size, the other is a valid
// model with a single byte too many. The number in brackets in the second warning is that one
// byte.
INSTANTIATE_TEST_SUITE_P(
    Files, RunDirectorNoModelTest,
    ::testing::Values(NoModel{"Broken", HeadOfSize12(),
                              "MLAgentModel/PlayerFighter is refused (head 2: size 12"},
                      NoModel{"Trailing", ConstantModel({1, 2, 3}).Bytes() + "x",
                              "MLAgentModel/PlayerFighter is refused (1 bytes after"},
                      NoModel{"Missing", std::nullopt, nullptr}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(RunDirectorTest, TheThirteenObservationsInOrder) {
    using Server::DataMgr;
    using Server::PropertyId;
    Battlefield battlefield;
    FakeUnit hero(&battlefield, CampType::Player, "hero", 120.0f);
    // 30 of a maximum of 120 is 25 percent, the value at position 11 of the vectors below.
    hero.properties[Battle::PropertyId::HP] = 30.0f;
    battlefield.AddUnit(&hero);
    FakeBattle battle;
    // The values set up here differ from one another except for the two 2s, so most swaps of two
    // observations would show in the comparison.
    battle.eliteRoomCount = 2;
    battle.skillCardCount = 5;
    IDirectorBattleSource::SetCurrent(&battle);

    auto role = std::make_shared<Server::Role>();
    role->seniority = 4;
    role->RaceId = 3;
    DataMgr::SetValue<Server::Role>(1, role);
    DataMgr::SetValue<int32_t>(PropertyId::PulseNum, 6);
    DataMgr::SetValue<int32_t>(PropertyId::BattleNum, 17);
    DataMgr::SetValue<int32_t>(PropertyId::RankNum, 12);
    DataMgr::SetValue<int32_t>(PropertyId::Rank, 7);
    DataMgr::SetValue<int32_t>(PropertyId::Gold, 340);
    auto* table = platform::GameObject::Create("CardTable")->AddComponent<CardWorldManager>();
    table->AllCardCount = 9;
    table->AllCardPackageCount = 2;

    // Each call uses a new sensor, so the vector holds only what this one collection added.
    auto observe = [this] {
        platform::VectorSensor sensor(13);
        _director->CollectObservations(sensor);
        return std::vector<float>(sensor.Observations().begin(), sensor.Observations().end());
    };

    // With no battlefield or no hero the director adds nothing at all, which is different from
    // thirteen zeros.
    EXPECT_TRUE(observe().empty()) << "no battlefield";
    battle.battlefield = &battlefield;
    EXPECT_TRUE(observe().empty()) << "no hero unit";
    battle.hero = &hero;

    // Outside a running round: seniority, race and the card table read 0; no saved card choice
    // reads 1.
    EXPECT_FALSE(CardAgentBrain::IsInBattle());
    // In order: seniority, PulseNum, BattleNum, RankNum, Rank, race, Gold, cards, card packages,
    // elite rooms, skill cards, HP percent, saved card choice. A model depends on these positions,
    // so a reordering breaks it without any error.
    EXPECT_EQ(observe(), (std::vector<float>{0, 6, 17, 12, 7, 0, 340, 0, 0, 2, 5, 25, 1}));

    // The prologue's choice is read again at the next opening of the battle screen.
    Server::ServerSaver::GetInst().Save<int32_t>("newbie_card_index", 3);
    EXPECT_EQ(observe()[12], 1.0f) << "read once per opening";
    // Giving a model, even a null one, is the point at which the saved choice is read again; the
    // battle screen's opening does this too.
    _director->SetAgentModel(nullptr);
    battlefield.StartRound();
    EXPECT_TRUE(CardAgentBrain::IsInBattle());
    // Only the round has started, yet seniority 4, race 3 and the card counts 9 and 2 now appear,
    // and the saved choice reads 3. The other values are as before.
    EXPECT_EQ(observe(), (std::vector<float>{4, 6, 17, 12, 7, 3, 340, 9, 2, 2, 5, 25, 3}));

    // HP over a maximum below 1 divides by 1.
    hero.properties[Battle::PropertyId::HP_MAX] = 0.0f;
    hero.properties[Battle::PropertyId::HP] = 0.5f;
    // The divisor is raised to 1, so 0.5 HP over a maximum of 0 gives 0.5 / 1 x 100 = 50 instead
    // of a division by zero.
    EXPECT_FLOAT_EQ(observe()[11], 50.0f);
    battlefield.EndRound();
    EXPECT_FALSE(CardAgentBrain::IsInBattle());
}

TEST_F(RunDirectorTest, TheActionTablesAreReadByPosition) {
    TestRows::Loader loader;
    // Position 0 holds a real id, to show that action 0 reads nothing.
    loader.files["tbmlagentaction"] = TestRows::Array({
        TestRows::AgentAction("card_action", {"pack_zero", "pack_a", "pack_b"}),
        TestRows::AgentAction("elite_action", {"elite_x", "elite_x", "elite_gone"}),
        TestRows::AgentAction("shop_action", {"shop_1", "shop_1", "shop_gone"}),
    });
    // Only elite_x and shop_1 get rows, so elite_gone and shop_gone are ids that an action can
    // name but no table can resolve.
    loader.files["tbmonstereliteup"] = TestRows::Array(
        {R"({"id": "elite_x", "HpMultiply": 1.5, "AttackMultiply": 1.2, "AttackSpeedMultiply": 1})"});
    loader.files["tblevelshop"] =
        TestRows::Array({R"({"id": "shop_1", "shopType": "battle", "product": []})"});
    UseTables(loader);

    auto text = [](const std::string* s) { return s != nullptr ? *s : std::string("(none)"); };
    struct Case {
        int32_t action;
        const char* card;
        const char* elite;
        const char* shop;
        const char* error;
    };
    // Card ids are returned as the action row has them, without a look-up, so action 2 still gives
    // pack_b. Elite and shop ids must lead to a row, and there action 2 gives nothing, without an
    // error. Action 3 lies past the three positions 0 to 2 and logs an error for each table.
    for (const Case& c : {
             Case{0, "(none)", "(none)", "(none)", nullptr},
             Case{1, "pack_a", "elite_x", "shop_1", nullptr},
             Case{2, "pack_b", "(none)", "(none)", nullptr},  // no such elite or shop row
             Case{3, "(none)", "(none)", "(none)",
                  "Action Value not found! for :card_action action:3"},
         }) {
        SCOPED_TRACE(c.action);
        const SimpleAgent decision(c.action, c.action, c.action);
        Log::Capture log;
        // This asks only whether an elite action was chosen, so it is true for actions 2 and 3 as
        // well, although GetEliteUp then returns null. Callers must still check that pointer.
        EXPECT_EQ(decision.FindEliteEnemy(), c.action != 0);
        EXPECT_EQ(text(decision.DropRandomCardId()), c.card);
        const QuarnConfig::MonsterEliteUp* up = decision.GetEliteUp();
        EXPECT_EQ(up != nullptr ? up->id() : std::string("(none)"), c.elite);
        EXPECT_EQ(text(decision.GetBattleShopId()), c.shop);
        if (c.error != nullptr) {
            EXPECT_TRUE(log.Contains(LogLevel::Error, c.error));
            EXPECT_TRUE(log.Contains(LogLevel::Error, "for :elite_action action:3"));
            EXPECT_TRUE(log.Contains(LogLevel::Error, "for :shop_action action:3"));
        } else {
            EXPECT_EQ(log.Count(LogLevel::Error), 0);
        }
    }

    // The battle system reads the director's latest decision through its view.
    EXPECT_EQ(RunDirectorView::GetEliteUp(), nullptr);
    // For the shop the view turns "nothing" into an empty string, where SimpleAgent returns a null
    // pointer.
    EXPECT_EQ(RunDirectorView::GetBattleShopId(), "");
    // Applies a decision directly, without a request or a runtime step, and the view sees it at
    // once.
    _director->OnAgentAction(0, 1, 1);
    ASSERT_NE(RunDirectorView::GetEliteUp(), nullptr);
    EXPECT_EQ(RunDirectorView::GetEliteUp()->id(), "elite_x");
    EXPECT_EQ(RunDirectorView::GetBattleShopId(), "shop_1");
}

TEST_F(RunDirectorTest, MissingActionRowsGiveNothingAndLogNothing) {
    // A table without the action rows is treated differently from a row that is too short: the
    // look-ups return null with no log line, even though the actions are not 0.
    UseTables(TestRows::Loader{});
    const SimpleAgent decision(1, 2, 3);
    Log::Capture log;
    EXPECT_EQ(decision.DropRandomCardId(), nullptr);
    EXPECT_EQ(decision.GetEliteUp(), nullptr);
    EXPECT_EQ(decision.GetBattleShopId(), nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(RunDirectorTest, ReadersWithoutADirectorOrADecisionReadZeros) {
    // Readers get a default SimpleAgent, equal to one of three zeros, so they need no check of
    // their own for a missing director or decision.
    EXPECT_EQ(CardAgentBrain::CurrentDecision(), SimpleAgent()) << "no decision yet";
    _director->OnAgentAction(3, 0, 7);
    EXPECT_EQ(CardAgentBrain::CurrentDecision(), SimpleAgent(3, 0, 7));
    // This destroys the component along with its object. _director dangles from here on, so the
    // rest of the test uses only the static readers.
    platform::GameObject::DestroyImmediate(&_director->GetGameObject());
    EXPECT_EQ(CardAgentBrain::GetInst(), nullptr);
    EXPECT_EQ(CardAgentBrain::CurrentDecision(), SimpleAgent()) << "no director";
    Log::Capture log;
    // The opening must get through without a director; it logs a warning and has nobody to give
    // the model to.
    OpenBattle();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no run director"));
}

TEST_F(RunDirectorTest, ActionsWithoutAPendingCallbackChangeNothing) {
    const std::string bytes = ConstantModel({5, 6, 7}).Bytes();
    ShipModel(&bytes);
    OpenBattle();
    // A decision unlike the model's 5, 6, 7, so that any unwanted change would show.
    _director->OnAgentAction(1, 1, 1);
    _analytics.events.clear();

    Log::Capture log;
    // Sets the flag behind the back of RequestAction, so the runtime runs the model while no
    // callback is registered. The result is then dropped with an error, and the earlier decision
    // stays.
    _director->decisionReq.RequestDecision = true;
    AgentRuntime::Step();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "OnReceive Callback is Null!"));
    EXPECT_FALSE(log.Contains(LogLevel::Info, "OnActionReceived("));
    EXPECT_EQ(*_director->CurrentAgent, SimpleAgent(1, 1, 1));
    EXPECT_TRUE(_analytics.events.empty());

    // RequestAction's callback gets the decision and stays set for the next one.
    std::vector<SimpleAgent> received;
    // RequestAction passes the result to its caller and does nothing more; storing the decision
    // and sending the event belong to the callback that RequestAgentAction uses.
    _director->RequestAction(
        [&received](int32_t a, int32_t b, int32_t c) { received.emplace_back(a, b, c); });
    AgentRuntime::Step();
    // Raising the flag alone is enough this time, because the callback from the first request is
    // still registered. This is why two equal results arrive.
    _director->decisionReq.RequestDecision = true;
    AgentRuntime::Step();
    EXPECT_EQ(received, (std::vector<SimpleAgent>{SimpleAgent(5, 6, 7), SimpleAgent(5, 6, 7)}));
    EXPECT_EQ(*_director->CurrentAgent, SimpleAgent(1, 1, 1)) << "that callback applies nothing";
}

TEST_F(RunDirectorTest, TheRequesterAnswersOncePerFlagOrByPeriod) {
    EnemyWaveClearDecisionReq requester;
    // The period is set from the start but has no effect until UsePeriod is turned on.
    requester.DecisionPeriod = 3;
    std::vector<bool> answers;
    requester.RequestDecision = true;
    // The flag is used up by the first answer, so step 0 gives true and steps 1 and 2 give false.
    for (int64_t step = 0; step < 3; ++step)
        answers.push_back(requester.ShouldRequestDecision({step}));
    requester.UsePeriod = true;
    // By period the answer is true at multiples of 3: steps 3 and 6 give true, steps 4 and 5 give
    // false, with no flag set.
    for (int64_t step = 3; step < 7; ++step)
        answers.push_back(requester.ShouldRequestDecision({step}));
    EXPECT_EQ(answers, (std::vector<bool>{true, false, false, true, false, false, true}));
}

}  // namespace
