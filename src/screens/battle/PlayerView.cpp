/*
 * Drives the hero's battle HUD and carries skill changes into the hero's record, the battle system
 * and the skill bar. InitProperties finds the widgets; Enable and Disable then bracket what
 * reaches outside the view: data bindings, event listeners, the ChangeSkill pointer and the time
 * scale. Skill changes go through RoleInterface, and RefreshPlayerSkill fills the bar again from
 * role record 1 and the hero unit's skill group. A callback left through SuccessReplaceSkill runs
 * after the next completed change. The static UIBattlePanel::roomType is shared state: replace
 * mode writes it and the bag button reads it.
 */
#include "screens/battle/PlayerView.h"

#include <memory>
#include <string>
#include <utility>

#include "battle/IUnit.h"
#include "battle/PropertyId.h"
#include "battle/SkillGroup.h"
#include "core/AnalyticsProperties.h"
#include "core/AudioHelper.h"
#include "core/EventDispatcher.h"
#include "core/EventsType.h"
#include "core/Global.h"
#include "core/IAnalysisSystem.h"
#include "core/LanguageExtension.h"
#include "core/StringHelper.h"
#include "data/DataMgr.h"
#include "data/PropertyId.h"
#include "data/Role.h"
#include "data/RoleInterface.h"
#include "platform/base/Delegate.h"
#include "platform/base/Log.h"
#include "platform/scene/TimeScaleService.h"
#include "run/BattleSystem.h"
#include "run/cards/CardWorldManager.h"
#include "screens/battle/BuffItemsView.h"
#include "screens/battle/UIBattlePanel.h"
#include "screens/battle/UIPlayerSkill.h"
#include "ui/UIButtonComp.h"
#include "ui/UIImageComp.h"
#include "ui/UIPanelType.h"
#include "ui/UISystem.h"
#include "ui/UITextComp.h"

using platform::Delegate;

void PlayerView::InitProperties() {
    _hpComp = AddImageComp("Hp");
    _mpComp = AddImageComp("Mp");
    _rankComp = AddTextComp("Level");
    _goldComp = AddTextComp("Gold/Text");
    _pointComp = AddTextComp("Points/Text");
    _hpText = AddTextComp("Hp/Text");
    _mpText = AddTextComp("Mp/Text");
    _speedText = AddTextComp("AccelerateBtn/Text");
    _itemGrid = AddComp<UIItemGrid<UIPlayerSkill>>("SkillList", PoolArgs{true});
    // Plain nodes are held weakly, so SetNodeShown and OnRoleBtn must cope with one that is gone.
    _shieldGO = platform::WeakRef<platform::GameObject>(FindGameObject("Shield"));
    _shieldTxt = AddTextComp("Shield/Text");
    _replaceItem = platform::WeakRef<platform::GameObject>(FindGameObject("Replace"));
    _redTips = platform::WeakRef<platform::GameObject>(FindGameObject("Info/RoleBtn/RedItem"));
    _buffItemsView = AddComp<BuffItemsView>("BuffItems");

    AddButtonComp("Info/BlessBtn", [this] { OnBlessBtn(); });
    AddButtonComp("Info/RoleBtn", [this] { OnRoleBtn(); });
    AddButtonComp("CardBattleOpt/BtnRoleInfo", [this] { OnRoleBtn(); });
    AddButtonComp("CardBattleOpt/BtnSellCard", [this] { OnEnableSellArea(); });
    AddButtonComp("Info/BagBtn", [this] { OnBagBtn(); });
    // The click sound is played here and not in OnAccelerateBtn, because Enable calls that method
    // to set the speed and must stay silent.
    AddButtonComp("AccelerateBtn", [this] {
        AudioHelper::PlaySoundEffectAudio("ClickBtn");
        OnAccelerateBtn();
    });
    AddButtonComp("PauseBtn", [this] { OnPauseBtnClick(); });
    // Hidden until SetReplaceSkillState turns replace mode on.
    SetNodeShown(_replaceItem, false);
}

