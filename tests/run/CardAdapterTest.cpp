// The card table's adapter on the real table (its shipped templates on an overlay canvas), the
// shipped tables and item database, and the battle system with the hero's camp built: pieces
// dealt, stored and restored, used, sold and opened, and what the player is shown meanwhile. The
// level and wave loot are made certain (rate 100) so that the packages after a fight can be
// told exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BattleSystemFixture.h"
#include "config/ConfigReset.h"
#include "config/ConfigSystem.h"
#include "config/ParseJson.h"
#include "config/QuarnConfigManager.h"
#include "core/AssetSystem.h"
#include "core/BattleEventTriggerArgs.h"
#include "core/CoreReset.h"
#include "core/Global.h"
#include "core/MEventSystem.h"
#include "core/ShowTipsEventArgs.h"
#include "data/DataMgr.h"
#include "data/DataReset.h"
#include "data/PropertyId.h"
#include "data/Role.h"
#include "data/ServerSaver.h"
#include "platform/agents/AgentRuntime.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/inventory/Inventory.h"
#include "platform/inventory/InventoryRegistry.h"
#include "platform/inventory/Item.h"
#include "platform/inventory/ItemDatabase.h"
#include "platform/saves/SaveCache.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/NodeTemplate.h"
#include "platform/scene/Time.h"
#include "platform/scene/TimeScaleService.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/TutorialPlayer.h"
#include "run/BattleCardDataProvider.h"
#include "run/BattleCardWorldListener.h"
#include "run/BattleSystem.h"
#include "run/CardAgentBrain.h"
#include "run/GenerateEnemy.h"
#include "run/ICardWorldDialogs.h"
#include "run/RunDirectorView.h"
#include "run/cards/CardWorldManager.h"
#include "run/cards/CardWorldTypes.h"
#include "run/cards/GameCard.h"
#include "testing/UIFixture.h"

namespace {

using namespace platform;
using Provider = BattleCardDataProvider;

constexpr Vector3 kCentre{540, 960, 0};  // the table's centre on the 1080 x 1920 screen

// Offsets are in screen units from the centre, so W(-300, 0) is the world point (240, 960, 0).
Vector3 W(float x, float y) {
    return kCentre + Vector3{x, y, 0};
}

// Stands in for the dialogs of both the provider and the listener, so whatever either of them
// shows ends up in the same two vectors, in call order.
class RecordingCardDialogs : public ICardWorldDialogs {
public:
    // Copies the data out of the shared pointer, so the record does not change if the caller goes
    // on using its object. The pointer must not be null.
    void OpenGetGoods(std::shared_ptr<GetGoodsData> data) override { goods.push_back(*data); }
    void ShowTips(const std::string& content, float seconds) override {
        tips.emplace_back(content, seconds);
    }
    std::vector<GetGoodsData> goods;
    std::vector<std::pair<std::string, float>> tips;
};

// One piece as the test dealt it, to be found again after a reload by its store key.
struct Dealt {
    // The identity of a piece across a reload. The id will not do, because two cards of the same
    // id can lie on the table at once.
    int64_t key;
    std::string id;
    int32_t rarity;
    int32_t slotPoint;
    Vector3 at;
};

class CardAdapterTest : public UITest {
protected:
    void SetUp() override {
        // The game's stores first: resetting them must not undo the UI frame hooks.
        ResetCoreForTests();
        ResetConfigForTests();
        ResetDataForTests();
        ResetBattleForTests();
        RunDirectorView::ResetForTests();
        UITest::SetUp();
        // A fixed seed makes whatever draws from Random repeat from one run to the next.
        Random::InitState(20261227);
        // The saver is given a pointer to the fixture's own cache, so the cache has to live as
        // long as the test uses the saver.
        Server::ServerSaver::GetInst().SetSaveSettings(&_saveCache);
        // Starts from each shipped table and changes only three of them, so the other rows and
        // fields in the tests are the real ones. It is installed before the battle system and the
        // card table are built below.
        QuarnConfigManager::SetLoaderForTests([](const std::string& file) {
            QuarnConfig::JsonNode node = QuarnConfigManager::LoadShippedTable(file);
            if (file == "tblevel") {
                for (auto& row : node)
                    row["LootItems"] = QuarnConfig::ParseJson(
                        R"([{"id": "pack_normal", "rate": 100, "count": 2}])");
            } else if (file == "tbcard") {
                // Rows of the test: icon paths that leave the packages, and a card of no use.
                for (const char* row :
                     {R"({"id": "card_up", "icon_path": "../../TextAsset/JsonConfig/tbcard"})",
                      R"({"id": "card_root", "icon_path": "/UI/Card/card_axe"})",
                      R"({"id": "card_plain", "icon_path": "card_axe"})"}) {
                    // The short row carries just the two fields that differ. They are copied into
                    // a full row so that the remaining fields are present for the code that reads
                    // them.
                    const QuarnConfig::JsonNode test = QuarnConfig::ParseJson(row);
                    node.push_back(QuarnConfig::ParseJson(
                        R"({"rare": 0, "has_star": false, "ui_info": {"name": "n", "des": "d",
                        "icon_path": ""}, "price": 1, "slot_point": 0, "skill": [], "weapon": "",
                        "loot_bless": []})"));
                    node.back()["id"] = test["id"];
                    node.back()["ui_info"]["icon_path"] = test["icon_path"];
                }
            } else if (file == "tbgeneratemonster") {
                // With the level's two pack_normal, one pack_gold from each wave makes a fight
                // yield exactly three packages.
                for (auto& row : node)
                    row["LootItems"] =
                        QuarnConfig::ParseJson(R"([{"id": "pack_gold", "rate": 100, "count": 1}])");
            }
            return node;
        });
        _cfg->RegisterEvents();
        Global::Cfg = _cfg.get();
        Global::analysisSys = &analytics;
        InventoryRegistry::CreateInventories(
            ItemDatabase::Load("TextAsset/Inventory/ItemDatabase"));
        // The role records must be stored before OpenBattle, which builds the hero's camp.
        StoreRoles();
        battle = std::make_unique<BattleSystem>();
        Global::BattleSys = battle.get();
        OpenBattle();

