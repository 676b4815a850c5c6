/*
 * Drives the hero sheet: it draws the hero record and the live unit's stats, and turns button
 * presses into upgrades, bonus gold and other panels. OnRefresh draws everything, and later
 * actions redo only the parts they change, partly by broadcasting OnRefreshRoleSkeleton, which
 * this panel handles itself. _price and _preview link showing and buying: an upgrade charges and
 * grants the values last worked out for the labels, so both must be renewed after each one. The
 * battle is paused between RegisterEvents and UnregisterEvents.
 */
#include "screens/battle/UIPlayerEquipPanel.h"

#include <memory>

#include "battle/IUnit.h"
#include "battle/PropertyId.h"
#include "core/AudioHelper.h"
#include "core/CompositeFormat.h"
#include "core/EventDispatcher.h"
#include "core/Global.h"
#include "core/StringHelper.h"
#include "data/DataMgr.h"
#include "data/PlayerInterface.h"
#include "data/PropertyId.h"
#include "data/Role.h"
#include "data/RoleInterface.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/inventory/Inventory.h"
#include "platform/inventory/InventoryRegistry.h"
#include "platform/inventory/ItemSlotCollectionView.h"
#include "platform/ui/Text.h"
#include "run/BagSystem.h"
#include "run/BattleSystem.h"
#include "screens/battle/HeroUpgradeSync.h"
#include "screens/battle/PlayerView.h"
#include "screens/battle/RoleRaceTable.h"
#include "screens/battle/UIEquipCompared.h"
#include "screens/battle/UIRoleDressUp.h"
#include "ui/UIButtonComp.h"
#include "ui/UIImageComp.h"
#include "ui/UISystem.h"
#include "ui/UITextComp.h"

namespace {

using Battle::PropertyId;

// Ties a label's node to its text format and to the stat that fills {0}. InitProperties and
// RefreshInfo both walk the table, so another stat line takes one more entry and a matching node.
struct InfoLabel {
    const char* node;
    const char* format;
    PropertyId property;
};

// SkillCd shows the cooldown reduction the hero's unit really has (its "SkillCd" stat).
constexpr InfoLabel kInfoLabels[] = {
    {"Box/Info/Attack", "伤害：{0}", PropertyId::ATTACK},
    {"Box/Info/AttackSpeed", "攻速：{0}", PropertyId::ATTACK_SPEED},
    {"Box/Info/ReduceRate", "伤害减免：{0}", PropertyId::ReduceRate},
    {"Box/Info/HpRecover", "生命恢复：{0}/s", PropertyId::HP_RE_SECOND},
    {"Box/Info/MpRecover", "魔法恢复：{0}/s", PropertyId::MP_RE_SECOND},
    {"Box/Info/CR", "暴击率：{0}", PropertyId::CRIT_PER},
    {"Box/Info/CritHit", "暴击伤害：{0}", PropertyId::CRIT_DMG_PER},
    {"Box/Info/HpDrain", "吸血：{0}", PropertyId::SUCK_BLOOD},
    {"Box/Info/Lucky", "幸运值：{0}", PropertyId::LUCKY},
    {"Box/Info/SkillCd", "技能冷却减少：{0}", PropertyId::SKILL_CD_PER},
    {"Box/Info/Defence", "防御：{0}", PropertyId::DEFEND},
    {"Box/Info/Shield", "护盾：{0}", PropertyId::SHIELD},
};

std::shared_ptr<Server::Role> HeroRecord() { return Server::DataMgr::Get<Server::Role>(1); }

std::string Format1(const char* format, FormatArg arg) {
    const FormatArg args[] = {std::move(arg)};
    return CompositeFormat::Format(format, args);
}

}  // namespace