void PlayerView::Enable() {
    BaseView::Enable();
    RefreshRedTips();
    Server::DataMgr::Bind<int32_t>(Server::PropertyId::Gold,
                                   Delegate<int32_t>::Bind<&PlayerView::ChangeGold>(this), true);
    Server::DataMgr::Bind<int32_t>(Server::PropertyId::PulseNum,
                                   Delegate<int32_t>::Bind<&PlayerView::ChangePoints>(this), true);
    // From here the battle system reaches the skill bar through this view, until Disable takes the
    // pointer back.
    if (Global::BattleSys != nullptr) Global::BattleSys->ChangeSkill = this;
    // OnAccelerateBtn steps the speed from 0 to 1 and applies it with its label. Without the zero,
    // a view enabled again after running at 1 would start at 2.
    _speed = 0;
    OnAccelerateBtn();
    EventDispatcher::Register<EventsType::OnDrawNewSkillCard>(
        Delegate<int32_t>::Bind<&PlayerView::OnDrawNewSkillCard>(this));
    EventDispatcher::Register<EventsType::OnReplaceSkill>(
        Delegate<int32_t>::Bind<&PlayerView::OnSelectReplaceSkill>(this));
}

void PlayerView::Disable() {
    BaseView::Disable();
    // Each Unbind and Unregister names the same method and object as its counterpart in Enable; a
    // pair added there needs its partner here, or the view would still be called while disabled.
    Server::DataMgr::Unbind<int32_t>(Server::PropertyId::Gold,
                                     Delegate<int32_t>::Bind<&PlayerView::ChangeGold>(this));
    Server::DataMgr::Unbind<int32_t>(Server::PropertyId::PulseNum,
                                     Delegate<int32_t>::Bind<&PlayerView::ChangePoints>(this));
    // Cleared only while it still points here, so that another skill bar set in the meantime keeps
    // its place.
    if (Global::BattleSys != nullptr && Global::BattleSys->ChangeSkill == this)
        Global::BattleSys->ChangeSkill = nullptr;
    // The time scale outlives this view, so a speed of 2 would otherwise carry on after the HUD is
    // disabled. The next Enable sets _speed afresh.
    platform::TimeScaleService::ResetToNormal();
    EventDispatcher::Unregister<EventsType::OnDrawNewSkillCard>(
        Delegate<int32_t>::Bind<&PlayerView::OnDrawNewSkillCard>(this));
    EventDispatcher::Unregister<EventsType::OnReplaceSkill>(
        Delegate<int32_t>::Bind<&PlayerView::OnSelectReplaceSkill>(this));
}

void PlayerView::SetNodeShown(const platform::WeakRef<platform::GameObject>& node, bool shown) {
    if (platform::GameObject* go = node.Get()) go->SetActive(shown);
}

UIPlayerSkill* PlayerView::SkillButton(int index) const {
    return _itemGrid != nullptr ? _itemGrid->GetItem(index) : nullptr;
}

int PlayerView::SkillButtonCount() const { return _itemGrid != nullptr ? _itemGrid->Count() : 0; }

// --- Values --------------------------------------------------------------------------------------

void PlayerView::OnRefresh() {
    RefreshPlayerSkill();
    RefreshRoleInfo();
}

void PlayerView::RefreshRoleInfo() {
    IUnit* hero = Global::BattleSys != nullptr ? Global::BattleSys->Player() : nullptr;
    if (hero == nullptr) return;
    // The inner cast drops any fraction, so an HP of 45.7 reaches SetHp as 45. Direct callers of
    // SetHp can still pass a fraction.
    SetHp(static_cast<float>(static_cast<int32_t>(hero->GetProperty(Battle::PropertyId::HP))),
          static_cast<int32_t>(hero->GetProperty(Battle::PropertyId::HP_MAX)));
}

// The dot needs more than two battles: at 2 it stays hidden, at 3 it shows, until OnRoleBtn marks
// it as seen. ChangeClickRed clears that mark but does not redraw the dot; this method has to run
// again for that.
void PlayerView::RefreshRedTips() {
    const int32_t battles = Server::DataMgr::Get<int32_t>(Server::PropertyId::BattleNum);
    SetNodeShown(_redTips, battles > 2 && !_isClickRed);
}

void PlayerView::ChangeGold(int32_t num) {
    if (_goldComp != nullptr) _goldComp->SetTextK(num, 0);
}

void PlayerView::ChangePoints(int32_t num) {
    if (_pointComp != nullptr) _pointComp->SetTextK(num, 0);
}

void PlayerView::SetHp(float curHp, int32_t maxHp) {
    if (_hpText != nullptr) _hpText->SetText(StringHelper::ToNeedF1(curHp) + "/" + std::to_string(maxHp));
    if (_hpComp != nullptr) _hpComp->SetFillAmount(curHp, static_cast<float>(maxHp));
}

