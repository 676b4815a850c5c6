/*
 * Shows one good from the bag and carries out the action its confirm button offers. Setting stores
 * the good and chooses _type, through EquipGoods or OtherGoods, and OnSureBtn later acts on that
 * same _type. Most actions finish at once by removing the good, running the caller's callback and
 * hiding the view. Replacing a skill takes two steps: _waitingForSlot blocks both buttons until an
 * event reports the slot, and only then is the good removed.
 */
#include "screens/battle/BagGoodsView.h"

#include <string>
#include <utility>

#include "config/CfgGift.h"
#include "config/CfgStore.h"
#include "config/ConfigManager.h"
#include "config/ConfigSystem.h"
#include "core/EventDispatcher.h"
#include "core/Global.h"
#include "core/LanguageExtension.h"
#include "data/BagInterface.h"
#include "data/RoleInterface.h"
#include "platform/base/Delegate.h"
#include "run/BagSystem.h"
#include "run/BattleSystem.h"
#include "run/EquipHelper.h"
#include "run/IChangeSkill.h"
#include "screens/battle/UIEquipCompared.h"
#include "ui/UIButtonComp.h"
#include "ui/UIImageComp.h"
#include "ui/UIRawImageComp.h"
#include "ui/UISystem.h"
#include "ui/UITextComp.h"

namespace {

using SlotListener = platform::Delegate<int32_t>;
constexpr float kToastSeconds = 2.0f;

std::string PageTitle(StoreType page) {
    switch (page) {
    case StoreType::Skill: return "技能";
    case StoreType::Equip: return "装备";
    case StoreType::Drug: return "消耗品";
    }
    return "";
}

// Without a UI system the message is dropped, and the action that caused it still counts as done.
void Toast(const std::string& text) {
    if (Global::UI != nullptr)
        Global::UI->ShowTips(text, kToastSeconds);
}

}  // namespace

void BagGoodsView::InitProperties() {
    // The paths must match the node tree of the view. Later code tests each part for null, so an
    // absent one is skipped.
    _title = AddTextComp("Title/Text");
    _other = FindGameObject("Other");
    _compared = AddComp<UIEquipCompared>("UIEquipCompared");
    _skillIcon = AddRawImageComp("Other/Box/SkillIcon");
    _level = AddTextComp("Other/Box/SkillIcon/Level");
    _goodsIcon = AddImageComp("Other/Box/GoodsIcon");
    _name = AddTextComp("Other/Box/Name");
    _describe = AddTextComp("Other/Bg/Describe");
    _story = AddTextComp("Other/Bg/Story");
    _sureBtn = AddButtonComp("SureBtn", [this] { OnSureBtn(); });
    _sureText = AddTextComp("SureBtn/Text");
    _exitBtn = AddButtonComp("ExitBtn", [this] { OnExitBtn(); });
}

void BagGoodsView::RegisterEvents() {
    // Both events end the wait for a slot in the same way, so they share one handler, which
    // ignores the slot number.
    EventDispatcher::Register<EventsType::OnReplaceSkill>(
        SlotListener::Bind<&BagGoodsView::OnReplaceSkill>(this));
    EventDispatcher::Register<EventsType::OnDrawNewSkillCard>(
        SlotListener::Bind<&BagGoodsView::OnReplaceSkill>(this));
}

void BagGoodsView::UnregisterEvents() {
    // Must mirror RegisterEvents pair by pair: the same event, method and object identify the
    // listener to remove.
    EventDispatcher::Unregister<EventsType::OnReplaceSkill>(
        SlotListener::Bind<&BagGoodsView::OnReplaceSkill>(this));
    EventDispatcher::Unregister<EventsType::OnDrawNewSkillCard>(
        SlotListener::Bind<&BagGoodsView::OnReplaceSkill>(this));
}

