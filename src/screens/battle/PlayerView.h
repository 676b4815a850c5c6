// The battle screen's HUD on "PlayerView", and while enabled the battle system's skill bar
// (BattleSystem::ChangeSkill, the IChangeSkill through which the dialogs add, upgrade and
// replace the hero's skills).
//
// - SetHp(cur, max): "{cur}/{max}" with cur written by StringHelper::ToNeedF1; the fill cur/max.
//   SetMp likewise.
// - SetShield(shield): at 0 or below the node hides and its text reads "0"; else shown with it.
// - SetLevel(cur, max): "关卡{cur}/{max}".
// - RefreshRoleInfo: the HP text from the hero unit; nothing without one.
// - Enabling: the red dot, gold and gene points bound (shown at once), ChangeSkill := this, the
//   speed reset to 1 (which sends "speed_up" {"ToSpeed": 1}), OnDrawNewSkillCard and
//   OnReplaceSkill listened to. Disabling undoes each and resets the time scale to normal.
// - The speed button alternates 1 and 2 through the time-scale service, labels "X1"/"X2" and
//   sends "speed_up" each time.
// - The bag button is refused during a fight with the tip "非战斗状态才能点击".
// - The continuation set by SuccessReplaceSkill runs once and is cleared, whichever of the slot
//   choice, the new-skill draw, SelectedAddSkill or SelectSkillUpgrade comes first.
// - SetSkillLevel with an index outside the hero's skill list is logged and changes nothing.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "data/Skill.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "run/IChangeSkill.h"
#include "screens/battle/BaseView.h"
#include "ui/UIItemGrid.h"

class BuffItemsView;
class UIImageComp;
class UIPlayerSkill;
class UITextComp;

class PlayerView : public BaseView, public IChangeSkill {
public:
    static constexpr const char* kNotInFightTip = "非战斗状态才能点击";

    BuffItemsView* GetBuffItemsView() const { return _buffItemsView; }

    void Enable() override;
    void Disable() override;

    void OnRefresh();
    void RefreshRoleInfo();
    void RefreshPlayerSkill() override;
    void RefreshRedTips();
    void ChangeClickRed() { _isClickRed = false; }
    void SetHp(float curHp, int32_t maxHp);
    void SetMp(float curMp, int32_t maxMp);
    void SetShield(int32_t shield);
    void SetLevel(int32_t curLevel, int32_t maxLevel);
    void SetSkillLevel(int32_t index, int32_t level);

    // The buttons.
    void OnAccelerateBtn();
    void OnBlessBtn();
    void OnRoleBtn();
    void OnEnableSellArea();
    void OnBagBtn();
    void OnPauseBtnClick();
    bool IsFight();

    // IChangeSkill
    void SetReplaceSkillState(bool state, int32_t skillId, int32_t level) override;
    void SelectedAddSkill(int32_t id, int32_t level) override;
    void SelectSkillUpgrade(int32_t id) override;
    void SuccessReplaceSkill(std::function<void()> callback) override;

    // Read-only to others.
    int32_t Speed() const { return _speed; }
    int32_t ReplaceSkillId() const { return _replaceSkillId; }
    bool HasContinuation() const { return static_cast<bool>(_callBack); }
    UIPlayerSkill* SkillButton(int index) const;
    int SkillButtonCount() const;

protected:
    void InitProperties() override;

private:
    void ChangeGold(int32_t num);
    void ChangePoints(int32_t num);
    void OnSelectReplaceSkill(int32_t index);
    void OnDrawNewSkillCard(int32_t index);
    void ReplaceSkill(int32_t replaceSkillId, int32_t index, int32_t level);
    void DrawNewSkillCard(int32_t index);
    void RunContinuation();
    void SetNodeShown(const platform::WeakRef<platform::GameObject>& node, bool shown);

    UIImageComp* _hpComp = nullptr;
    UIImageComp* _mpComp = nullptr;
    UITextComp* _rankComp = nullptr;
    UITextComp* _goldComp = nullptr;
    UITextComp* _pointComp = nullptr;
    UITextComp* _hpText = nullptr;
    UITextComp* _mpText = nullptr;
    UITextComp* _speedText = nullptr;
    int32_t _speed = 0;
    UIItemGrid<UIPlayerSkill>* _itemGrid = nullptr;
    std::vector<Server::Skill> _skills;
    platform::WeakRef<platform::GameObject> _shieldGO;
    UITextComp* _shieldTxt = nullptr;
    platform::WeakRef<platform::GameObject> _replaceItem;
    platform::WeakRef<platform::GameObject> _redTips;
    bool _isClickRed = false;
    int32_t _level = 0;
    int32_t _replaceSkillId = 0;
    std::function<void()> _callBack;
    BuffItemsView* _buffItemsView = nullptr;
};