        provider.Dialogs = &dialogs;
        listener.Dialogs = &dialogs;
        // The types are registered before the template is instantiated, and the manager is fetched
        // only afterwards because it comes with the table.
        RegisterCardWorldTypes();
        GameObject* canvas = MakeCanvas();
        table = NodeTemplate::Instantiate("Prefab/UI/Battle/CardWorld/CardWorldTable", canvas);
        ASSERT_NE(table, nullptr);
        manager = CardWorldManager::mInst;
        // Provider and listener are both in place before Init, so the manager never starts without
        // them.
        manager->SetDataProvider(&provider);
        manager->SetCardWorldListener(&listener);
        manager->Init();
        StepFrames(1);
    }
    // Undoes SetUp from the inside out. The battlefield and the battle system go before _stats,
    // because the cells were bound to those sets by raw pointer. The UI base is torn down last, as
    // the stores were reset before it was set up.
    void TearDown() override {
        battle->ClearBattlefield();
        battle.reset();
        _stats.clear();
        Global::BattleSys = nullptr;
        Global::analysisSys = nullptr;
        Global::Cfg = nullptr;
        RunDirectorView::ResetForTests();
        ResetBattleForTests();
        ResetDataForTests();
        ResetConfigForTests();
        ResetCoreForTests();
        UITest::TearDown();
    }

    // Stores the hero under key 1 and the boss under key 3, with the rank values beside them. The
    // hero starts wounded, at 200 of 300 Hp.
    static void StoreRoles() {
        auto hero = std::make_shared<Server::Role>();
        hero->Name = "hero";
        hero->Level = 1;
        hero->HpMax = 300;
        hero->Hp = 200;
        hero->MpMax = 100;
        hero->Mp = 100;
        hero->Attack = 20;
        hero->AttackSpeed = 1.0f;
        Server::DataMgr::SetValue<Server::Role>(1, hero);
        auto boss = std::make_shared<Server::Role>();
        boss->Name = "boss";
        boss->Level = 1;
        boss->HpMax = 500;
        boss->Hp = 500;
        boss->ListSkill.push_back(Server::Skill{10001, 0, 3});
        Server::DataMgr::SetValue<Server::Role>(3, boss);
        Server::DataMgr::SetValue<std::int32_t>(Server::PropertyId::Rank, 2);
        Server::DataMgr::SetValue<std::int32_t>(Server::PropertyId::RankNum, 5);
    }

    // An opening of the battle screen: the battlefield with the hero's camp built and bound.
    void OpenBattle() {
        // Runs once from SetUp and again in each Reload, so the old cells are dropped before the
        // camp is built anew.
        battle->InitBattlefield();
        battle->DicCellData.clear();
        battle->RefreshPlayerInfo(true);
        for (const std::shared_ptr<CellData>& cell : battle->DicCellData[1]) {
            // Each cell of camp 1 gets a set of its own. Sets from earlier openings stay in _stats
            // until TearDown, so none is freed while a cell could still point to it.
            _stats.push_back(StatSet::FromAsset("Stats/Figure"));
            cell->InitStats(_stats.back().get());
        }
    }

