// The equipment comparison: the piece worn now ("Left") beside a new piece ("Right"). Used by
// the reward dialog, the relic chooser and the hero sheet.
//
// Each half shows its item's rarity box ("UI/Common/BoxQuality/EquipBox_{rarity}", the rarity
// being the item's "CardRarity"), an item view of a fresh item of its row, the row's name in the
// rarity's colour, its story, its effect line (hidden when empty) and one "* " line per skill of
// the item that has a skill row. The right half colours each line by the skill's rarity; the
// left half does not. A half whose Equip row is missing is hidden, and so is the left half when
// nothing is worn. The "Rarity" label is always hidden.
// Main thread only.
#pragma once

#include <optional>
#include <string>

#include "platform/inventory/ItemInfo.h"
#include "ui/UIBaseComp.h"

class UIImageComp;
class UITextComp;

namespace QuarnConfig {
class Equip;
}

namespace platform {
class ItemView;
}

class UIEquipCompared : public UIBaseComp {
public:
    // Compares newItem with what fills the slot it would go to. randomValue and rank are not read.
    void Setting(const platform::ItemInfo& newItem, float randomValue = 0.0f, int32_t rank = 0);
    // The same comparison, for the relic chooser.
    void SelectedEquipForRelic(const platform::ItemInfo& newItem);
    // Fills both halves; without a current item only the new one shows.
    void RefreshEquip(const platform::ItemInfo& newItem,
                      const std::optional<platform::ItemInfo>& currentItem, int32_t rank = 0,
                      float randomValue = 0.0f);

    // The text of a half's attribute lines, as shown (for the screens that reuse it).
    static std::string AttributeLines(const platform::ItemInfo& item, bool coloured);

protected:
    void InitProperties() override;

private:
    struct Half {
        platform::GameObject* root = nullptr;
        platform::GameObject* effect = nullptr;
        UITextComp* effectText = nullptr;
        UITextComp* rarity = nullptr;
        UITextComp* name = nullptr;
        UITextComp* attributes = nullptr;
        UITextComp* story = nullptr;
        UIImageComp* box = nullptr;
        platform::ItemView* itemView = nullptr;
    };
    Half MakeHalf(const std::string& path);
    static void FillHalf(Half& half, const platform::ItemInfo& item,
                         const QuarnConfig::Equip& row, bool coloured);

    Half _left;
    Half _right;
};
