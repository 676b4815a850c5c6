// Fixture of the battle screen's dialogs: the UI framework with the real panel table and
// templates, the shipped tables and item database, a battle system (no battlefield), a hero in
// the player-data store, and recording stand-ins for the skill bar, the advert service and
// analytics. Pause broadcasts are recorded. Frames are stepped by hand.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleReset.h"
#include "config/ConfigReset.h"
#include "config/ConfigSystem.h"
#include "config/JsonNode.h"
#include "config/QuarnConfigManager.h"
#include "core/AnalyticsProperties.h"
#include "core/EventDispatcher.h"
#include "core/Global.h"
#include "core/IADSystem.h"
#include "core/IAnalysisSystem.h"
#include "data/DataMgr.h"
#include "data/DataReset.h"
#include "data/PropertyId.h"
#include "data/Role.h"
#include "data/ServerSaver.h"
#include "platform/base/Random.h"
#include "platform/inventory/Inventory.h"
#include "platform/inventory/InventoryRegistry.h"
#include "platform/inventory/Item.h"
#include "platform/inventory/ItemDatabase.h"
#include "platform/saves/SaveCache.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/scene/RectTransformUtility.h"
#include "platform/stats/StatSet.h"
#include "run/BattleSystem.h"
#include "run/CellData.h"
#include "run/KelvaroUnit.h"
#include "run/IChangeSkill.h"
#include "screens/battle/BattleScreenTypes.h"
#include "testing/UIFrameworkFixture.h"
#include "ui/BlueLightTipsInfo.h"
#include "ui/BlueLightTipsPanel.h"
#include "ui/IUIPanel.h"
#include "ui/UIMsgBoxInfo.h"
#include "ui/UIMsgBoxPanel.h"
#include "ui/UIRoot.h"
#include "ui/UISystem.h"

// The skill bar as the dialogs see it: every call as a line, the continuation kept.
class RecordingSkillBar : public IChangeSkill {
public:
    // The bool prints as 1 or 0, so "replace 1 10001 1" reads as state true, skill 10001, level 1.
    void SetReplaceSkillState(bool state, int32_t skillId, int32_t level) override {
        calls.push_back("replace " + std::to_string(state) + " " + std::to_string(skillId) + " " +
                        std::to_string(level));
    }
    void SelectedAddSkill(int32_t id, int32_t level) override {
        calls.push_back("add " + std::to_string(id) + " " + std::to_string(level));
    }
    void SelectSkillUpgrade(int32_t id) override { calls.push_back("upgrade " + std::to_string(id)); }
    void RefreshPlayerSkill() override { calls.push_back("refresh"); }
    // The callback is stored and not run, so a test decides when the slot is chosen. A later call
    // overwrites the stored one.
    void SuccessReplaceSkill(std::function<void()> callback) override {
        calls.push_back("continuation");
        continuation = std::move(callback);
    }
    // Kept in call order, since tests compare the whole list. Clearing it leaves the continuation
    // as it was.
    std::vector<std::string> calls;
    std::function<void()> continuation;
};

// Shows no advert; it only notes which index was asked for.
class RecordingAds : public IADSystem {
public:
    void ShowAD(int32_t index) override { shown.push_back(index); }
    std::vector<int32_t> shown;
};

class RecordingEvents : public IAnalysisSystem {
public:
    // Only the key is kept. The parameters are dropped, so the pointer need not outlive the call.
    void SendEvent(const std::string& key, const AnalyticsProperties* extParam) override {
        (void)extParam;
        keys.push_back(key);
    }
    std::vector<std::string> keys;
};

