/*
 * Puts two items side by side by filling two identically built halves. Setting looks up the worn
 * piece and hands both to RefreshEquip, which a caller may also use directly with its own choice
 * of current item. RefreshEquip decides which halves are visible from the config rows it finds,
 * and FillHalf then writes one half, taking its attribute text from AttributeLines. InitProperties
 * must have run first, since it collects the nodes of both halves.
 */
#include "screens/battle/UIEquipCompared.h"

#include <variant>
#include <vector>

#include "config/ConfigSystem.h"
#include "config/Equip.h"
#include "config/Skill.h"
#include "config/UIInfo.h"
#include "core/CompositeFormat.h"
#include "core/Global.h"
#include "core/StringHelper.h"
#include "platform/inventory/InventoryRegistry.h"
#include "platform/inventory/Item.h"
#include "platform/inventory/ItemView.h"
#include "platform/scene/GameObject.h"
#include "run/BattleSystem.h"
#include "run/EquipHelper.h"
#include "ui/UIImageComp.h"
#include "ui/UITextComp.h"

namespace {

constexpr const char* kEquipBox = "UI/Common/BoxQuality/EquipBox_";

// Falls back to 0 in three cases: no item, no such attribute, or an attribute that holds something
// other than an int32_t, for which get_if returns null.
int32_t RarityOf(const platform::ItemInfo& item) {
    if (!item.item) return 0;
    const platform::AttributeValue* value = item.item->FindAttribute(EquipHelper::kCardRarity);
    const int32_t* rarity = value == nullptr ? nullptr : std::get_if<int32_t>(value);
    return rarity == nullptr ? 0 : *rarity;
}

// The item's name is the key of its Equip row. Null stands for no item, no config or no row alike,
// and RefreshEquip hides the half for each of them.
const QuarnConfig::Equip* RowOf(const platform::ItemInfo& item) {
    if (!item.item || Global::Cfg == nullptr) return nullptr;
    return Global::Cfg->GetCfgEquip(item.item->Name());
}

}  // namespace

void UIEquipCompared::InitProperties() {
    _left = MakeHalf("Left");
    _right = MakeHalf("Right");
}

// Both halves must have the same child layout, as only the prefix differs: "Left" gives
// "Left/Effect/Text", "Right" gives "Right/Effect/Text".
UIEquipCompared::Half UIEquipCompared::MakeHalf(const std::string& path) {
    Half half;
    half.root = FindGameObject(path);
    half.effect = FindGameObject(path + "/Effect");
    half.effectText = AddTextComp(path + "/Effect/Text");
    half.rarity = AddTextComp(path + "/Rarity");
    half.name = AddTextComp(path + "/Name/Text");
    half.attributes = AddTextComp(path + "/Attributes");
    half.story = AddTextComp(path + "/Story");
    half.box = AddImageComp(path + "/Box");
    half.itemView = GetEngineComp<platform::ItemView>(path + "/ItemView");
    return half;
}

void UIEquipCompared::Setting(const platform::ItemInfo& newItem, float randomValue, int32_t rank) {
    std::optional<platform::ItemInfo> current;
    if (newItem.item && Global::BattleSys != nullptr) {
        // The slot is found through the new item's name. A result without an item means nothing is
        // worn there, and current then stays empty.
        platform::ItemInfo worn = Global::BattleSys->GetItemInfoAtSlot(newItem.item->Name());
        if (worn.item) current = worn;
    }
    RefreshEquip(newItem, current, rank, randomValue);
}

void UIEquipCompared::SelectedEquipForRelic(const platform::ItemInfo& newItem) {
    Setting(newItem);
}