void BagGoodsView::Setting(const BagData& bagData, std::function<void()> action) {
    _bagData = bagData;
    _action = std::move(action);
    // A wait left from an earlier showing must not let the next slot event remove the new good.
    _waitingForSlot = false;
    SetActive(true);
    SetButtons(true);
    const bool isEquip = bagData.type == StoreType::Equip;
    if (_compared != nullptr)
        _compared->SetActive(isEquip);
    if (platform::GameObject* other = _other.Get())
        other->SetActive(!isEquip);
    if (_title != nullptr)
        _title->SetText(PageTitle(bagData.type));
    if (isEquip)
        EquipGoods();
    else
        OtherGoods();
    if (_sureText != nullptr)
        _sureText->SetText(std::string(BagGoodsTypeText(_type)));
    // Asked again although SetButtons ran above, because _hasEquipRow belonged to the previous
    // good until EquipGoods refreshed it.
    if (_sureBtn != nullptr)
        _sureBtn->SetActive(CanConfirm());
}

bool BagGoodsView::CanConfirm() const {
    if (!_bagData || _bagData->bagItem == nullptr)
        return false;
    // Equipment needs its configuration row, since _equipItem is built from it; other goods can be
    // confirmed without this check.
    return _bagData->type != StoreType::Equip || _hasEquipRow;
}

void BagGoodsView::EquipGoods() {
    const std::string id = std::to_string(_bagData->bagItem->cfgId);
    _hasEquipRow = Global::Cfg != nullptr && Global::Cfg->GetCfgEquip(id) != nullptr;
    // Without a row the item is left empty, which also clears out the one from the previous good.
    _equipItem = _hasEquipRow ? EquipHelper::NewEquipItem(id, {}, 0) : platform::ItemInfo{};
    if (_compared != nullptr)
        _compared->Setting(_equipItem);
    const BattleSystem* battle = Global::BattleSys;
    const bool worn = battle != nullptr && battle->GetEquipPartId(_bagData->bagItem->cfgId) > 0;
    // The choice affects only the wording: OnSureBtn equips the item the same way for both types.
    // A part id of 0 means WearEquip, 3 means ReplaceEquip.
    _type = worn ? BagGoodsType::ReplaceEquip : BagGoodsType::WearEquip;
}

void BagGoodsView::OtherGoods() {
    const Server::BagItem& good = *_bagData->bagItem;
    const CfgGift* gift = ConfigManager::GetCfg<CfgGift>(good.cfgId, true);
    const bool isSkill = _bagData->type == StoreType::Skill;
    if (_skillIcon != nullptr)
        _skillIcon->SetActive(isSkill);
    if (_goodsIcon != nullptr)
        _goodsIcon->SetActive(!isSkill);
    if (isSkill) {
        // Tested before the full check, so a skill the role already has is upgraded even when no
        // slot is free, instead of asking which one to replace.
        if (RoleInterface::IsSameSkillId(good.cfgId))
            _type = BagGoodsType::UpgradeSkill;
        else if (RoleInterface::IsSkillMax())
            _type = BagGoodsType::ReplaceSkill;
        else
            _type = BagGoodsType::WearSkill;
    } else {
        _type = BagGoodsType::UsePotion;
    }
    // _type is already chosen here, so the confirm button gets its words even when there is no row
    // to take texts and pictures from.
    if (gift == nullptr)
        return;
    if (isSkill) {
        if (_skillIcon != nullptr) {
            _skillIcon->SetTexture(gift->iconPath);
            _skillIcon->SetRectSize(gift->bagSize.x, gift->bagSize.y);
        }
        if (_level != nullptr)
            _level->SetText(LanguageExtension::ToLanguage("Lv{0}", good.level));
    } else if (_goodsIcon != nullptr) {
        _goodsIcon->SetSprite(gift->iconPath);
    }
    if (_name != nullptr)
        _name->SetText(LanguageExtension::ToLanguage(gift->name));
    if (_describe != nullptr)
        _describe->SetText(LanguageExtension::ToLanguage(gift->describe));
    if (_story != nullptr)
        _story->SetText(LanguageExtension::ToLanguage(gift->story));
}