    // A new launch of the battle screen from the stored inventory alone: the table is cleared,
    // the inventory emptied and read back from its save data, the battlefield set up again and
    // the table restored.
    void Reload() {
        // The save data is taken first, while the table is still full, so nothing that clearing
        // the table does to the inventory can reach what is restored later.
        const std::string saved = InventoryRegistry::SaveData();
        manager->ClearAllCard();
        battle->ClearBattlefield();
        // Emptied so that each item found afterwards has come from the save data and none was
        // simply left over.
        Bag().Clear();
        ASSERT_TRUE(InventoryRegistry::LoadSaveData(saved));
        OpenBattle();
        // The pieces are restored only once the battlefield stands again. All GameCard pointers
        // taken before this point are stale, and tests look the pieces up by key instead.
        manager->LoadCache();
        StepSeconds(0.25f);
    }

    Inventory& Bag() const { return *InventoryRegistry::First(); }
    // Counts the inventory entries whose item has the given definition name. Two cards of the same
    // id therefore count as two.
    size_t Stored(const char* definition) const {
        size_t n = 0;
        for (const ItemInfo& info : Bag().Items())
            n += info.item->Name() == definition ? 1 : 0;
        return n;
    }

    // Both positions are the same point, and rarity and slot point are given by the caller, so the
    // values to expect later are known. EXPECT is used because ASSERT cannot be used in a function
    // that returns a value.
    GameCard* Deal(const std::string& id, Vector3 at, int32_t rarity, int32_t slotPoint) {
        GameCard* card = manager->NewCardWithRarity(id, at, at, false, rarity, slotPoint);
        EXPECT_NE(card, nullptr) << id;
        StepSeconds(0.25f);
        return card;
    }
    GameCard* DealPackage(const std::string& id, Vector3 offset = {0, -250, 0}) {
        GameCard* pack = manager->NewCardPackageWithOffset(id, offset);
        EXPECT_NE(pack, nullptr) << id;
        StepSeconds(0.25f);
        return pack;
    }
    // Takes the values and not the pointer, so the result stays usable after the piece is gone.
    // The position is the one at the moment of the call.
    static Dealt Remember(const GameCard* card) {
        const GameCardViewData& d = card->cardViewData;
        return {d.storeKey, d.id, d.rarity, d.slotPoint, card->GetTransform().Position()};
    }

    // Searches the cards first and then the packages. The lists hold weak references, so an entry
    // whose piece has been destroyed gives null and is passed over. Null is returned when no live
    // piece has the key.
    GameCard* PieceOfKey(int64_t key) const {
        for (const auto& list : {manager->mAllGameCard, manager->mAllCardPackage}) {
            for (const WeakRef<GameCard>& ref : list) {
                if (GameCard* card = ref.Get();
                    card != nullptr && card->cardViewData.storeKey == key)
                    return card;
            }
        }
        return nullptr;
    }
    void ExpectRestored(const Dealt& want) const {
        SCOPED_TRACE(want.id + " of key " + std::to_string(want.key));
        GameCard* card = PieceOfKey(want.key);
        // ASSERT leaves only this helper; the calling test goes on with its next check.
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->cardViewData.id, want.id);
        EXPECT_EQ(card->cardViewData.rarity, want.rarity);
        EXPECT_EQ(card->cardViewData.slotPoint, want.slotPoint);
        const Vector3 at = card->GetTransform().Position();
        // A small tolerance is enough here, as a position only has to survive being stored and
        // read back.
        EXPECT_NEAR(at.x, want.at.x, 0.01f);
        EXPECT_NEAR(at.y, want.at.y, 0.01f);
    }

    static Vector2 At(GameCard* card) { return card->GetTransform().Position().XY(); }
    // Picks the piece up, drags it to the world point and lets go there (a hold, not a tap).
    static void Drop(GameCard* card, Vector3 to) {
        // The press must hit the piece, so it is made at the piece's current position and given a
        // frame before the pointer moves.
        EventSystem::InjectPress(At(card));
        StepFrames(1);
        EventSystem::InjectMove(to.XY());
        // Together with the frame above, the piece is held for 20 frames, against 2 in TapPiece.
        // With far fewer, the release could be taken for a tap.
        StepFrames(19);
        // No frame is stepped after the release. What a test checks directly after Drop has thus
        // happened on the release itself, while a card going back or a merge needs the caller to
        // step time.
        EventSystem::InjectRelease(to.XY());
    }
    static void TapPiece(GameCard* card) {
        EventSystem::InjectPress(At(card));
        StepFrames(2);
        EventSystem::InjectRelease(At(card));
    }
    // The path must name a node of the table's template, since the position is read straight from
    // what Find returns.
    Vector3 Zone(const std::string& path) const {
        return table->Find(path)->GetTransform().Position();
    }

    // Gives one value for each recorded event of the key, in the order recorded. An event that
    // lacks the property makes at() throw, which fails the test.
    std::vector<std::string> Events(const std::string& key, const char* property) const {
        std::vector<std::string> values;
        for (const auto& [k, properties] : analytics.Of(key))
            values.push_back(properties.at(property).get<std::string>());
        return values;
    }

    RecordingAnalytics analytics;
    RecordingCardDialogs dialogs;
    std::unique_ptr<BattleSystem> battle;
    BattleCardDataProvider provider;
    BattleCardWorldListener listener;
    GameObject* table = nullptr;
    CardWorldManager* manager = nullptr;