void UIEquipCompared::RefreshEquip(const platform::ItemInfo& newItem,
                                   const std::optional<platform::ItemInfo>& currentItem,
                                   int32_t rank, float randomValue) {
    (void)rank;
    (void)randomValue;
    const QuarnConfig::Equip* newRow = RowOf(newItem);
    const QuarnConfig::Equip* currentRow = currentItem ? RowOf(*currentItem) : nullptr;
    if (_left.root != nullptr) _left.root->SetActive(currentRow != nullptr);
    if (_right.root != nullptr) _right.root->SetActive(newRow != nullptr);
    // currentRow can be non-null only if currentItem holds a value, which is what allows the
    // dereference here.
    if (currentRow != nullptr) FillHalf(_left, *currentItem, *currentRow, false);
    if (newRow != nullptr) FillHalf(_right, newItem, *newRow, true);
}

// Builds the text line by line, with a break before every line but the first, so there is none at
// the end. Of three skills whose second has no row, the result is "* a\n* c".
std::string UIEquipCompared::AttributeLines(const platform::ItemInfo& item, bool coloured) {
    std::optional<std::vector<std::string>> skills = EquipHelper::GetEquipAllSkills(item);
    if (!skills || Global::Cfg == nullptr) return {};
    std::string lines;
    for (const std::string& id : *skills) {
        const QuarnConfig::Skill* skill = Global::Cfg->GetCfgSkill(id);
        if (skill == nullptr) continue;
        std::string line = "* " + skill->des();
        if (coloured && Global::BattleSys != nullptr) {
            const auto& formats = Global::BattleSys->DicSkillRareTextColor;
            const int32_t rare = skill->rare();
            // The rarity is used as an index, so it is checked against both ends first. With four
            // formats, rarities 0 to 3 can be coloured; 4, -1 or an empty format leave the line
            // plain.
            if (rare >= 0 && static_cast<size_t>(rare) < formats.size() &&
                !formats[static_cast<size_t>(rare)].empty()) {
                // The whole line goes in as {0}, so the "* " takes the colour too.
                const FormatArg args[] = {FormatArg(line)};
                line = CompositeFormat::Format(formats[static_cast<size_t>(rare)], args);
            }
        }
        if (!lines.empty()) lines += '\n';
        lines += line;
    }
    return lines;
}

void UIEquipCompared::FillHalf(Half& half, const platform::ItemInfo& item,
                               const QuarnConfig::Equip& row, bool coloured) {
    // Read from the item itself, not from the row: it picks both the box sprite, "EquipBox_3" for
    // rarity 3, and the name's colour.
    const int32_t rarity = RarityOf(item);
    if (half.box != nullptr) half.box->SetSprite(kEquipBox + std::to_string(rarity));
    if (half.itemView != nullptr) {
        // The view gets a new item made from the row's id, so nothing is drawn from the compared
        // item's own attributes. If none can be made, the view is cleared, or it would go on
        // showing the previous piece.
        std::shared_ptr<platform::Item> shown = platform::InventoryRegistry::CreateItem(row.id());
        if (shown) {
            half.itemView->SetItem(platform::ItemInfo{shown, 1, nullptr, -1});
        } else {
            half.itemView->Clear();
        }
    }
    if (half.rarity != nullptr) half.rarity->SetActive(false);
    if (half.name != nullptr) {
        half.name->SetText(row.ui_info().name());
        if (Global::BattleSys != nullptr) {
            auto colour = Global::BattleSys->DicEquipRareColor.find(rarity);
            if (colour != Global::BattleSys->DicEquipRareColor.end())
                half.name->SetColor(colour->second);
        }
    }
    if (half.story != nullptr) half.story->SetText(row.story());
    const bool hasEffect = !row.effectText().empty();
    if (half.effect != nullptr) half.effect->SetActive(hasEffect);
    // The text is written only when there is one; otherwise the node around it has just been
    // hidden.
    if (hasEffect && half.effectText != nullptr)
        half.effectText->SetText(StringHelper::ReplaceLine(row.effectText()));
    if (half.attributes != nullptr) half.attributes->SetText(AttributeLines(item, coloured));
}
