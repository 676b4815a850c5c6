// The game's own start-up list, run headless. Each real system is created as a thin subclass
// that notes every call it receives and what it could see of the registry at that moment; the
// list itself (order, groups, types, shortcuts, first panel) is the game's.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/StartUp.h"
#include "config/ConfigReset.h"
#include "config/ConfigSystem.h"
#include "config/QuarnConfigManager.h"
#include "core/ADSystem.h"
#include "core/AnalysisSystem.h"
#include "core/AssetSystem.h"
#include "core/CoreReset.h"
#include "core/Global.h"
#include "data/EasySaveSystem.h"
#include "platform/agents/AgentRuntime.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/base/TypeName.h"
#include "platform/scene/FrameDriver.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "run/BagSystem.h"
#include "run/BattleSystem.h"
#include "run/CardAgentBrain.h"
#include "screens/meta/GamePlaySystem.h"
#include "screens/meta/GeneSystem.h"
#include "screens/meta/UIMainBgPanel.h"
#include "ui/UIReset.h"
#include "ui/UISystem.h"

using platform::Log;
using platform::LogLevel;
using Trace = std::vector<std::string>;

namespace {

// What a system saw of the registry during one of its calls.
struct Sight {
    // The class's own name without its namespace, as in "EasySaveSystem", or "first panel" for the
    // entry that ProbedList adds.
    std::string system;
    std::string call;
    // Read as the call is made: calls in the first step carry 1, and a quit sent between steps
    // carries the number of the step before it.
    int64_t frame;
    bool selfFound;  // GetSystem<its own type>() was set
    bool ui, cfg, assetSys;
    // The monster and gene rows the configuration system gave at that moment.
    size_t monsterRows, geneRows;
};

// Filled in call order by the probes and by ProbedList's opening coroutine, and shared by the
// cases. The order is itself evidence, as some cases compare whole sequences. A case that starts
// the game more than once must clear it between starts.
std::vector<Sight> gSights;

// Stands in for T while running T's real code. The overrides note the call first and then forward
// it, so a call that throws is still on record; the constructor's note comes after T's own
// constructor, so a T that fails there leaves none.
template <typename T>
class Probe : public T {
public:
    Probe() { Note("ctor"); }
    void RegisterEvents() override {
        Note("RegisterEvents");
        T::RegisterEvents();
    }
    void StartSystem() override {
        Note("StartSystem");
        T::StartSystem();
    }
    void OnAppQuit() override {
        Note("OnAppQuit");
        T::OnAppQuit();
    }
    void OnAppPause(bool isPause) override {
        // The one callback becomes two call names, so pauses and resumes can be picked out apart.
        Note(isPause ? "pause" : "resume");
        T::OnAppPause(isPause);
    }

private:
    // T, not Probe<T>, is used for both the name and the lookup, because the registry knows a
    // system by the type in its list entry. Row counts are read only when Global::Cfg is set and
    // are 0 otherwise, so a 0 has to be read together with the cfg flag.
    static void Note(const char* call) {
        const bool cfg = Global::Cfg != nullptr;
        gSights.push_back({platform::TypeName(typeid(T)), call, platform::Time::FrameCount(),
                           Global::GetSystem<T>() != nullptr, Global::UI != nullptr, cfg,
                           Global::AssetSys != nullptr,
                           cfg ? Global::Cfg->GetAllCfgMonster().size() : 0,
                           cfg ? Global::Cfg->GetCfgAllGene().size() : 0});
    }
};

// Pairs the type that a list entry carries with a factory for its probe. Each call of the factory
// makes a new object, so two starts do not share a system.
template <typename T>
std::pair<std::type_index, std::function<std::unique_ptr<BaseSystem>()>> ProbeOf() {
    return {typeid(T), [] { return std::unique_ptr<BaseSystem>(new Probe<T>()); }};
}

// The game's list with every system probed; a system the probes do not know fails the test.
StartUpList ProbedList() {
    const std::map<std::type_index, std::function<std::unique_ptr<BaseSystem>()>> probes = {
        ProbeOf<AssetSystem>(),    ProbeOf<UISystem>(),
        ProbeOf<ConfigSystem>(),   ProbeOf<GameSystem::EasySaveSystem>(),
        ProbeOf<AnalysisSystem>(), ProbeOf<GamePlaySystem>(),
        ProbeOf<BattleSystem>(),   ProbeOf<BagSystem>(),
        ProbeOf<GeneSystem>(),     ProbeOf<ADSystem>(),
    };
    // Only the factory of each entry is replaced; order, groups, names and types stay those of the
    // game's list, which is what the cases check.
    StartUpList list = MakeStartUpList();
    for (auto& group : list.groups) {
        for (SystemEntry& entry : group) {
            auto it = probes.find(entry.type);
            // A system added to the game needs a probe in the map above, or each case that builds
            // this list fails here with its name.
            if (it == probes.end()) throw std::logic_error("no probe for " + entry.name);
            entry.create = it->second;
        }
    }
    // The original opener is copied out before the member is overwritten, or the wrapper would
    // have nothing of the game's to call. The coroutine reads `open` from the lambda's own object
    // and not from its frame, so that object must stay alive until the body has used it.
    auto open = list.enterInitScene;
    list.enterInitScene = [open]() -> platform::Task<> {
        // Noted before the real opening runs, so an opening that fails is still recorded. The self
        // flag and the row counts mean nothing for this entry and are filled with false and 0.
        gSights.push_back({"first panel", "open", platform::Time::FrameCount(), false,
                           Global::UI != nullptr, Global::Cfg != nullptr,
                           Global::AssetSys != nullptr, 0, 0});
        co_await open();
    };
    return list;
}

class StartUpTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetUIForTests();
        ResetConfigForTests();
        // Cleared last, so that anything noted during the resets is dropped.
        gSights.clear();
    }
    void TearDown() override {
        ResetUIForTests();
        ResetConfigForTests();
        // Cases that start the game on asset folders of their own must not leave that root to the
        // next case.
        platform::Paths::SetAssetRoot(platform::Paths::DefaultAssetRoot());
    }

    static void StepFrames(int count) {
        for (int i = 0; i < count; ++i) platform::FrameDriver::Step(1.0f / 60.0f);
    }

    // "System call fN" for every call of that kind, in order.
    static Trace Calls(const std::string& call) {
        Trace out;
        for (const Sight& s : gSights) {
            if (s.call == call) out.push_back(s.system + " f" + std::to_string(s.frame));
        }
        return out;
    }

    // Returns the first match, and throws when there is none so that the case fails with the name
    // sought. The reference points into gSights and is good only until the next note or clear.
    static const Sight& SightOf(const std::string& system, const std::string& call) {
        for (const Sight& s : gSights) {
            if (s.system == system && s.call == call) return s;
        }
        throw std::logic_error("no " + call + " of " + system);
    }
};