// Builds the systems that the dialogs reach through Global and hands out raw pointers to the
// fixture's own members. That makes order matter: SetUp clears static state before creating
// anything, and TearDown detaches each global before its object is destroyed.
class RewardScreenTest : public UIFrameworkTest {
protected:
    void SetUp() override {
        UIFrameworkTest::SetUp();
        // Static state from an earlier test goes first, before any system below is created on top
        // of it.
        ResetConfigForTests();
        ResetDataForTests();
        ResetBattleForTests();
        // A fixed seed makes random draws the same on every run.
        platform::Random::InitState(20261227);
        // The saver gets a pointer to a member. Members are destroyed only after TearDown, so it
        // stays valid during the resets there.
        Server::ServerSaver::GetInst().SetSaveSettings(&_saveCache);
        RegisterBattleScreenTypes();
        if (tableEdit) {
            // Installed before the ConfigSystem is created, so tables loaded from then on pass
            // through the edit. The lambda holds its own copy of tableEdit, loads the shipped
            // table, lets the edit change it in place and returns it.
            QuarnConfigManager::SetLoaderForTests([edit = tableEdit](const std::string& file) {
                QuarnConfig::JsonNode table = QuarnConfigManager::LoadShippedTable(file);
                edit(file, table);
                return table;
            });
        }
        _cfg = std::make_unique<ConfigSystem>();
        _cfg->RegisterEvents();
        Global::Cfg = _cfg.get();
        battle = std::make_unique<BattleSystem>();
        Global::BattleSys = battle.get();
        // A plain pointer to a member; a test may set it to null to play a battle without a skill
        // bar.
        battle->ChangeSkill = &skillBar;
        Global::ADSys = &ads;
        Global::analysisSys = &analytics;
        // The registry is emptied before it is filled from the shipped database, so items of an
        // earlier test cannot remain in the hero's inventory.
        platform::InventoryRegistry::ResetForTests();
        platform::InventoryRegistry::CreateInventories(
            platform::ItemDatabase::Load("TextAsset/Inventory/ItemDatabase"));
        _ui = std::make_unique<UISystem>();
        Global::UI = _ui.get();
        // The fixture and the data store share this role. A test changes the hero through this
        // pointer and sees through it what a dialog changed, such as a blessing added at the
        // opening.
        hero = std::make_shared<Server::Role>();
        hero->Name = "hero";
        hero->Level = 1;
        Server::DataMgr::SetValue<Server::Role>(1, hero);
        // Has to be matched by an Unregister with the same binding in TearDown, or the dispatcher
        // would keep calling a destroyed fixture.
        EventDispatcher::Register<EventsType::PauseBattle>(
            platform::Delegate<bool>::Bind<&RewardScreenTest::OnPause>(this));
    }
    void TearDown() override {
        // TearDown also runs when SetUp stopped early, hence the null check. The battlefield is
        // cleared before the stat sets, because its cells hold raw pointers to them.
        if (battle != nullptr) battle->ClearBattlefield();
        _stats.clear();
        EventDispatcher::Unregister<EventsType::PauseBattle>(
            platform::Delegate<bool>::Bind<&RewardScreenTest::OnPause>(this));
        // The global is cleared before the object goes, so nothing run by the destructor can reach
        // a half-destroyed UI system through it. The other systems follow the same pattern.
        Global::UI = nullptr;
        _ui.reset();
        Global::ADSys = nullptr;
        Global::analysisSys = nullptr;
        Global::BattleSys = nullptr;
        battle.reset();
        Global::Cfg = nullptr;
        _cfg.reset();
        // The resets run in the reverse of their order in SetUp: battle, then data, then config.
        ResetBattleForTests();
        ResetDataForTests();
        ResetConfigForTests();
        // The platform's reset takes the scene down before the inventories its views watch.
        UIFrameworkTest::TearDown();
    }

    static int32_t Gold() { return Server::DataMgr::Get<int32_t>(Server::PropertyId::Gold); }
    static void SetGold(int32_t gold) {
        Server::DataMgr::SetValue<int32_t>(Server::PropertyId::Gold, gold);
    }

    // The first inventory in the registry is the hero's. It is dereferenced unchecked, so call
    // this only after SetUp has created the inventories.
    static platform::Inventory& Hero() { return *platform::InventoryRegistry::First(); }
    static platform::ItemInfo NewItem(const std::string& name) {
        return {platform::InventoryRegistry::CreateItem(name), 1, nullptr, -1};
    }
    // What the hero wears in the slot an item of that name goes to; "" for nothing.
    std::string Worn(const std::string& name) const {
        // The name only picks the slot; the item found there may be another one, or none.
        platform::ItemInfo info = battle->GetItemInfoAtSlot(name);
        return info.item ? info.item->Name() : std::string();
    }
    void Wear(const std::string& name) { battle->Equip(NewItem(name)); }
    void PutRelic(const std::string& name) {
        // A failed ASSERT leaves only this helper. The test is marked as failed but goes on with
        // its next line.
        ASSERT_TRUE(Hero().Add("Relic", platform::InventoryRegistry::CreateItem(name)).item) << name;
    }