void PlayerView::SetMp(float curMp, int32_t maxMp) {
    if (_mpText != nullptr) _mpText->SetText(StringHelper::ToNeedF1(curMp) + "/" + std::to_string(maxMp));
    if (_mpComp != nullptr) _mpComp->SetFillAmount(curMp, static_cast<float>(maxMp));
}

void PlayerView::SetShield(int32_t shield) {
    // Zero and negative values count as no shield; the text is reset as well as hidden, so no old
    // amount is left in it.
    if (shield <= 0) {
        SetNodeShown(_shieldGO, false);
        if (_shieldTxt != nullptr) _shieldTxt->SetText("0");
        return;
    }
    SetNodeShown(_shieldGO, true);
    if (_shieldTxt != nullptr) _shieldTxt->SetText(std::to_string(shield));
}

void PlayerView::SetLevel(int32_t curLevel, int32_t maxLevel) {
    if (_rankComp != nullptr)
        _rankComp->SetText(LanguageExtension::ToLanguage("关卡{0}/{1}", curLevel, maxLevel));
}

void PlayerView::SetSkillLevel(int32_t index, int32_t level) {
    // Role record 1 is the hero, the same record RefreshPlayerSkill reads.
    std::shared_ptr<Server::Role> hero = Server::DataMgr::Get<Server::Role>(1);
    if (hero == nullptr || index < 0 || index >= static_cast<int32_t>(hero->ListSkill.size())) {
        platform::Log::Error("PlayerView.SetSkillLevel: no skill at index " + std::to_string(index));
        return;
    }
    // The level goes into the hero's record and not into _skills, because the refresh below
    // overwrites _skills from that record.
    hero->ListSkill[static_cast<size_t>(index)].Level = level;
    RefreshPlayerSkill();
}

// --- Buttons -------------------------------------------------------------------------------------

void PlayerView::OnAccelerateBtn() {
    // Steps 0 to 1, 1 to 2 and 2 back to 1; the 0 occurs only when Enable has just reset it.
    _speed = _speed >= 2 ? 1 : _speed + 1;
    platform::TimeScaleService::SetSpeed(static_cast<float>(_speed));
    if (_speedText != nullptr) _speedText->SetText(LanguageExtension::ToLanguage("X{0}", _speed));
    if (Global::analysisSys != nullptr) {
        AnalyticsProperties properties = AnalyticsProperties::object();
        properties["ToSpeed"] = _speed;
        Global::analysisSys->SendEvent("speed_up", &properties);
    }
}

void PlayerView::OnBlessBtn() {
    AudioHelper::PlaySoundEffectAudio("ClickBtn");
    if (Global::UI != nullptr) Global::UI->OpenPanel(UIPanelType::CheckBless);
}

void PlayerView::OnRoleBtn() {
    if (Global::analysisSys != nullptr) Global::analysisSys->SendEvent("pause_battle");
    if (Global::UI != nullptr) Global::UI->OpenPanel<UIBattlePanel*>(UIPanelType::PlayerEquip, Panel);
    // Only a dot that is showing is marked as seen. Opening the hero sheet before the dot is due
    // therefore does not use up the reminder.
    platform::GameObject* dot = _redTips.Get();
    if (dot != nullptr && dot->ActiveSelf()) {
        _isClickRed = true;
        dot->SetActive(false);
    }
}

void PlayerView::OnEnableSellArea() {
    // The sell area belongs to the panel's card world; without a panel or a card world the button
    // does nothing.
    if (Panel == nullptr) return;
    if (CardWorldManager* cardWorld = Panel->CardWorld()) cardWorld->ToggleSellArea();
}

void PlayerView::OnBagBtn() {
    // IsFight also shows the refusal tip, so the check alone answers the player.
    if (IsFight()) return;
    AudioHelper::PlaySoundEffectAudio("ClickBtn");
    if (Global::UI != nullptr) Global::UI->OpenPanel(UIPanelType::Bag);
}

// Not a plain query: when the room is a fight it shows a tip for 2 seconds before returning true.
// Call it only in answer to a player's action.
bool PlayerView::IsFight() {
    if (UIBattlePanel::roomType != UIBattlePanel::RoomType::Fight) return false;
    if (Global::UI != nullptr) Global::UI->ShowTips(kNotInFightTip, 2.0f);
    return true;
}

void PlayerView::OnPauseBtnClick() {
    if (Global::UI != nullptr) Global::UI->OpenPanel(UIPanelType::BattleSettings);
}