// Frames 1 and 2 bring the first two groups, and frame 3 brings the third group and the title
// panel, so the panel must be absent after two steps and present after three. A fourth step runs
// before the finished state is checked.
TEST_F(StartUpTest, TheTenSystemsArriveInThreeGroupsOneFrameApartThenTheTitlePanel) {
    BuildFirstScene(ProbedList());
    StepFrames(2);
    ASSERT_NE(Global::UI, nullptr);
    EXPECT_EQ(Global::UI->GetPanel(UIPanelType::MainBg), nullptr);
    StepFrames(1);
    // The title panel is shown by the panel manager, on the background layer, in frame 3.
    IUIPanel<>* title = Global::UI->GetPanel(UIPanelType::MainBg);
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(Global::UI->IsShowing(UIPanelType::MainBg));
    EXPECT_NE(dynamic_cast<UIMainBgPanel*>(title), nullptr);
    platform::GameObject* node = title->GetGameObject();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->Name(), "UIMainBgPanel");
    EXPECT_TRUE(node->ActiveInHierarchy());
    ASSERT_NE(node->GetTransform().Parent(), nullptr);
    EXPECT_EQ(node->GetTransform().Parent()->GetGameObject().Name(), "Background");
    EXPECT_EQ(title->GetSortingOrder(), 0);
    StepFrames(1);
    // The opening is appended by hand, so this trace proves its frame but not its place after
    // ADSystem; the check on gSights.back() does that. If the panel was not opened, at(0) throws
    // and the case fails.
    Trace created = Calls("ctor");
    created.push_back(Calls("open").at(0));
    EXPECT_EQ(created, (Trace{"AssetSystem f1", "UISystem f1", "ConfigSystem f1",
                              "EasySaveSystem f2", "AnalysisSystem f2", "GamePlaySystem f2",
                              "BattleSystem f3", "BagSystem f3", "GeneSystem f3", "ADSystem f3",
                              "first panel f3"}));
    EXPECT_EQ(gSights.back().call, "open") << "the title panel opens after ADSystem";
    EXPECT_EQ(Global::GetStartUpState(), Global::StartUpState::Done);

    // Each shortcut must be the very object the registry holds, not a second instance.
    EXPECT_EQ(Global::AssetSys, Global::GetSystem<AssetSystem>());
    EXPECT_EQ(Global::Cfg, Global::GetSystem<ConfigSystem>());
    EXPECT_EQ(Global::EasySave, Global::GetSystem<GameSystem::EasySaveSystem>());
    EXPECT_EQ(Global::analysisSys, Global::GetSystem<AnalysisSystem>());
    EXPECT_EQ(Global::BattleSys, Global::GetSystem<BattleSystem>());
    EXPECT_EQ(Global::ADSys, Global::GetSystem<ADSystem>());
    EXPECT_NE(Global::GetSystem<BagSystem>(), nullptr);
    EXPECT_NE(Global::GetSystem<GamePlaySystem>(), nullptr);
    EXPECT_NE(Global::GetSystem<GeneSystem>(), nullptr);
    // Lookup goes by the registered type: asking for the common base finds nothing, though every
    // system derives from it.
    EXPECT_EQ(Global::GetSystem<BaseSystem>(), nullptr);
}

