/*
 * Shows one gene's saved state and next step, and keeps the id, price and buy state that were
 * shown. Setting works these out from the saved gene and its config row, and a tap passes the kept
 * values to the gene dialog, so Setting has to run before a tap means anything. After a purchase
 * the item needs another Setting to catch up.
 */
#include "screens/meta/UIGeneItem.h"

#include <memory>
#include <optional>

#include "config/ConfigSystem.h"
#include "config/Gene.h"
#include "core/AudioHelper.h"
#include "core/Global.h"
#include "data/Gene.h"
#include "screens/meta/CheckGeneData.h"
#include "screens/meta/GeneRules.h"
#include "ui/UIButtonComp.h"
#include "ui/UIImageComp.h"
#include "ui/UIRawImageComp.h"
#include "ui/UISystem.h"
#include "ui/UITextComp.h"

void UIGeneItem::InitProperties() {
    _icon = AddRawImageComp("GeneIcon");
    _name = AddTextComp("Name");
    _level = AddImageComp("Level");
    _levelText = AddTextComp("Level/Text");
    _markers = FindGameObjectChildCount("Item");
    _button = FindGameObject("Button");
    _buttonPrice = AddTextComp("Button/Price");
    _buttonText = AddTextComp("Button/Text");
    _adText = FindGameObject("Button/AdText");
    // The tap is taken by the item's own node; the "Button" child gets no handler here and serves
    // as a display.
    AddButtonComp(gameObject.Get(), [this] { OnClickCheck(); });
}

std::string UIGeneItem::ButtonLabel(GeneBuyState type, bool isSaved, bool isDominant) {
    // Whether the gene is saved is tested before its state, so an unbought gene gets the unlock
    // label whatever type is passed.
    if (!isSaved)
        return "解锁遗传";
    if (type != GeneBuyState::Advanced)
        return "升级遗传";
    return isDominant ? "突破显性遗传" : "突破隐性遗传";
}

void UIGeneItem::Setting(const std::string& id, bool isDominant) {
    _id = id;
    _isDominant = isDominant;
    const std::optional<Server::Gene> gene = GeneRules::Saved(id);
    const QuarnConfig::Gene* row = Global::Cfg != nullptr ? Global::Cfg->GetCfgGene(id) : nullptr;
    _type = GeneRules::State(gene);
    const bool saved = gene.has_value();
    const int advanced = saved ? gene->AdvancedLevel : 0;
    // An unbought gene has 0 advanced levels, so all its markers go dark, including those left
    // from an earlier gene.
    for (size_t i = 0; i < _markers.size(); ++i)
        _markers[i]->SetActive(static_cast<int>(i) < advanced);

    if (_level != nullptr)
        _level->SetActive(saved);
    if (_icon != nullptr)
        _icon->SetColor(saved);
    // The 0 of an unbought gene isn't seen, because this text sits under the level node hidden
    // above.
    if (_levelText != nullptr)
        _levelText->SetText(saved ? gene->Level : 0);

    const bool advancedState = _type == GeneBuyState::Advanced;
    if (_buttonPrice != nullptr)
        _buttonPrice->SetActive(!advancedState);
    if (_adText != nullptr)
        _adText->SetActive(advancedState);
    if (_level != nullptr)
        _level->SetColor(advancedState || _type == GeneBuyState::Max);

    if (_buttonText != nullptr)
        _buttonText->SetText(ButtonLabel(_type, saved, isDominant));
    // Kept as a member because the dialog is given this same number. A gene without a config row
    // is priced 0.
    _price = row != nullptr ? GeneRules::Price(*row, gene) : 0;
    if (_buttonPrice != nullptr)
        _buttonPrice->SetText(_price);

    if (row != nullptr) {
        const std::string& path = row->ui_info().icon_path();
        // An icon path "A" becomes "A_Grey" until the gene is bought.
        if (_icon != nullptr)
            _icon->SetTexture(saved ? path : path + kGreySuffix);
        if (_name != nullptr)
            _name->SetText(row->ui_info().name());
    }
    if (_button != nullptr)
        _button->SetActive(_type != GeneBuyState::Max);
}

void UIGeneItem::OnClickCheck() {
    AudioHelper::PlaySoundEffectAudio("ClickBtn");
    if (Global::UI == nullptr)
        return;
    // Each tap makes a new object, so a dialog already holding an earlier one isn't changed by it.
    auto data = std::make_shared<CheckGeneData>();
    data->Id = _id;
    data->Price = _price;
    data->Type = _type;
    Global::UI->OpenPanel<std::shared_ptr<CheckGeneData>>(UIPanelType::CheckGene, data);
}