    // The battlefield with the hero's camp built and each cell bound to a figure's stat set.
    void OpenHeroUnit() {
        // Whatever cells the battlefield starts with are dropped, and the refresh then builds the
        // hero's camp under key 1. The loop below relies on that order.
        battle->InitBattlefield();
        battle->DicCellData.clear();
        battle->RefreshPlayerInfo(true);
        for (const std::shared_ptr<CellData>& cell : battle->DicCellData[1]) {
            // The vector owns the sets through unique_ptr, so the raw pointer a cell receives
            // stays valid when the vector grows.
            _stats.push_back(platform::StatSet::FromAsset("Stats/Figure"));
            cell->InitStats(_stats.back().get());
        }
    }
    // Null when there is no player unit or it is of another type.
    KelvaroUnit* HeroUnit() const { return dynamic_cast<KelvaroUnit*>(battle->Player()); }

    // The screen point at the middle of a node, as the UI camera shows it.
    static platform::Vector2 ScreenCentre(const platform::GameObject* node) {
        // Corners 0 and 2 lie diagonally opposite, so half their sum is the centre, also for a
        // scaled node.
        auto corners = node->GetRectTransform()->WorldCorners();
        platform::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
        return platform::RectTransformUtility::WorldToScreenPoint(UIRoot::UICamera(), middle);
    }

    bool Showing(UIPanelType type) const { return _ui->IsShowing(type); }
    template <typename T>
    T* Panel(UIPanelType type) const {
        // Null both for a panel that does not exist and for one of another type.
        return dynamic_cast<T*>(_ui->GetPanel(type));
    }
    // The path starts below the panel's own root object. A panel not yet created, or one without
    // an object, gives null instead of a crash.
    platform::GameObject* Node(UIPanelType type, const std::string& path) const {
        IUIPanel<>* panel = _ui->GetPanel(type);
        if (panel == nullptr || panel->GetGameObject() == nullptr) return nullptr;
        return panel->GetGameObject()->Find(path);
    }
    bool Active(UIPanelType type, const std::string& path) const {
        platform::GameObject* go = Node(type, path);
        // Takes the parents into account, so a node under a hidden parent counts as inactive. A
        // node that is not found counts as inactive too.
        return go != nullptr && go->ActiveInHierarchy();
    }
    std::string Text(UIPanelType type, const std::string& path) const;

    // The last toast's text, "" when none has shown.
    std::string LastTip() const {
        // Reads the text the toast was opened with, not what is on screen, so it does not depend
        // on the toast still being visible.
        auto* tips = Panel<BlueLightTipsPanel>(UIPanelType::BlueLightTips);
        return tips != nullptr && tips->arg ? tips->arg->content : std::string();
    }
    // The message box's text while it shows, else "".
    std::string MsgBox() const {
        // The panel may keep its last text after closing, so Showing is asked as well.
        auto* box = Panel<UIMsgBoxPanel>(UIPanelType::MsgBox);
        return box != nullptr && Showing(UIPanelType::MsgBox) && box->arg ? box->arg->content
                                                                          : std::string();
    }

    // Every broadcast is appended, so a repeated pause shows up as well as a missing one.
    void OnPause(bool pause) { pauses.push_back(pause); }

    // Set before SetUp: changes the shipped tables as they load.
    std::function<void(const std::string& file, QuarnConfig::JsonNode& table)> tableEdit;

    std::unique_ptr<BattleSystem> battle;
    std::shared_ptr<Server::Role> hero;
    RecordingSkillBar skillBar;
    RecordingAds ads;
    RecordingEvents analytics;
    std::vector<bool> pauses;

private:
    platform::SaveCache _saveCache;
    // Owns the stat sets that OpenHeroUnit binds to cells, so it may be emptied only after the
    // battlefield is cleared.
    std::vector<std::unique_ptr<platform::StatSet>> _stats;
    std::unique_ptr<ConfigSystem> _cfg;
    std::unique_ptr<UISystem> _ui;
};

// A missing node or one without a text component gives "<no label>". A test that expects an empty
// label therefore fails on a wrong path instead of passing by accident.
inline std::string RewardScreenTest::Text(UIPanelType type, const std::string& path) const {
    platform::GameObject* go = Node(type, path);
    platform::Text* label = go == nullptr ? nullptr : go->GetComponent<platform::Text>();
    return label == nullptr ? "<no label>" : label->GetText();
}