TEST_F(StartUpTest, TheRunDirectorIsThereBeforeTheFirstPanelAndDecidesWithoutAModel) {
    BuildFirstScene(ProbedList());
    // Asked for before any frame is stepped, so the director must come from building the scene and
    // not from one of the system groups.
    CardAgentBrain* director = CardAgentBrain::GetInst();
    ASSERT_NE(director, nullptr) << "its episode began as it joined the runtime";
    EXPECT_TRUE(platform::AgentRuntime::Contains(director));
    EXPECT_TRUE(platform::Scene::IsKeptOnLoad(&director->GetGameObject()));
    StepFrames(3);
    ASSERT_TRUE(Global::UI->IsShowing(UIPanelType::MainBg));
    // The main menu's request: no model has been given, so the random rule decides at once.
    director->RequestAgentAction();
    EXPECT_TRUE(director->CurrentAgent.has_value());
}

// Each opening of the battle screen hands the director the model the shipped packages hold: it
// then decides by that model, one runtime step after a request, and shows as "M0", never "M1".
TEST_F(StartUpTest, TheBattleScreensOpeningGivesTheDirectorTheShippedModel) {
    BuildFirstScene(ProbedList());
    StepFrames(3);
    CardAgentBrain* director = CardAgentBrain::GetInst();
    ASSERT_NE(director, nullptr);
    ASSERT_NE(Global::BattleSys, nullptr);
    Global::BattleSys->LoadRunDirectorModel();
    EXPECT_TRUE(director->DecidesByModel());
    EXPECT_FALSE(director->witoutModel);
    EXPECT_EQ(director->CurModelIndex, 0);
    ASSERT_NE(director->OfflineModels[0], nullptr);
    EXPECT_EQ(director->OfflineModels[0]->Name(), CardAgentBrain::kModelLocation);

    // An earlier choice is cleared first; left in place, it would look like an answer given before
    // the runtime stepped.
    director->CurrentAgent.reset();
    director->RequestAgentAction();
    EXPECT_FALSE(director->CurrentAgent.has_value()) << "the model answers at the next step";
    // Only the agent runtime is stepped, not a whole frame, so the answer can be put down to it
    // alone.
    platform::AgentRuntime::Step();
    EXPECT_TRUE(director->CurrentAgent.has_value());
}