private:
    SaveCache _saveCache;
    std::unique_ptr<ConfigSystem> _cfg = std::make_unique<ConfigSystem>();
    // Held by pointer so that a set keeps its address when the vector grows, as the cells keep
    // using the address they were given.
    std::vector<std::unique_ptr<StatSet>> _stats;
};

TEST_F(CardAdapterTest, ViewsComeFromTheRowsWithIconsOnlyFromInsideThePackages) {
    AssetSystem assets;
    assets.StartSystem();
    ASSERT_TRUE(assets.StartSystemAsync().IsCompleted());
    // Points at a local of this test, so it is set back to null at the end, before the asset
    // system is destroyed.
    Global::AssetSys = &assets;
    const GameCardViewData axe = provider.GetCardDataById("card_axe");
    EXPECT_EQ(axe.id, "card_axe");
    EXPECT_EQ(axe.name, "铁斧");
    EXPECT_NE(axe.icon, nullptr) << "UI/Card/card_axe";
    EXPECT_EQ(axe.cardType, 1);
    EXPECT_FALSE(axe.isPackage);
    EXPECT_FLOAT_EQ(axe.price, 60.0f);
    EXPECT_EQ(axe.rare, 1);
    // The rarity table pairs each rarity with its slot point.
    const std::vector<std::pair<int32_t, int32_t>> rolls = {{0, 2}, {1, 3}, {2, 5}, {3, 8}};
    // Rarity and slot point are rolled for a view, so the test can only ask for one of the allowed
    // pairs. The row's own rare value above is fixed and can be compared directly.
    EXPECT_NE(std::find(rolls.begin(), rolls.end(), std::make_pair(axe.rarity, axe.slotPoint)),
              rolls.end());
    // One path climbs out with "..", the other starts at the root. In both cases the card itself
    // is still found and only its icon is missing, unlike an unknown id, which gives a view with
    // no id.
    for (const char* escape : {"card_up", "card_root"}) {
        const GameCardViewData view = provider.GetCardDataById(escape);
        EXPECT_EQ(view.id, escape);
        EXPECT_EQ(view.icon, nullptr) << escape;
    }
    EXPECT_TRUE(provider.GetCardDataById("card_nope").id.empty());

    const GameCardViewData pack = provider.GetCardPackageById("pack_lucky");
    EXPECT_EQ(pack.name, "幸运卡包");
    EXPECT_TRUE(pack.isPackage);
    EXPECT_EQ(pack.cardType, 0);
    EXPECT_EQ(pack.packCardIds->size(), 1u) << "reward_times 1, though a package drawn expands";
    EXPECT_EQ(std::make_pair(pack.rarity, pack.slotPoint), std::make_pair(1, 1));
    EXPECT_TRUE(provider.GetCardPackageById("pack_nope").id.empty());

    struct Use {
        const char* card;
        bool usable;
    };
    // One card for each way of being usable, by skill, by weapon and by blessing, then a card with
    // none of them and an id that is in no row.
    for (const Use& u : {Use{"card_heal", true}, Use{"card_axe", true}, Use{"card_newbie_3", true},
                         Use{"card_plain", false}, Use{"card_nope", false}}) {
        EXPECT_EQ(provider.CanUseForBattle(u.card), u.usable) << u.card;
    }
    // No recipe is reported as nullopt, so a caller must test the result before using it as an id.
    EXPECT_EQ(provider.GetCraftCardId("card_nope", "card_axe"), std::nullopt);
    // Nothing has saved a capacity in this test, so this is the default.
    EXPECT_EQ(provider.GetCardCapacity(), 15);
    Global::AssetSys = nullptr;
}

