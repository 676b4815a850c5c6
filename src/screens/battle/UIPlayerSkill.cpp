/*
 * Routes taps and long presses on one skill button and animates its cooldown mask. Setting binds
 * the button to a slot, its skill and that skill's running data; OnClickSkill reads the battle
 * panel's static room type at the moment of the tap, and a successful use starts a per-frame loop
 * on OnUpdateCdMask. The loop ends itself through CancelCdMask, which Disable calls too; they
 * share cdTimerId, where 0 means that no loop is held.
 */
#include "screens/battle/UIPlayerSkill.h"

#include <string>
#include <utility>

#include "battle/SkillData.h"
#include "core/AudioHelper.h"
#include "core/EventDispatcher.h"
#include "core/EventsType.h"
#include "core/Global.h"
#include "core/Observable.h"
#include "run/BattleSystem.h"
#include "screens/battle/SkillIcon.h"
#include "screens/battle/UIBattlePanel.h"
#include "ui/UIClickListener.h"
#include "ui/UIImageComp.h"
#include "ui/UILongPressListener.h"
#include "ui/UITextComp.h"

void UIPlayerSkill::InitProperties() {
    _skillIcon = AddComp<SkillIcon>("SkillIcon");
    _mpComp = AddTextComp("MpText");
    imgCdMask = AddImageComp("imgCdMask");
    if (platform::GameObject* icon = FindGameObject("SkillIcon")) {
        UIClickListener::Get(icon, [this](const platform::PointerEventData&) { OnClickSkill(); });
        UILongPressListener::Get(icon, [this](bool state) { OnLongPress(state); },
                                 kLongPressSeconds, 1);
    }
    SetMaskShown(false);
}

void UIPlayerSkill::Setting(const std::optional<Server::Skill>& skill, SkillData* skillData,
                            int32_t index, LongPress callback) {
    _index = index;
    _skill = skill;
    _skillData = skillData;
    _callback = std::move(callback);
    // The icon is set before the early return, so a button without a cost label still shows its
    // skill.
    if (_skillIcon != nullptr) _skillIcon->Setting(skill);
    if (_mpComp == nullptr) return;
    if (platform::GameObject* go = _mpComp->gameObject.Get()) go->SetActive(skill.has_value());
    if (skill.has_value()) _mpComp->SetText(skillData != nullptr ? skillData->CostMp() : 0);
}

void UIPlayerSkill::OnClickSkill() {
    switch (UIBattlePanel::roomType) {
        case UIBattlePanel::RoomType::Fight: {
            AudioHelper::PlaySoundEffectAudio("ClickSkill");
            BattleSystem* system = Global::BattleSys;
            if (system == nullptr || !system->UseSkillIsPlayer(_index)) return;
            // A second use while the mask runs (a refreshed cooldown) keeps one timer.
            if (cdTimerId != 0) Observable::RemoveTimer(cdTimerId);
            // The loop captures the bare this pointer, so it has to be removed before the button
            // goes away.
            cdTimerId = UIBattlePanel::HoldIfPaused(Observable::DelayFrameLoop(
                1, Observable::Callback([this] { OnUpdateCdMask(); })));
            return;
        }
        case UIBattlePanel::RoomType::ReplaceSkill:
            EventDispatcher::Broadcast<EventsType::OnReplaceSkill>(_index);
            AudioHelper::PlaySoundEffectAudio("ClickBtn");
            return;
        case UIBattlePanel::RoomType::Rest:
            AudioHelper::PlaySoundEffectAudio("ClickError");
            return;
    }
}

void UIPlayerSkill::OnUpdateCdMask() {
    if (_skillData == nullptr) return;
    if (!_skillData->IsInCd()) {
        CancelCdMask();
        return;
    }
    SetMaskShown(true);
    const float cd = _skillData->GetCdTime();
    // The fill is the share still to wait: 2 s left of 8 s gives 0.25. A cooldown time of 0 gives
    // 0 instead of a division by zero.
    if (imgCdMask != nullptr) imgCdMask->SetFillAmount(cd > 0.0f ? _skillData->GetResidueCdTime() / cd : 0.0f);
}

// May be called with no loop running: the id is zeroed after the removal, so a later call only
// hides the mask again.
void UIPlayerSkill::CancelCdMask() {
    SetMaskShown(false);
    if (cdTimerId != 0) Observable::RemoveTimer(cdTimerId);
    cdTimerId = 0;
}

void UIPlayerSkill::SetMaskShown(bool shown) {
    if (imgCdMask == nullptr) return;
    if (platform::GameObject* go = imgCdMask->gameObject.Get()) go->SetActive(shown);
}

void UIPlayerSkill::OnLongPress(bool state) {
    // An empty slot hands over none on the press as well as on the release.
    if (_callback) _callback(state ? _skill : std::nullopt);
}

// The slot index and the callback stay as they were; Setting has to run again before the button
// shows a skill.
void UIPlayerSkill::Disable() {
    UIBaseComp::Disable();
    CancelCdMask();
    _skill.reset();
    _skillData = nullptr;
    if (_skillIcon != nullptr) _skillIcon->Setting(std::nullopt);
}
