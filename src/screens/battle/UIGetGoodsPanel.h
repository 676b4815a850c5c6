// The reward dialog (GetGoods, Top layer, over the dimmed screen): one skill, blessing or piece
// of equipment the run hands to the hero, taken with "Box/SureBtn" or, for a skill or equipment,
// turned into gold with "Box/ExitBtn".
//
// Each opening works the operation out again from the argument:
// - Equip: ReplaceEquip when the target slot holds an item, else WearEquip; the conversion gold
//   is the Equip row's price. A reward without its Equip row offers conversion only.
// - Skill: UpgradeSkill when the hero has the skill, else ReplaceSkill with more than 3 skills,
//   else WearSkill; the conversion gold is the owned-blessing price at key 1.
// - Bless: a blessing the hero lacks is owned from the opening; confirming an owned one pays its
//   owned-blessing price by the reported rarity, with a message box.
// Confirming runs Callback(Type) first, except for ReplaceSkill: there the skill bar enters its
// replacement mode and the Callback runs only once the slot is chosen. Conversion never runs it.
// Either button closes the dialog once: closeCallback runs at once, the box shrinks, the panel
// closes. While enabled the battle is paused (PauseBattle true, false on disabling).
// A reward whose row is missing shows its id as its name, no icon and empty texts (one warning).
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/inventory/ItemInfo.h"
#include "run/GetGoodsData.h"
#include "screens/battle/GoodsOperateType.h"
#include "ui/UIBasePanel.h"

class UIButtonComp;
class UIEquipCompared;
class UIRawImageComp;
class UITextComp;

class UIGetGoodsPanel : public UIBasePanel<std::shared_ptr<GetGoodsData>> {
public:
    static constexpr float kTipSeconds = 2.0f;

    void OnRefresh() override;
    void Enable() override;
    void Disable() override;

    void OnClickSure();
    void OnClickExit();

    GoodsOperateType Operate() const { return _operate; }
    int32_t ConversionGold() const { return _gold; }
    const platform::ItemInfo& NewItem() const { return _newItem; }

    // The title by reward kind and the confirm label by operation; empty outside the tables.
    static std::string TitleOf(GetGoodsType type);
    static std::string SureLabelOf(GoodsOperateType operate);

protected:
    void InitProperties() override;

private:
    void ShowEquip(const GetGoodsData& data);
    void ShowSkill(const GetGoodsData& data);
    void ShowBless(const GetGoodsData& data);
    // The details node for a row that is missing: the id as the name, nothing else.
    void ShowMissing(const std::string& id, const char* table);
    void ApplyOperate(GetGoodsData& data);
    void CloseDialog();

    UITextComp* _title = nullptr;
    UIEquipCompared* _compared = nullptr;
    platform::GameObject* _other = nullptr;
    UIRawImageComp* _icon = nullptr;
    UITextComp* _name = nullptr;
    UITextComp* _describe = nullptr;
    UITextComp* _story = nullptr;
    UIButtonComp* _sureBtn = nullptr;
    UIButtonComp* _exitBtn = nullptr;
    UITextComp* _sureText = nullptr;
    UITextComp* _exitText = nullptr;

    GoodsOperateType _operate = GoodsOperateType::Bless;
    int32_t _gold = 0;
    bool _isHaveBless = false;
    int32_t _blessRare = 0;
    std::string _goodsName;
    platform::ItemInfo _newItem;
    // Set by the first button press of an opening: a second press during the shrink does nothing.
    bool _closing = false;
};