TEST_F(CardAdapterTest, EachPieceComesBackWithItsOwnValuesAndConsumingEitherTwinLeavesTheOther) {
    for (size_t consumed : {0u, 1u}) {
        SCOPED_TRACE("consuming twin " + std::to_string(consumed));
        // SetUp runs once for both passes, so the second pass has to clear the table and the bag
        // itself.
        manager->ClearAllCard();
        Bag().Clear();
        // The twins share an id and differ in rarity and slot point, so a restore that matched
        // cards by id would mix them up.
        std::vector<GameCard*> twins = {Deal("card_fireball", W(-300, 0), 1, 2),
                                        Deal("card_fireball", W(0, 0), 3, 4)};
        GameCard* axe = Deal("card_axe", W(300, 0), 2, 3);
        GameCard* pack = DealPackage("pack_normal");
        // Remembered before the drag below, so the position expected for the second twin is W(0,
        // 0), where it was dealt, and not W(0, 400).
        std::vector<Dealt> dealt = {Remember(twins[0]), Remember(twins[1]), Remember(axe)};
        const Dealt pack0 = Remember(pack);
        // Copied now because the package it belongs to does not survive the reload. Equal contents
        // afterwards show that they were stored and not rolled again.
        const std::vector<std::string> packIds = *pack->cardViewData.packCardIds;
        ASSERT_EQ(packIds.size(), 3u) << "reward_times of pack_normal";
        EXPECT_NE(dealt[0].key, dealt[1].key);
        EXPECT_EQ(Stored(Provider::KeyCardType), 3u);
        EXPECT_EQ(Stored(Provider::KeyCardPackageType), 1u);

        // A card dragged elsewhere still comes back where it landed.
        Drop(twins[1], W(0, 400));
        StepSeconds(0.3f);

        Reload();
        EXPECT_EQ(manager->AllCardCount, 3);
        EXPECT_EQ(manager->AllCardPackageCount, 1);
        for (const Dealt& d : dealt)
            ExpectRestored(d);
        ExpectRestored(pack0);
        EXPECT_EQ(*PieceOfKey(pack0.key)->cardViewData.packCardIds, packIds);

        // The reload that follows shows that the stored item went too. If only the piece on the
        // table were removed, the card would come back.
        manager->ConsumeCard(PieceOfKey(dealt[consumed].key));
        Reload();
        EXPECT_EQ(manager->AllCardCount, 2);
        EXPECT_EQ(PieceOfKey(dealt[consumed].key), nullptr);
        // Picks the other twin: consuming 0 checks 1, and consuming 1 checks 0. It has been
        // through two reloads by now, so its key must hold across both.
        ExpectRestored(dealt[1 - consumed]);
        ExpectRestored(dealt[2]);
    }
}

TEST_F(CardAdapterTest, ARestoredPackageWithoutContentsIsRolledAtTheSpawnPointAndUnknownCardsStay) {
    // Stored with an id and a position but no contents. Despite the stored offset of -250, such a
    // package is expected at the spawn point.
    auto package = InventoryRegistry::CreateItem(Provider::KeyCardPackageType);
    package->SetOverride(Provider::KeyCardPackageID, std::string("pack_gold"));
    package->SetOverride(Provider::KeyCardPosition, Vector3{0, -250, 0});
    Bag().Add("Secondary", package);
    // An id that no card row has, as a save might hold.
    auto unknown = InventoryRegistry::CreateItem(Provider::KeyCardType);
    unknown->SetOverride(Provider::KeyCardId, std::string("card_gone"));
    Bag().Add("Secondary", unknown);
    // Only the id is stored, with neither rarity nor slot point. Such a card is still restored,
    // with -1 in both fields.
    auto bare = InventoryRegistry::CreateItem(Provider::KeyCardType);
    bare->SetOverride(Provider::KeyCardId, std::string("card_axe"));
    Bag().Add("Secondary", bare);

    // The items made by hand go through the save data as well, so this also covers items on which
    // some overrides were never set.
    Reload();
    ASSERT_EQ(manager->mAllCardPackage.size(), 1u);
    GameCard* pack = manager->mAllCardPackage.front().Get();
    EXPECT_EQ(pack->cardViewData.packCardIds->size(), 3u) << "rolled afresh";
    EXPECT_EQ(pack->GetTransform().Position(), Zone("CardSpawn")) << "at offset 0";
    ASSERT_EQ(manager->mAllGameCard.size(), 1u) << "the unknown card is not restored";
    const GameCardViewData& axe = manager->mAllGameCard.front()->cardViewData;
    EXPECT_EQ(axe.id, "card_axe");
    EXPECT_EQ(axe.rarity, -1) << "no stored rarity";
    EXPECT_EQ(axe.slotPoint, -1);
    EXPECT_EQ(Stored(Provider::KeyCardType), 2u) << "the unknown card stays stored";
}

TEST_F(CardAdapterTest, AFailedOpeningKeepsThePackageThroughAReloadAndASuccessRemovesIt) {
    // A saved capacity of 0 makes the table full before any card is dealt, so the tap below cannot
    // open the package.
    Server::ServerSaver::GetInst().Save<int32_t>(Provider::KeyCardWorldCapacity, 0);
    const Dealt pack = Remember(DealPackage("pack_normal"));
    TapPiece(PieceOfKey(pack.key));
    EXPECT_EQ(manager->AllCardCount, 0) << "the table is full";
    // The tap is reported even though nothing was opened, which is why the second tap further down
    // brings the count to 2.
    EXPECT_EQ(Events("open_card_package", "CardPackageID"),
              std::vector<std::string>{"pack_normal"});
    Reload();
    ExpectRestored(pack);

    // Room for 15 on an empty table is ample for the three cards of pack_normal.
    Server::ServerSaver::GetInst().Save<int32_t>(Provider::KeyCardWorldCapacity, 15);
    TapPiece(PieceOfKey(pack.key));
    EXPECT_EQ(manager->AllCardCount, 3);
    EXPECT_EQ(Events("open_card_package", "CardPackageID").size(), 2u) << "every tap";
    EXPECT_EQ(Stored(Provider::KeyCardPackageType), 0u);
    // After this reload the cards can only come from storage, so the three drawn cards must have
    // been stored when the package was opened.
    Reload();
    EXPECT_EQ(manager->AllCardPackageCount, 0);
    EXPECT_EQ(manager->AllCardCount, 3);
}