void UIPlayerEquipPanel::InitProperties() {
    BgItem = FindRectTransform("Box");
    // The box is shrunk to nothing with a duration of 0, so that the tween in OnRefresh has
    // something to grow from.
    TweenScale(BgItem.Get(), 0.0f, 0.0f, nullptr);
    _doll = AddComp<UIRoleDressUp>("Box/Role_Root");
    _compared = AddComp<UIEquipCompared>("Box/UIEquipCompared");
    _closeEquipInfo = FindGameObject("Box/CloseEquipInfo");
    AddButtonComp("Box/CloseEquipInfo", [this] { ShowEquipInfo(false); });
    _tipsRace = FindGameObject("TipsRaceItem");
    _redItem = FindGameObject("Box/GetGoodsBtn/RedItem");
    _upgradeTips = AddTextComp("Box/UpgradeTips");
    _race = AddTextComp("Box/TipsBtn/Race");
    _priceText = AddTextComp("Box/UpgradeBtn/Gold");
    _bonusText = AddTextComp("Box/GetGoodsBtn/Text");
    _name = AddTextComp("Box/Name/Text");
    _levelText = AddTextComp("Box/Level/Text");
    _gender = AddImageComp("Box/Name/Gender");
    for (const InfoLabel& label : kInfoLabels) AddTextComp(label.node);
    AddButtonComp("Box/TipsBtn", [this] { OnClickTips(true); });
    AddButtonComp("TipsRaceItem/CloseBtn", [this] { OnClickTips(false); });
    AddButtonComp("Box/EquipBtn", [this] { OnClickEquip(); });
    AddButtonComp("Box/UpgradeBtn", [this] { OnClickUpgrade(); });
    AddButtonComp("Box/GetGoodsBtn", [this] { OnClickGetGoods(); });
    AddButtonComp("Box/BlessBtn", [this] { OnClickBless(); });

    _slots = GetEngineComp<platform::ItemSlotCollectionView>("Box/Equip");
    // The battle's own inventory comes first; the first registered one serves when there is no
    // battle system or it has no player inventory.
    platform::Inventory* inventory = Global::BattleSys != nullptr &&
                                             Global::BattleSys->PlayerInventory != nullptr
                                         ? Global::BattleSys->PlayerInventory
                                         : platform::InventoryRegistry::First();
    if (_slots != nullptr && inventory != nullptr) _slots->Bind(inventory, "Equipped");
}

void UIPlayerEquipPanel::RegisterEvents() {
    // Pairs with PauseBattle(false) in UnregisterEvents. Each of the two must keep its
    // counterpart, or the battle would not be told to go on when the sheet goes away.
    EventDispatcher::Broadcast<EventsType::PauseBattle>(true);
    EventDispatcher::Register<EventsType::OnRefreshRoleSkeleton>(
        platform::Delegate<>::Bind<&UIPlayerEquipPanel::RefreshRoleSkeleton>(this));
    EventDispatcher::Register<EventsType::OnClickEquipedItem>(
        platform::Delegate<platform::ItemInfo*>::Bind<&UIPlayerEquipPanel::OnClickEquipedItem>(
            this));
}

void UIPlayerEquipPanel::UnregisterEvents() {
    EventDispatcher::Unregister<EventsType::OnRefreshRoleSkeleton>(
        platform::Delegate<>::Bind<&UIPlayerEquipPanel::RefreshRoleSkeleton>(this));
    EventDispatcher::Unregister<EventsType::OnClickEquipedItem>(
        platform::Delegate<platform::ItemInfo*>::Bind<&UIPlayerEquipPanel::OnClickEquipedItem>(
            this));
    EventDispatcher::Broadcast<EventsType::PauseBattle>(false);
}

void UIPlayerEquipPanel::OnRefresh() {
    TweenScale(BgItem.Get(), 1.0f, kBoxTweenSeconds, nullptr);
    // The comparison starts closed, so an item picked during an earlier showing does not cover the
    // sheet.
    ShowEquipInfo(false);
    if (_slots != nullptr) _slots->Refresh();
    RefreshRoleSkeleton();
    // Rolled here and after an upgrade, not in RefreshRoleSkeleton, so a mere change of looks
    // keeps the offer the player has seen.
    RollPreview();
    RefreshBonus();
    RefreshInfo();
}