TEST_F(StartUpTest, EachSystemSeesTheOnesBeforeItAndNotItself) {
    BuildFirstScene(ProbedList());
    StepFrames(3);

    // AssetSystem and UISystem share frame 1, so this shows that systems are added one at a time
    // inside a group: the earlier one is visible while the later is still being built.
    const Sight& uiCtor = SightOf("UISystem", "ctor");
    EXPECT_FALSE(uiCtor.selfFound);
    EXPECT_FALSE(uiCtor.ui);
    EXPECT_TRUE(uiCtor.assetSys);

    // The configuration system's shortcut is still empty when it registers its events, so code run
    // from there cannot go through Global::Cfg.
    const Sight& cfgEvents = SightOf("ConfigSystem", "RegisterEvents");
    EXPECT_FALSE(cfgEvents.selfFound);
    EXPECT_FALSE(cfgEvents.cfg);
    EXPECT_TRUE(cfgEvents.ui);

    for (const char* reader : {"BattleSystem", "GeneSystem"}) {
        SCOPED_TRACE(reader);
        EXPECT_TRUE(SightOf(reader, "ctor").cfg) << "reads the tables in its constructor";
    }
    // A system joins the registry only after its constructor, RegisterEvents and StartSystem have
    // been entered, so none of the three can look itself up at its start. The opening entry is
    // passed over, as it belongs to no system.
    for (const Sight& s : gSights) {
        if (s.call == "ctor" || s.call == "RegisterEvents" || s.call == "StartSystem") {
            EXPECT_FALSE(s.selfFound) << s.system << " " << s.call;
        }
    }
}

TEST_F(StartUpTest, TheTablesLoadInTheFirstGroupAndTheThirdGroupReadsTheShippedRows) {
    BuildFirstScene(ProbedList());
    StepFrames(3);
    ASSERT_TRUE(QuarnConfigManager::GetInst().HasTables());
    const QuarnConfig::Tables& tables = QuarnConfigManager::GetInst().GetTables();
    // The tables' own sizes serve as the expected counts, so shipped rows can be added or removed
    // without touching the case. Both must be above 0, because Note writes 0 when there is no
    // configuration system and 0 would then match 0.
    const size_t monsters = tables.TbMonster().DataList().size();
    const size_t genes = tables.TbGene().DataList().size();
    EXPECT_GT(monsters, 0u);
    EXPECT_GT(genes, 0u);

    EXPECT_TRUE(Global::Cfg->GetCfgCard("card_10005") != nullptr) << "the shipped cards";
    const Sight& battle = SightOf("BattleSystem", "ctor");
    EXPECT_EQ(battle.monsterRows, monsters) << "BattleSystem's constructor sees every monster row";
    const Sight& gene = SightOf("GeneSystem", "ctor");
    EXPECT_EQ(gene.geneRows, genes) << "GeneSystem's constructor sees every gene row";
}

TEST_F(StartUpTest, AQuitInTheFirstFrameReachesTheFirstGroupOnly) {
    BuildFirstScene(ProbedList());
    StepFrames(1);
    // One step has added the first group only. The quit arrives between steps, while the frame
    // count still reads 1.
    platform::FrameDriver::NotifyQuit();
    EXPECT_EQ(Calls("OnAppQuit"), (Trace{"AssetSystem f1", "UISystem f1", "ConfigSystem f1"}));
}

TEST_F(StartUpTest, PauseAndResumeReachEverySystemInRegistrationOrder) {
    BuildFirstScene(ProbedList());
    StepFrames(3);
    platform::FrameDriver::NotifyPause(true);
    platform::FrameDriver::NotifyPause(false);
    const char* const order[] = {"AssetSystem",   "UISystem",       "ConfigSystem",
                                 "EasySaveSystem", "AnalysisSystem", "GamePlaySystem",
                                 "BattleSystem",   "BagSystem",      "GeneSystem",
                                 "ADSystem"};
    // Ten systems and two calls give twenty entries, with the pauses all before the first resume.
    // Comparing the whole sequence also catches a call that is missed, repeated or out of order.
    Trace expected;
    for (const char* call : {"pause", "resume"}) {
        for (const char* system : order) expected.push_back(std::string(call) + " " + system);
    }
    Trace got;
    for (const Sight& sight : gSights) {
        if (sight.call == "pause" || sight.call == "resume")
            got.push_back(sight.call + " " + sight.system);
    }
    EXPECT_EQ(got, expected);
}

// A system that cannot start, for the failure path of the whole program.
class BrokenSystem : public BaseSystem {
public:
    // Throwing in the constructor means that no object comes to exist, so this system cannot be
    // registered or told to quit.
    BrokenSystem() { throw std::runtime_error("table \"tbmonster\" is missing"); }
};