TEST_F(CardAdapterTest, ASkillCardCastsOnlyInsideARound) {
    std::vector<std::string> fired;
    // Collects the event ids so the test can tell that the cast raised the event exactly once, and
    // not at all while it was refused.
    MEventSystem::getInstance().register_(
        "on_use_skill_card", IMEventSystem::CallBack([&fired](MEventArgs* args) {
            fired.push_back(dynamic_cast<BattleEventTriggerArgs*>(args)->eventId);
            return false;
        }),
        0);
    GameCard* heal = Deal("card_heal", W(-300, 0), 1, 0);
    const Dealt dealt = Remember(heal);
    Drop(heal, Zone("BattleZone"));
    // The card needs time to travel back before its position is compared with the one it was dealt
    // at.
    StepSeconds(0.3f);
    EXPECT_TRUE(heal->GetGameObject().ActiveSelf()) << "refused between fights: it goes back";
    ExpectRestored(dealt);
    EXPECT_TRUE(analytics.Of("use_skill_card").empty());
    EXPECT_TRUE(fired.empty());

    // The same card and the same drop as before; the started round is the only difference.
    battle->OnStartRound();
    Drop(heal, Zone("BattleZone"));
    EXPECT_FALSE(heal->GetGameObject().ActiveSelf());
    EXPECT_EQ(Events("use_skill_card", "CardID"), std::vector<std::string>{"card_heal"});
    EXPECT_EQ(fired, std::vector<std::string>{"on_use_skill_card"});
    EXPECT_EQ(Stored(Provider::KeyCardType), 0u);
    EXPECT_EQ(battle->SkillCardCount, 0);
}

TEST_F(CardAdapterTest, AWeaponOrBlessingCardOpensTheRewardDialogAndIsConsumed) {
    struct Case {
        const char* card;
        GetGoodsType type;
    };
    for (const Case& c :
         {Case{"card_axe", GetGoodsType::Equip}, Case{"card_newbie_3", GetGoodsType::Bless}}) {
        SCOPED_TRACE(c.card);
        // The recorder belongs to the fixture, so the first case's dialog has to be dropped before
        // the second is counted.
        dialogs.goods.clear();
        // Dealt with rarity 3 and slot point 2; the rarity is looked for again in the dialog data
        // below.
        GameCard* card = Deal(c.card, W(0, 0), 3, 2);
        Drop(card, Zone("BattleZone"));
        EXPECT_FALSE(card->GetGameObject().ActiveSelf()) << "used outside a round too";
        EXPECT_EQ(Stored(Provider::KeyCardType), 0u);
        ASSERT_EQ(dialogs.goods.size(), 1u);
        const GetGoodsData& goods = dialogs.goods.front();
        EXPECT_EQ(goods.Id, 101);
        EXPECT_EQ(goods.Type, c.type);
        if (c.type == GetGoodsType::Equip) {
            EXPECT_EQ(goods.strId, "eq_iron_axe");
            EXPECT_EQ(goods.cardRarity, 3);
            EXPECT_FALSE(goods.additiveSkillIds.empty()) << "slot point 3 buys extra skills";
        } else {
            // rfind with position 0 asks whether the text starts with the prefix. Only the prefix
            // is compared, so any blessing of that family will do.
            EXPECT_EQ(goods.strId.rfind("bless_0", 0), 0u) << goods.strId;
        }
    }
    // Covers both cases at once, as the analytics are not cleared between them: the blessing card
    // must not report an equipment.
    EXPECT_EQ(Events("use_equip_card", "EquipID"), std::vector<std::string>{"eq_iron_axe"});
}