// Redraws what depends on the hero record: figure, race, name, gender and upgrade price. It runs
// from OnRefresh and on every OnRefreshRoleSkeleton event, so the race tip closes and the click
// sound plays each time, even without a record.
void UIPlayerEquipPanel::RefreshRoleSkeleton() {
    if (_tipsRace != nullptr) _tipsRace->SetActive(false);
    AudioHelper::PlaySoundEffectAudio("ClickBtn");
    std::shared_ptr<Server::Role> hero = HeroRecord();
    if (hero == nullptr) {
        platform::Log::Warning("UIPlayerEquipPanel: no hero record");
        return;
    }
    _head = hero->Head;
    _back = hero->Back;
    _weapons = hero->Weapons;
    _clothing = hero->Clothing;
    if (_doll != nullptr) {
        _doll->Stature(hero->SkinId, hero->Hair);
        _doll->ChangeWeapons(_weapons);
        _doll->ChangeBack(_back);
        _doll->ChangeHead(_head, hero->Hair);
        _doll->ChangeClothing(_clothing);
    }
    const RoleRaceTable& races = RoleRaceTable::Get();
    // A race missing from the tables is written in "ffffff" with an empty name, instead of
    // failing.
    auto colour = races.colours.find(hero->RaceId);
    auto name = races.names.find(hero->RaceId);
    if (_race != nullptr) {
        const FormatArg args[] = {
            FormatArg(colour != races.colours.end() ? colour->second : std::string("ffffff")),
            FormatArg(name != races.names.end() ? name->second : std::string())};
        _race->SetText(CompositeFormat::Format("种族:<color=#{0}>{1}</color>", args));
    }
    // The name label draws no rich text, so a typed name shows exactly as typed.
    if (_name != nullptr) _name->SetText(hero->Name);
    if (_gender != nullptr) _gender->SetSprite(hero->IsMan ? "UI/Common/Male" : "UI/Common/Female");
    // OnClickUpgrade charges this stored price and does not work it out again, so every change of
    // level has to pass through here before the next purchase.
    _price = UpgradePrice(hero->Level);
    if (_priceText != nullptr)
        _priceText->SetText(Format1("<color=#0D521D>消耗：{0}</color>", FormatArg(_price)));
}

// Joins the gains with "/" after the level they lead to. For level 4 and two gains the text is
// "升至Lv5：A+x/B+y", where x and y are the values as ToNeedPercentage writes them. A key without a
// name still shows its value, as "+x".
std::string UIPlayerEquipPanel::PreviewText(int32_t level,
                                            const platform::OrderedMap<int32_t, float>& preview) {
    std::string entries;
    for (const auto& [key, value] : preview) {
        if (!entries.empty()) entries += "/";
        std::string name;
        if (Global::BattleSys != nullptr) {
            auto found = Global::BattleSys->DicUpgradeName.find(key);
            if (found != Global::BattleSys->DicUpgradeName.end()) name = found->second;
        }
        entries += name + "+" + StringHelper::ToNeedPercentage(value);
    }
    const FormatArg args[] = {FormatArg(level + 1), FormatArg(entries)};
    return CompositeFormat::Format("升至Lv{0}：{1}", args);
}

void UIPlayerEquipPanel::RollPreview() {
    std::shared_ptr<Server::Role> hero = HeroRecord();
    if (hero == nullptr || Global::BattleSys == nullptr) return;
    // The result is kept as well as shown, because OnClickUpgrade applies these very entries.
    // Asking again at that moment could grant something other than the text promised.
    _preview = Global::BattleSys->GetUpgradeData(hero->RaceId, hero->Level);
    if (_upgradeTips != nullptr) _upgradeTips->SetText(PreviewText(hero->Level, _preview));
}

void UIPlayerEquipPanel::RefreshBonus() {
    const int32_t fights = Server::DataMgr::Get<int32_t>(Server::PropertyId::BattleNum);
    // For whole numbers this is the same as fights >= kBonusFights. The dot is more than
    // decoration: OnClickGetGoods pays only while it is active.
    if (_redItem != nullptr) _redItem->SetActive(fights > kBonusFights - 1);
    if (_bonusText != nullptr)
        _bonusText->SetText(Format1("广告奖励({0}/3战斗)", FormatArg(fights)));
}

void UIPlayerEquipPanel::RefreshInfo() {
    // The stats come from the live battle unit and not from the hero record. Without a unit each
    // label shows zero.
    IUnit* unit = Global::BattleSys != nullptr ? Global::BattleSys->Player() : nullptr;
    for (const InfoLabel& label : kInfoLabels) {
        platform::GameObject* go = FindGameObject(label.node);
        auto* widget = go == nullptr ? nullptr : go->GetComponent<platform::Text>();
        // A label whose node or Text is absent is skipped, and the rest are still filled.
        if (widget == nullptr) continue;
        const float value = unit != nullptr ? unit->GetProperty(label.property) : 0.0f;
        widget->SetText(Format1(label.format, FormatArg(value)));
    }
}

