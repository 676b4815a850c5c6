// The battle screen's HUD on "PlayerView", in its least form: the hero's HP and MP fills with
// their texts ("Hp", "Hp/Text", "Mp", "Mp/Text"), the shield ("Shield", "Shield/Text"), the level
// ("Level") and an empty shield strip. While enabled it is the battle system's skill bar
// (BattleSystem::ChangeSkill); as such it only logs what it is asked, except that the callback of
// SuccessReplaceSkill runs at the next slot choice (SetReplaceSkillState false) or never.
//
// - SetHp(cur, max): "{cur}/{max}" with cur written by StringHelper::ToNeedF1; the fill cur/max.
//   SetMp likewise.
// - SetShield(shield): at 0 or below the node hides and its text reads "0"; else shown with it.
// - SetLevel(cur, max): "关卡{cur}/{max}".
// - RefreshRoleInfo: the HP text from the hero unit; nothing without one.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "run/IChangeSkill.h"
#include "screens/battle/BaseView.h"

class BuffItemsView;
class UIImageComp;
class UITextComp;

class PlayerView : public BaseView, public IChangeSkill {
public:
    BuffItemsView* GetBuffItemsView() const { return _buffItemsView; }

    void Enable() override;
    void Disable() override;

    void OnRefresh();
    void RefreshRoleInfo();
    void RefreshPlayerSkill() override;
    void RefreshRedTips();
    void SetHp(float curHp, int32_t maxHp);
    void SetMp(float curMp, int32_t maxMp);
    void SetShield(int32_t shield);
    void SetLevel(int32_t curLevel, int32_t maxLevel);
    void SetSkillLevel(int32_t index, int32_t level);

    // IChangeSkill
    void SetReplaceSkillState(bool state, int32_t skillId, int32_t level) override;
    void SelectedAddSkill(int32_t id, int32_t level) override;
    void SelectSkillUpgrade(int32_t id) override;
    void SuccessReplaceSkill(std::function<void()> callback) override;

protected:
    void InitProperties() override;

private:
    UIImageComp* _hpComp = nullptr;
    UIImageComp* _mpComp = nullptr;
    UITextComp* _rankComp = nullptr;
    UITextComp* _hpText = nullptr;
    UITextComp* _mpText = nullptr;
    platform::WeakRef<platform::GameObject> _shieldGO;
    UITextComp* _shieldTxt = nullptr;
    BuffItemsView* _buffItemsView = nullptr;
    std::function<void()> _callBack;
};