TEST_F(CardAdapterTest, PackagesAfterAFightComeFromTheLevelTheWaveAndTheDirector) {
    // Chooses the wave, which one of the expected packages comes from, so it must run before any
    // package is asked for.
    battle->RefreshEnemyInfo(true);
    ASSERT_NE(battle->CurrentGenMonster, nullptr);
    // The level's loot comes first, with count 2, followed by the wave's single package. The order
    // matters to the comparisons below.
    const std::vector<std::string> loot = {"pack_normal", "pack_normal", "pack_gold"};
    {
        Log::Capture log;
        EXPECT_EQ(provider.GetRandomCardPackageId(), loot) << "no director";
        EXPECT_FALSE(log.Contains(LogLevel::Warning, "Current Agent isNull!"));
    }
    // From here on a director exists but has chosen nothing yet. That adds a warning and leaves
    // the packages as they were.
    auto* director = GameObject::Create("CardAgentBrain")->AddComponent<CardAgentBrain>();
    AgentRuntime::Add(director);
    ASSERT_EQ(CardAgentBrain::GetInst(), director);
    {
        Log::Capture log;
        EXPECT_EQ(provider.GetRandomCardPackageId(), loot);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Current Agent isNull!"));
        EXPECT_TRUE(dialogs.tips.empty());
    }
    director->OnAgentAction(3, 0, 0);  // card action 3 names pack_skill
    manager->NewRandomPackage();
    std::vector<std::string> spawned;
    for (const WeakRef<GameCard>& pack : manager->mAllCardPackage)
        spawned.push_back(pack->cardViewData.id);
    EXPECT_EQ(spawned,
              (std::vector<std::string>{"pack_normal", "pack_normal", "pack_gold", "pack_skill"}));
    // The earlier calls showed no tip, so this one belongs to the director's package alone.
    ASSERT_EQ(dialogs.tips.size(), 1u);
    EXPECT_EQ(dialogs.tips.front().first, "辅助包Get!");
    EXPECT_FLOAT_EQ(dialogs.tips.front().second, 2.0f);
}

TEST_F(CardAdapterTest, SellingPaysTheRowsPriceAndAPackageOverTheSellZoneStaysStored) {
    // The sell area is switched on before each of the two drops in this test.
    manager->EnableSellArea(true);
    // Read beforehand so that only the change is checked, whatever gold the player starts with.
    // The axe's price is 60.
    const int32_t gold = Server::DataMgr::Get<std::int32_t>(Server::PropertyId::Gold);
    Drop(Deal("card_axe", W(-300, 0), 1, 0), Zone("SellArea"));
    EXPECT_EQ(Server::DataMgr::Get<std::int32_t>(Server::PropertyId::Gold), gold + 60);
    EXPECT_EQ(Events("sell_card", "CardID"), std::vector<std::string>{"card_axe"});
    EXPECT_EQ(Stored(Provider::KeyCardType), 0u);

    manager->EnableSellArea(true);
    GameCard* pack = DealPackage("pack_gold");
    // A package over the zone is neither sold nor removed: it stays active, its item stays stored
    // and the gold is the same as after the first sale.
    Drop(pack, Zone("SellArea"));
    EXPECT_TRUE(pack->GetGameObject().ActiveSelf());
    EXPECT_EQ(Stored(Provider::KeyCardPackageType), 1u);
    EXPECT_EQ(Server::DataMgr::Get<std::int32_t>(Server::PropertyId::Gold), gold + 60);
}

TEST_F(CardAdapterTest, ComposingReportsTheResultAndStoresItInPlaceOfBothCards) {
    std::vector<std::string> fired;
    MEventSystem::getInstance().register_(
        "compose_card", IMEventSystem::CallBack([&fired](MEventArgs* args) {
            fired.push_back(dynamic_cast<BattleEventTriggerArgs*>(args)->eventId);
            return false;
        }),
        0);
    GameCard* fireball = Deal("card_fireball", W(-300, 0), 1, 0);
    GameCard* strike = Deal("card_strike", W(0, 0), 1, 0);
    EXPECT_EQ(provider.GetCraftCardId("card_strike", "card_fireball"), "card_combo_fire");
    // Let go 40 to the right of the other card's centre, so the cards need only overlap and not
    // match exactly.
    Drop(fireball, strike->GetTransform().Position() + Vector3{40, 0, 0});
    // The merge takes time, so its events and the stored result are read only after this.
    StepSeconds(0.6f);
    EXPECT_EQ(Events("craft_card", "CardID"), std::vector<std::string>{"card_combo_fire"});
    EXPECT_EQ(fired, std::vector<std::string>{"compose_card"});
    // ASSERT, because the next check reads the first item of the bag. One item left means that
    // both ingredients are gone and the result was added.
    ASSERT_EQ(Stored(Provider::KeyCardType), 1u);
    EXPECT_EQ(Provider::TextOf(*Bag().Items().front().item, Provider::KeyCardId),
              "card_combo_fire");
    EXPECT_EQ(battle->SkillCardCount, 1) << "two skill cards became one";
}