// Pays, raises the level, grants the previewed gains and redraws. The order matters: the snapshot
// has to be taken before the level and attributes change, and the new preview has to wait until
// the old one is applied.
void UIPlayerEquipPanel::OnClickUpgrade() {
    const int32_t gold = Server::DataMgr::Get<int32_t>(Server::PropertyId::Gold);
    // Gold equal to the price is enough: with 100 gold, a price of 100 passes and 101 is refused
    // before anything is changed.
    if (gold < _price) {
        if (Global::UI != nullptr) Global::UI->ShowMsgBox("金币不足，无法升级");
        AudioHelper::PlaySoundEffectAudio("ClickError");
        return;
    }
    AudioHelper::PlaySoundEffectAudio("ClickBtn");
    PlayerInterface::ReduceProperty(Server::PropertyId::Gold, _price);
    std::shared_ptr<Server::Role> hero = HeroRecord();
    // Keeps the record's state from before the upgrade, so that Apply can compare it with the
    // state afterwards. An empty Role stands in when there is no record, and Apply is then
    // skipped.
    const HeroUpgradeSync::Snapshot before =
        HeroUpgradeSync::Take(hero != nullptr ? *hero : Server::Role());
    RoleInterface::RoleUpgrade(1);
    if (Global::BattleSys != nullptr) {
        for (const auto& [key, value] : _preview) Global::BattleSys->AddRoleAttributes(key, value);
    }
    // The record alone would lose the gains: the hero unit keeps its own stats and writes them
    // back over the record after the next won fight.
    if (hero != nullptr) HeroUpgradeSync::Apply(before, *hero);
    // The level is higher now, so the next offer is fetched for it. Until this line _preview still
    // holds the gains just granted.
    RollPreview();
    // Brings this panel's own RefreshRoleSkeleton to run, which renews _price for the new level;
    // other listeners to the event are told as well.
    EventDispatcher::Broadcast<EventsType::OnRefreshRoleSkeleton>();
    // Comes last, so that the labels read the unit after the gains have reached it.
    RefreshInfo();
}

void UIPlayerEquipPanel::OnClickGetGoods() {
    // The dot's active state, set by RefreshBonus, is the only test for a claim, so the count is
    // not read again here.
    if (_redItem == nullptr || !_redItem->ActiveSelf()) {
        AudioHelper::PlaySoundEffectAudio("ClickError");
        return;
    }
    AudioHelper::PlaySoundEffectAudio("ClickBtn");
    const int32_t gold = platform::Random::Range(kBonusMin, kBonusMax + 1);
    if (Global::UI != nullptr) Global::UI->ShowMsgBox(Format1("获取金币：{0}", FormatArg(gold)));
    PlayerInterface::AddProperty(Server::PropertyId::Gold, gold);
    // The HUD's dot was hidden when the sheet opened; claiming lets it show again after the
    // next three fights.
    if (arg != nullptr) {
        if (PlayerView* hud = arg->GetPlayerView()) hud->ChangeClickRed();
    }
    // RefreshBonus reads the fight count anew, so the count has to be updated before it. In the
    // other order the dot and the "/3" text would still show the old count.
    PlayerInterface::BattleNumber(true);
    RefreshBonus();
}

void UIPlayerEquipPanel::OnClickEquip() {
    AudioHelper::PlaySoundEffectAudio("ClickBtn");
    // The event is sent even when there is no bag system, so the figure is redrawn either way.
    if (auto* bag = Global::GetSystem<BagSystem>()) bag->RemoveBagKey(StoreType::Equip);
    EventDispatcher::Broadcast<EventsType::OnRefreshRoleSkeleton>();
}

void UIPlayerEquipPanel::OnClickBless() {
    AudioHelper::PlaySoundEffectAudio("ClickBtn");
    if (Global::UI != nullptr) Global::UI->OpenPanel(UIPanelType::CheckBless);
}

void UIPlayerEquipPanel::OnClickTips(bool show) {
    AudioHelper::PlaySoundEffectAudio("ClickBtn");
    if (_tipsRace != nullptr) _tipsRace->SetActive(show);
}

void UIPlayerEquipPanel::OnClickEquipedItem(platform::ItemInfo* item) {
    // The event may carry no item, or an entry whose item is empty; both leave the sheet as it is.
    if (item == nullptr || !item->item) return;
    ShowEquipInfo(true);
    // The clicked piece is itself the worn one, so no current item is passed: it fills the right
    // half alone, with coloured lines. Setting would look up the slot and show the same piece
    // twice.
    if (_compared != nullptr) _compared->RefreshEquip(*item, std::nullopt);
}

// The comparison and its close button are switched together, so the button is there only while
// there is something to close.
void UIPlayerEquipPanel::ShowEquipInfo(bool show) {
    if (_compared != nullptr) _compared->SetActive(show);
    if (_closeEquipInfo != nullptr) _closeEquipInfo->SetActive(show);
}
