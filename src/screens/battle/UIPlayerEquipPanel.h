// The hero sheet (PlayerEquip, Top layer) over a dimmed backdrop whose tap is its only way out,
// given the battle screen it was opened from. It shows the hero's figure, name, gender and race,
// the twelve fighting values of the hero's unit, the worn equipment slots (a tapped worn piece
// shows alone in the comparison view), the level-up price and its rolled preview, and the gold
// bonus of every third won fight.
//
// - Level-up: (Level + 1) x 200 gold, refused with a message box when the gold is short; it
//   raises the record's Level and adds exactly the shown preview, to the record and to the hero
//   unit alike, then rolls a new preview and refreshes the sheet.
// - Bonus: with the fight counter above 2, 100 to 500 gold, the counter back to 0 and the HUD's
//   red dot free to show again (PlayerView::ChangeClickRed on the argument's HUD).
// - The cooldown label shows the unit's "SkillCd" stat (SKILL_CD_PER).
// While enabled the battle is paused (PauseBattle true, false on disabling). The race names and
// colours come from the table the front end fills (RoleRaceTable).
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/OrderedMap.h"
#include "platform/inventory/ItemInfo.h"
#include "screens/battle/UIBattlePanel.h"
#include "ui/UIBasePanel.h"

class UIEquipCompared;
class UIImageComp;
class UIRoleDressUp;
class UITextComp;

namespace platform {
class ItemSlotCollectionView;
}

class UIPlayerEquipPanel : public UIBasePanel<UIBattlePanel*> {
public:
    static constexpr int32_t kPricePerLevel = 200;
    static constexpr int32_t kBonusFights = 3;
    static constexpr int32_t kBonusMin = 100;
    static constexpr int32_t kBonusMax = 500;

    void OnRefresh() override;

    void OnClickUpgrade();
    void OnClickGetGoods();
    void OnClickEquip();
    void OnClickBless();
    void OnClickTips(bool show);

    // (level + 1) x 200.
    static int32_t UpgradePrice(int32_t level) { return (level + 1) * kPricePerLevel; }
    // "升至Lv{level + 1}：" and the entries, each "name+value", joined by "/".
    static std::string PreviewText(int32_t level,
                                   const platform::OrderedMap<int32_t, float>& preview);

    int32_t Price() const { return _price; }
    const platform::OrderedMap<int32_t, float>& Preview() const { return _preview; }

protected:
    bool IsBlackBg() const override { return true; }
    bool IsBgClose() const override { return true; }
    void InitProperties() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

private:
    void RefreshRoleSkeleton();
    void RollPreview();
    void RefreshBonus();
    void RefreshInfo();
    void OnClickEquipedItem(platform::ItemInfo* item);
    void ShowEquipInfo(bool show);

    UIRoleDressUp* _doll = nullptr;
    UIEquipCompared* _compared = nullptr;
    platform::GameObject* _closeEquipInfo = nullptr;
    platform::GameObject* _tipsRace = nullptr;
    platform::GameObject* _redItem = nullptr;
    UITextComp* _upgradeTips = nullptr;
    UITextComp* _race = nullptr;
    UITextComp* _priceText = nullptr;
    UITextComp* _bonusText = nullptr;
    UITextComp* _name = nullptr;
    UITextComp* _levelText = nullptr;
    UIImageComp* _gender = nullptr;
    platform::ItemSlotCollectionView* _slots = nullptr;

    platform::OrderedMap<int32_t, float> _preview;
    int32_t _price = 0;
    int32_t _head = 0;
    int32_t _back = 0;
    int32_t _weapons = 0;
    int32_t _clothing = 0;
};