TEST_F(CardAdapterTest, SkillCardCountCountsRestoredSkillCardsAndNeverGoesBelowZero) {
    GameCard* fireball = Deal("card_fireball", W(-300, 0), 1, 0);
    Deal("card_heal", W(0, 0), 1, 0);
    Deal("card_axe", W(300, 0), 1, 0);
    EXPECT_EQ(battle->SkillCardCount, 2) << "weapon cards are not counted";
    manager->ConsumeCard(fireball);
    EXPECT_EQ(battle->SkillCardCount, 1);
    // Heal and axe come back, and the count must be made up again from the restored cards.
    Reload();
    EXPECT_EQ(battle->SkillCardCount, 1) << "the restored heal card";

    // Set to 0 by hand while the heal card still lies on the table, so consuming it would take a
    // plain counter to -1.
    battle->SkillCardCount = 0;
    // Loops over a copy of the list, because consuming a card takes it out of the manager's own
    // list.
    for (const WeakRef<GameCard>& card : std::vector<WeakRef<GameCard>>(manager->mAllGameCard))
        manager->ConsumeCard(card.Get());
    EXPECT_EQ(battle->SkillCardCount, 0);
}

TEST_F(CardAdapterTest, HoldingACardSlowsTheChosenSpeedAndLettingGoRestoresIt) {
    std::vector<std::pair<std::string, bool>> tips;
    MEventSystem::getInstance().register_(
        "on_show_tips", IMEventSystem::CallBack([&tips](MEventArgs* args) {
            const auto* shown = dynamic_cast<ShowTipsEventArgs*>(args);
            tips.emplace_back(shown->id, shown->show);
            return false;
        }),
        0);
    // A speed other than 1 shows that letting go returns to the speed the player chose and not to
    // the normal one.
    TimeScaleService::SetSpeed(2.0f);
    GameCard* card = Deal("card_axe", W(-300, 0), 1, 0);
    EventSystem::InjectPress(At(card));
    StepFrames(1);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.1f);
    // Makes the hold long enough that the release is not taken for a tap.
    StepFrames(20);
    EventSystem::InjectRelease(At(card));
    EXPECT_FLOAT_EQ(Time::TimeScale(), 2.0f);

    GameCard* pack = DealPackage("pack_gold");
    EventSystem::InjectPress(At(pack));
    StepFrames(20);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 2.0f) << "a package does not slow the game";
    EventSystem::InjectRelease(At(pack));
    // Each piece shows its tip when held and hides it when let go. The package does so too,
    // although it leaves the speed alone.
    EXPECT_EQ(
        tips,
        (std::vector<std::pair<std::string, bool>>{
            {"card_axe", true}, {"card_axe", false}, {"pack_gold", true}, {"pack_gold", false}}));
}

TEST_F(CardAdapterTest, TheFirstCardAndPackagePlayTheirTutorialOnceWithTheFocusOnThePiece) {
    Server::ServerSaver& saver = Server::ServerSaver::GetInst();
    Deal("card_axe", W(-300, 0), 1, 0);
    // The flag must stay unset here. If it were saved without a tutorial being played, the next
    // card could no longer start one.
    EXPECT_FALSE(saver.Load<bool>(BattleCardWorldListener::KeyNewbieFindCard, false))
        << "no player, no tutorial";

    TutorialPlayer* player = TutorialPlayer::Create();
    StepFrames(1);
    GameCard* card = Deal("card_fireball", W(0, 0), 1, 0);
    EXPECT_TRUE(saver.Load<bool>(BattleCardWorldListener::KeyNewbieFindCard, false));
    ASSERT_TRUE(player->IsPlaying());
    TutorialStage* stage = player->PlayingStage();
    EXPECT_EQ(stage->Name(), "newbie_find_card");
    // The focus is on the card just dealt, not on the axe that already lay on the table.
    EXPECT_EQ(stage->GetObject("Card")->FocusTarget(), &card->GetGameObject());
    EXPECT_GT(player->FocusRect().width, 0.0f);
    // Taps through the stages, at most 10 times, so a tutorial that does not end fails the check
    // below and does not hang the test.
    for (int i = 0; i < 10 && player->IsPlaying(); ++i) {
        Tap(kCentre.XY());
        StepFrames(1);
    }
    EXPECT_FALSE(player->IsPlaying());

    Deal("card_heal", W(300, 0), 1, 0);
    EXPECT_FALSE(player->IsPlaying()) << "the flag is saved: once per save";

    // Packages have a flag of their own, so the finished card tutorial does not keep this one from
    // playing.
    GameCard* pack = DealPackage("pack_gold");
    EXPECT_TRUE(saver.Load<bool>(BattleCardWorldListener::KeyNewbieFindCardPackage, false));
    ASSERT_TRUE(player->IsPlaying());
    EXPECT_EQ(player->PlayingStage()->Name(), "newbie_find_cardpackage");
    EXPECT_EQ(player->PlayingStage()->GetObject("CardPackage")->FocusTarget(),
              &pack->GetGameObject());
}

}  // namespace