// --- Skill changes -------------------------------------------------------------------------------

void PlayerView::RunContinuation() {
    // Cleared before it runs: it may start a fight that sets a new one.
    std::function<void()> callback = std::move(_callBack);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly;
    // HasContinuation and the next run rely on that.
    _callBack = nullptr;
    if (callback) callback();
}

// Entering replace mode stores the skill and level that wait for a slot; OnSelectReplaceSkill uses
// them when the slot is chosen. Leaving it sets the room to Rest whatever it was before, hides the
// prompt and clears the skill id to 0.
void PlayerView::SetReplaceSkillState(bool state, int32_t skillId, int32_t level) {
    UIBattlePanel::roomType = state ? UIBattlePanel::RoomType::ReplaceSkill : UIBattlePanel::RoomType::Rest;
    SetNodeShown(_replaceItem, state);
    _level = level;
    _replaceSkillId = state ? skillId : 0;
}

void PlayerView::OnSelectReplaceSkill(int32_t index) {
    // The stored id and level are passed by value, so they survive ReplaceSkill resetting both
    // members as its first step.
    ReplaceSkill(_replaceSkillId, index, _level);
    RunContinuation();
}

void PlayerView::ReplaceSkill(int32_t replaceSkillId, int32_t index, int32_t level) {
    // Replace mode ends before the skill is swapped, so the room is already Rest when the role
    // data, the bar and the battle system are updated.
    SetReplaceSkillState(false, replaceSkillId, 1);
    RoleInterface::ReplaceSkill(replaceSkillId, index, level);
    RefreshPlayerSkill();
    if (Global::BattleSys != nullptr) Global::BattleSys->ReplacePlayerSkill(replaceSkillId, index, level);
}

// The change is finished before the continuation runs, so the callback finds the record and the
// battle system updated.
void PlayerView::OnDrawNewSkillCard(int32_t index) {
    DrawNewSkillCard(index);
    RunContinuation();
}

// The index is ignored: which skill comes up is left to RoleInterface. When it returns null, the
// bar is still refreshed but the battle system is not told.
void PlayerView::DrawNewSkillCard(int32_t) {
    std::vector<Server::Skill>* drawn = RoleInterface::DrawNewSkill(1);
    RefreshPlayerSkill();
    if (Global::BattleSys != nullptr && drawn != nullptr) Global::BattleSys->PlayerDrawNewSkill(*drawn);
}

void PlayerView::SelectedAddSkill(int32_t id, int32_t level) {
    RoleInterface::AddSkill(id, level);
    // Both the record and the battle system get the skill before the refresh, which reads the
    // hero's list and the unit's skill group.
    if (Global::BattleSys != nullptr) Global::BattleSys->AddPlayerSkill(id, level);
    RefreshPlayerSkill();
    RunContinuation();
}

void PlayerView::SelectSkillUpgrade(int32_t id) {
    RoleInterface::UpgradeSkill(id, 1);
    RefreshPlayerSkill();
    RunContinuation();
}

void PlayerView::RefreshPlayerSkill() {
    std::shared_ptr<Server::Role> hero = Server::DataMgr::Get<Server::Role>(1);
    // A copy of the hero's list, empty without a hero, so that the buttons below are cleared
    // rather than left with old skills.
    _skills = hero != nullptr ? hero->ListSkill : std::vector<Server::Skill>{};
    if (_itemGrid == nullptr) return;
    IUnit* unit = Global::BattleSys != nullptr ? Global::BattleSys->Player() : nullptr;
    ::SkillGroup* group = unit != nullptr ? unit->SkillGroup() : nullptr;
    // A button is matched to its skill by position. With 3 skills and 5 buttons, indexes 0 to 2
    // get a skill and 3 and 4 get an empty optional. The battle data comes from the same index of
    // the unit's group, so both lists must keep the same order; it is null when there is no battle
    // unit.
    _itemGrid->ForComps([this, group](UIPlayerSkill* button, int i) {
        std::optional<Server::Skill> skill;
        if (i < static_cast<int>(_skills.size())) skill = _skills[static_cast<size_t>(i)];
        SkillData* data = group != nullptr ? group->GetByIndex(i) : nullptr;
        button->Setting(skill, data, i, [](const std::optional<Server::Skill>&) {});
    });
}

void PlayerView::SuccessReplaceSkill(std::function<void()> callback) {
    // Holds one callback: setting another drops a pending one without running it.
    _callBack = std::move(callback);
}
