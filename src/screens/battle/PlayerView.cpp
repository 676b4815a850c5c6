#include "screens/battle/PlayerView.h"

#include <string>
#include <utility>

#include "battle/IUnit.h"
#include "battle/PropertyId.h"
#include "core/Global.h"
#include "core/StringHelper.h"
#include "platform/base/Log.h"
#include "run/BattleSystem.h"
#include "screens/battle/BuffItemsView.h"
#include "ui/UIImageComp.h"
#include "ui/UITextComp.h"

void PlayerView::InitProperties() {
    _hpComp = AddImageComp("Hp");
    _mpComp = AddImageComp("Mp");
    _rankComp = AddTextComp("Level");
    _hpText = AddTextComp("Hp/Text");
    _mpText = AddTextComp("Mp/Text");
    _shieldGO = platform::WeakRef<platform::GameObject>(FindGameObject("Shield"));
    _shieldTxt = AddTextComp("Shield/Text");
    _buffItemsView = AddComp<BuffItemsView>("BuffItems");
}

void PlayerView::Enable() {
    BaseView::Enable();
    if (Global::BattleSys != nullptr)
        Global::BattleSys->ChangeSkill = this;
}

void PlayerView::Disable() {
    if (Global::BattleSys != nullptr && Global::BattleSys->ChangeSkill == this)
        Global::BattleSys->ChangeSkill = nullptr;
    BaseView::Disable();
}

void PlayerView::OnRefresh() {
    RefreshPlayerSkill();
    RefreshRoleInfo();
}

void PlayerView::RefreshRoleInfo() {
    IUnit* hero = Global::BattleSys != nullptr ? Global::BattleSys->Player() : nullptr;
    if (hero == nullptr)
        return;
    SetHp(static_cast<float>(static_cast<int32_t>(hero->GetProperty(Battle::PropertyId::HP))),
          static_cast<int32_t>(hero->GetProperty(Battle::PropertyId::HP_MAX)));
}

void PlayerView::RefreshPlayerSkill() {
    platform::Log::Info("PlayerView: RefreshPlayerSkill");
}

void PlayerView::RefreshRedTips() {}

void PlayerView::SetHp(float curHp, int32_t maxHp) {
    if (_hpText != nullptr)
        _hpText->SetText(StringHelper::ToNeedF1(curHp) + "/" + std::to_string(maxHp));
    if (_hpComp != nullptr)
        _hpComp->SetFillAmount(curHp, static_cast<float>(maxHp));
}

void PlayerView::SetMp(float curMp, int32_t maxMp) {
    if (_mpText != nullptr)
        _mpText->SetText(StringHelper::ToNeedF1(curMp) + "/" + std::to_string(maxMp));
    if (_mpComp != nullptr)
        _mpComp->SetFillAmount(curMp, static_cast<float>(maxMp));
}

void PlayerView::SetShield(int32_t shield) {
    platform::GameObject* go = _shieldGO.Get();
    if (shield <= 0) {
        if (go != nullptr)
            go->SetActive(false);
        if (_shieldTxt != nullptr)
            _shieldTxt->SetText("0");
        return;
    }
    if (go != nullptr)
        go->SetActive(true);
    if (_shieldTxt != nullptr)
        _shieldTxt->SetText(std::to_string(shield));
}

void PlayerView::SetLevel(int32_t curLevel, int32_t maxLevel) {
    if (_rankComp != nullptr)
        _rankComp->SetText("关卡" + std::to_string(curLevel) + "/" + std::to_string(maxLevel));
}

void PlayerView::SetSkillLevel(int32_t index, int32_t level) {
    platform::Log::Info("PlayerView: SetSkillLevel " + std::to_string(index) + " " +
                        std::to_string(level));
}

void PlayerView::SetReplaceSkillState(bool state, int32_t skillId, int32_t level) {
    platform::Log::Info("PlayerView: SetReplaceSkillState " +
                        std::string(state ? "true" : "false") + " " + std::to_string(skillId) +
                        " " + std::to_string(level));
    if (state)
        return;
    // Leaving the replacement mode is the slot choice: what waited for it runs now, once.
    std::function<void()> callback = std::move(_callBack);
    _callBack = nullptr;
    if (callback)
        callback();
}

void PlayerView::SelectedAddSkill(int32_t id, int32_t level) {
    platform::Log::Info("PlayerView: SelectedAddSkill " + std::to_string(id) + " " +
                        std::to_string(level));
}

void PlayerView::SelectSkillUpgrade(int32_t id) {
    platform::Log::Info("PlayerView: SelectSkillUpgrade " + std::to_string(id));
}

void PlayerView::SuccessReplaceSkill(std::function<void()> callback) {
    platform::Log::Info("PlayerView: SuccessReplaceSkill");
    _callBack = std::move(callback);
}