TEST_F(StartUpTest, AFailedStartUpQuitsTheGameWithExitCode1) {
    StartUpList list = ProbedList();
    // Goes in after EasySaveSystem and before AnalysisSystem, in the group of frame 2. It is
    // inserted once ProbedList has returned, which would refuse a type without a probe.
    list.groups[1].insert(list.groups[1].begin() + 1, SystemEntry::Of<BrokenSystem>());

    CommandLine options;
    options.headless = true;
    options.frames = 10;
    options.dataDir = std::filesystem::path(::testing::TempDir()) / "kelvaro-start-up-failure";
    Log::Capture log;
    EXPECT_EQ(RunGame(options, std::move(list)), 1);

    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "start-up failed in BrokenSystem: table \"tbmonster\" is missing"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "kelvaro: quitting"));
    EXPECT_EQ(Calls("OnAppQuit"), (Trace{"AssetSystem f2", "UISystem f2", "ConfigSystem f2",
                                         "EasySaveSystem f2"}))
        << "the systems already added get the quit, and nothing after the broken one was added";
    EXPECT_EQ(Calls("open").size(), 0u);
}

// A table set that does not load stops the game's own start-up in ConfigSystem, with an error
// naming the file (and the row and field when the fault is in a row), and the game exits 1.
const std::string kDeepIdRow = "[{\"id\": " + std::string(100'000, '[') +
                               std::string(100'000, ']') + "}]";

TEST_F(StartUpTest, ATableThatDoesNotLoadStopsTheStartUpNamingWhere) {
    struct Case {
        const char* file;  // null: the file is left out
        const char* text;
        const char* expected;
    };
    // Each expected text is what follows the failing system's name in the log. Rows are counted
    // from 1 and simple ids are shown as written, so the string gives (id "101") and the number
    // gives (id 9).
    const Case cases[] = {
        {"tbskill", nullptr, "TextAsset/JsonConfig/tbskill: the table file is missing"},
        {"tbskill", "[{\"id\": ", "TextAsset/JsonConfig/tbskill: not valid JSON"},
        {"tbmonster",
         "[{\"id\": \"101\", \"name\": \"m\", \"melee\": 0, \"raceType\": 0, "
         "\"raceSkillId\": 0, \"skillId\": 0, \"size\": \"big\"}]",
         "tbmonster: row 1 (id \"101\"): size: expected a number, found a string"},
        {"tbstore",
         "[{\"id\": 9, \"name\": \"a\", \"price\": 1, \"recover\": 0.5, \"isHp\": true},"
         " {\"id\": 9, \"name\": \"b\", \"price\": 1, \"recover\": 0.5, \"isHp\": true}]",
         "tbstore: row 2 (id 9): duplicate key 9 in id (already the key of row 1)"},
        {"tbcardcompose", "[{\"id\": 3, \"result\": \"c\", \"cards\": [\"a\"]}]",
         "tbcardcompose: row 1 (id 3): cards: a recipe needs at least two cards"},
        // An id nested 100,000 deep: named by its kind, never written out (which would
        // overflow the stack).
        {"tbstore", kDeepIdRow.c_str(), "tbstore: row 1 (id an array of 1 element): id: "},
    };
    // Apart from the case's own, each table is written as an empty array, leaving one fault to
    // report. A table that the game loads but this list lacks would be absent from the folder and
    // could be reported in its place.
    const char* const tables[] = {
        "tbbattleevent", "tbbattleeventoption", "tbequip", "tbequipattributes", "tbgift",
        "tbitemtype", "tbgeneratemonster", "tbmonster", "tbmonsterskill", "tblevel",
        "tblevelshop", "tbmlagentaction", "tbmonstereliteup", "tbgene", "tbgenealogy",
        "tbskill", "tbstate", "tbbless", "tbcard", "tbcardcompose",
        "tbcardpackage", "tbcardrarity", "tbgeneraterole", "tbgeneratename", "tbstore"};
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // SetUp runs once for the whole test, so the loop repeats its resets for each start.
        ResetUIForTests();
        ResetConfigForTests();
        gSights.clear();
        const std::filesystem::path root = std::filesystem::path(::testing::TempDir()) /
                                           ("kelvaro-broken-tables-" + std::to_string(index++));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "TextAsset" / "JsonConfig");
        // The panel manager comes first and needs its root.
        std::filesystem::create_directories(root / "Prefab" / "UI");
        std::filesystem::copy_file(
            platform::Paths::DefaultAssetRoot() / "Prefab" / "UI" / "UIRoot.json",
            root / "Prefab" / "UI" / "UIRoot.json");
        for (const char* table : tables) {
            // Only the case with a null text skips a file: it writes 24 of the 25 tables and
            // leaves out tbskill. This also keeps the null from reaching the stream below.
            if (c.text == nullptr && std::string(table) == c.file) continue;
            // The unnamed stream closes at the end of the statement, so the file is complete
            // before the game reads it.
            std::ofstream(root / "TextAsset" / "JsonConfig" / (std::string(table) + ".json"))
                << (std::string(table) == c.file ? c.text : "[]");
        }

        CommandLine options;
        options.headless = true;
        options.frames = 10;
        options.assets = root;
        options.dataDir = root / "data";
        Log::Capture log;
        EXPECT_EQ(RunGame(options, ProbedList()), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error,
                                 std::string("start-up failed in ConfigSystem: ") + c.expected));
        // The three are AssetSystem, UISystem and ConfigSystem. The last is counted because its
        // constructor finished, so the failure comes in a later step of its start.
        EXPECT_EQ(Calls("ctor").size(), 3u) << "nothing after the configuration system is made";
    }
}