void BagGoodsView::OnSureBtn() {
    if (!CanConfirm() || _waitingForSlot)
        return;
    // A copy, because the good must stay readable even if a call below leads to Exit, which resets
    // _bagData.
    const Server::BagItem good = *_bagData->bagItem;
    IChangeSkill* skillBar = Global::BattleSys != nullptr ? Global::BattleSys->ChangeSkill : nullptr;
    switch (_type) {
    case BagGoodsType::ReplaceSkill:
        // Without a skill bar nothing is used up: the view stays open and the good stays in the
        // bag. The other early returns below do the same.
        if (skillBar == nullptr)
            return;
        SetButtons(false);
        // Set before the skill bar is called, so a slot event sent during that call is already
        // accepted.
        _waitingForSlot = true;
        skillBar->SetReplaceSkillState(true, good.cfgId, good.level);
        return;
    case BagGoodsType::WearSkill:
        if (skillBar == nullptr)
            return;
        skillBar->SelectedAddSkill(good.cfgId, good.level);
        Toast("佩戴成功");
        break;
    case BagGoodsType::UpgradeSkill:
        if (skillBar == nullptr)
            return;
        skillBar->SelectSkillUpgrade(good.cfgId);
        Toast("升级成功");
        break;
    case BagGoodsType::UsePotion: {
        const CfgStore* store = ConfigManager::GetCfg<CfgStore>(good.cfgId, true);
        if (store == nullptr)
            return;
        // The amount goes into the first argument for HP and into the second otherwise: a recover
        // of 50 is sent as (50, 0) or (0, 50).
        if (store->isHp)
            EventDispatcher::Broadcast<EventsType::OnRecoverHpMp>(store->recover, 0.0f);
        else
            EventDispatcher::Broadcast<EventsType::OnRecoverHpMp>(0.0f, store->recover);
        Toast("使用成功");
        break;
    }
    case BagGoodsType::ReplaceEquip:
    case BagGoodsType::WearEquip: {
        BattleSystem* battle = Global::BattleSys;
        if (battle == nullptr)
            return;
        battle->Equip(_equipItem);
        Toast(_type == BagGoodsType::ReplaceEquip ? "替换成功" : "佩戴成功");
        RemoveGoods();
        // Sent after Equip, so listeners that redraw the role find the new item in place.
        EventDispatcher::Broadcast<EventsType::OnRefreshRoleSkeleton>();
        Exit();
        return;
    }
    }
    RemoveGoods();
    Exit();
}

void BagGoodsView::OnReplaceSkill(int32_t) {
    // These events can also come from a skill change this view did not start; without the test
    // they would remove whatever good is on show.
    if (!_waitingForSlot)
        return;
    _waitingForSlot = false;
    RemoveGoods();
    // Has to precede Exit, which resets _bagData and would make CanConfirm false.
    SetButtons(true);
    Exit();
}

void BagGoodsView::OnExitBtn() {
    // Leaving now would strand the replacement already begun on the skill bar, with its good still
    // in the bag.
    if (_waitingForSlot)
        return;
    Exit();
}

void BagGoodsView::RemoveGoods() {
    // Needs _bagData, so every caller runs it before Exit.
    if (!_bagData || _bagData->bagItem == nullptr)
        return;
    BagInterface::ReduceItem(_bagData->bagItem->uid);
    if (BagSystem* bag = Global::GetSystem<BagSystem>())
        bag->RemoveBagKey(_bagData->type);
}

void BagGoodsView::SetButtons(bool show) {
    // The exit button follows show alone, so a good that cannot be confirmed can still be closed.
    if (_sureBtn != nullptr)
        _sureBtn->SetActive(show && CanConfirm());
    if (_exitBtn != nullptr)
        _exitBtn->SetActive(show);
}

void BagGoodsView::Exit() {
    // Emptied before the callback, so a confirm arriving while it runs is refused by CanConfirm.
    // Hiding comes last, so the view ends up inactive whatever the callback does to it.
    _bagData.reset();
    _equipItem = {};
    if (_action)
        _action();
    SetActive(false);
}
