// The bag's detail view of one good, and what the player can do with it: learn, upgrade or
// replace a skill through the skill bar, drink a potion, or wear a piece of equipment.
//
// - A skill the hero already has is upgraded; otherwise, with more than three skills, it
//   replaces one (the view waits for the skill bar's slot choice, with its buttons hidden); else
//   it is learnt.
// - Equipment is shown in the comparison view, a fresh item of the Equip row named by the good's
//   id beside what the hero wears on that part, and worn through BattleSystem::Equip with that
//   item (the slot's occupant goes, as in the reward dialog); a good without that row offers no
//   confirm button. "替换装备" is offered when the hero already wears something on that part.
// - Every done action removes the good from the bag and rebuilds its page, shows a 2 s toast and
//   exits: the close action runs and the view hides.
#pragma once

#include <functional>
#include <optional>

#include "platform/inventory/ItemInfo.h"
#include "run/BagData.h"
#include "screens/battle/BagGoodsType.h"
#include "ui/UIBaseView.h"

class UIButtonComp;
class UIEquipCompared;
class UIImageComp;
class UIRawImageComp;
class UITextComp;

class BagGoodsView : public UIBaseView {
public:
    void Setting(const BagData& bagData, std::function<void()> action);
    void OnSureBtn();
    void OnExitBtn();

    BagGoodsType Type() const { return _type; }
    // Whether the confirm button is offered.
    bool CanConfirm() const;

protected:
    void InitProperties() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

private:
    void EquipGoods();
    void OtherGoods();
    void OnReplaceSkill(int32_t index);
    void RemoveGoods();
    void SetButtons(bool show);
    void Exit();

    BagGoodsType _type = BagGoodsType::WearEquip;
    UITextComp* _title = nullptr;
    platform::WeakRef<platform::GameObject> _other;
    UIEquipCompared* _compared = nullptr;
    UIRawImageComp* _skillIcon = nullptr;
    UITextComp* _level = nullptr;
    UIImageComp* _goodsIcon = nullptr;
    UITextComp* _name = nullptr;
    UITextComp* _describe = nullptr;
    UITextComp* _story = nullptr;
    UIButtonComp* _sureBtn = nullptr;
    UITextComp* _sureText = nullptr;
    UIButtonComp* _exitBtn = nullptr;
    std::optional<BagData> _bagData;
    // The item the comparison shows; it is the one worn on confirming.
    platform::ItemInfo _equipItem;
    bool _hasEquipRow = false;
    bool _waitingForSlot = false;
    std::function<void()> _action;
};