// A data folder that cannot be used would lose every save: the start stops with one line naming
// the folder and the reason, before any system is made.
TEST_F(StartUpTest, ADataFolderThatIsAFileStopsTheStartBeforeAnySystem) {
    const std::filesystem::path file =
        std::filesystem::path(::testing::TempDir()) / "kelvaro-data-is-a-file";
    // remove_all also clears a folder of that name, which would stop the file from being created.
    std::filesystem::remove_all(file);
    std::ofstream(file) << "not a folder";

    CommandLine options;
    options.headless = true;
    options.frames = 10;
    options.dataDir = file;
    Log::Capture log;
    EXPECT_EQ(RunGame(options, ProbedList()), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "start-up: the data folder " + file.string() +
                                                  " cannot be used: it is not a folder"));
    // One error in all: this refusal does not add the "kelvaro: quitting" line that a failure in a
    // system's start logs.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(Calls("ctor").empty()) << "no system is made";
    std::filesystem::remove(file);
}

// A start whose UI root or first panel cannot be made would show a blank window: it fails like
// any other start, naming the system and the template.
TEST_F(StartUpTest, ADamagedRootOrFirstPanelTemplateFailsTheStart) {
    struct Case {
        const char* file;
        const char* text;
        const char* expected;
    };
    // Three kinds of damage: JSON cut short, valid JSON without the needed behaviour, and an array
    // in place of an object. The last gets past all three system groups and fails at the opening,
    // so the log names EnterInitScene instead of a system.
    const Case cases[] = {
        {"Prefab/UI/UIRoot.json", "{\"name\": \"UIRoot\", \"children\": [",
         "start-up failed in UISystem: the UI root could not be made from its template "
         "Prefab/UI/UIRoot"},
        {"Prefab/UI/UIRoot.json", "{\"name\": \"UIRoot\"}",
         "start-up failed in UISystem: the UI root template Prefab/UI/UIRoot has no UIRoot "
         "behaviour"},
        {"Prefab/UI/Main/UIMainBgPanel.json", "[]",
         "start-up failed in EnterInitScene: UISystem: the first panel MainBg could not be made "
         "from its template Prefab/UI/Main/UIMainBgPanel"},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        ResetUIForTests();
        ResetConfigForTests();
        gSights.clear();
        const std::filesystem::path root = std::filesystem::path(::testing::TempDir()) /
                                           ("kelvaro-damaged-ui-" + std::to_string(index++));
        std::filesystem::remove_all(root);
        // A full copy is needed here, unlike the bare folder of the table cases: with the real
        // tables in place the third case can get as far as the first panel.
        std::filesystem::copy(platform::Paths::DefaultAssetRoot(), root,
                              std::filesystem::copy_options::recursive);
        std::ofstream(root / c.file, std::ios::trunc) << c.text;

        CommandLine options;
        options.headless = true;
        options.frames = 10;
        options.assets = root;
        options.dataDir = root / "data";
        Log::Capture log;
        // The checks in this loop are EXPECTs, so a failed one still lets the copied assets be
        // removed and the other cases run.
        EXPECT_EQ(RunGame(options, ProbedList()), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.expected));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "kelvaro: quitting"));
        std::filesystem::remove_all(root);
    }
}

}  // namespace
