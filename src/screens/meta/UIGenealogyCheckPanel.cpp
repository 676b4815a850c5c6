/*
 * Fills the detail dialog from the record in arg and keeps one selected id in step across the grid
 * items, the spouse item and the two texts. Each OnRefresh sets the items again and clears the
 * selection. A tap on an item comes back through the callback to SelectedSkill, which relights the
 * grid and passes the id to SetStory for the spouse item and the texts.
 */
#include "screens/meta/UIGenealogyCheckPanel.h"

#include <algorithm>

#include "config/Bless.h"
#include "config/ConfigSystem.h"
#include "core/AudioHelper.h"
#include "core/Global.h"
#include "platform/tween/Tweens.h"
#include "screens/meta/UIGenealogySkillItem.h"
#include "ui/UIButtonComp.h"
#include "ui/UITextComp.h"

void UIGenealogyCheckPanel::InitProperties() {
    BgItem = FindRectTransform("Box");
    TweenScale(BgItem.Get(), 0, 0, nullptr);
    _grid = FindGameObject("Box/SkillGrid");
    for (platform::GameObject* node : FindGameObjectChildCount("Box/SkillGrid"))
        _items.push_back(AddComp<UIGenealogySkillItem>(node));
    _coupleItem = AddComp<UIGenealogySkillItem>("Box/UIGenealogySkillItem");
    _describe = AddTextComp("Box/Describe");
    _story = AddTextComp("Box/Story");
    AddButtonComp("Box/CancelBtn", [this] {
        AudioHelper::PlaySoundEffectAudio("ClickBtn");
        OnClickClose();
    });
}

// Grows the list on demand: with 4 items, index 5 adds two copies before returning. Null means
// that there is no first item to copy.
UIGenealogySkillItem* UIGenealogyCheckPanel::ItemAt(size_t index) {
    while (_items.size() <= index) {
        if (_grid == nullptr || _items.empty() || _items.front() == nullptr)
            return nullptr;
        platform::GameObject* copy =
            platform::GameObject::Instantiate(*_items.front()->gameObject.Get(), _grid);
        _items.push_back(AddComp<UIGenealogySkillItem>(copy));
    }
    return _items[index];
}

void UIGenealogyCheckPanel::OnRefresh() {
    // A scale tween still running from an earlier opening or closing would work against the one
    // started next.
    if (platform::RectTransform* box = BgItem.Get())
        platform::Tweens::KillTweensOf(*box);
    TweenScale(BgItem.Get(), 1, kBoxTweenSeconds, nullptr);
    std::vector<std::string> blessings;
    std::string coupleBless;
    if (arg && arg->Role) {
        blessings = arg->Role->BlessList;
        coupleBless = arg->Role->CoupleBlessId;
        // The spouse's blessing has its own item; a second copy the hero won in the run stays.
        auto spouse = std::find(blessings.begin(), blessings.end(), coupleBless);
        // Erases one entry only: with A, B, A and spouse blessing A, the grid gets B, A.
        if (spouse != blessings.end())
            blessings.erase(spouse);
    }
    auto select = [this](const std::string& id) { SelectedSkill(id); };
    _shown = 0;
    for (size_t i = 0; i < blessings.size(); ++i) {
        UIGenealogySkillItem* item = ItemAt(i);
        if (item == nullptr)
            break;
        // The item may have been hidden by a shorter list at an earlier opening.
        item->SetActive(true);
        item->Setting(select, blessings[i], "");
        // Counts the items really set, so that after an early break the loop below still hides the
        // rest and ShownItems stays within _items.
        _shown = i + 1;
    }
    for (size_t i = _shown; i < _items.size(); ++i) {
        if (_items[i] != nullptr)
            _items[i]->SetActive(false);
    }
    if (_coupleItem != nullptr)
        _coupleItem->Setting(select, coupleBless, kCoupleTitle);
    // Items are reused between openings, so lights and texts of the last selection have to be
    // cleared.
    SelectedSkill("");
}

std::vector<UIGenealogySkillItem*> UIGenealogyCheckPanel::ShownItems() const {
    return {_items.begin(), _items.begin() + static_cast<std::ptrdiff_t>(_shown)};
}

void UIGenealogyCheckPanel::SelectedSkill(const std::string& selectedId) {
    _selectedId = selectedId;
    for (UIGenealogySkillItem* item : _items) {
        if (item != nullptr)
            item->SetLightState(selectedId);
    }
    SetStory(selectedId);
}

void UIGenealogyCheckPanel::SetStory(const std::string& id) {
    const QuarnConfig::Bless* row = Global::Cfg != nullptr ? Global::Cfg->GetCfgBless(id) : nullptr;
    if (row == nullptr) {
        if (_coupleItem != nullptr)
            _coupleItem->SetLightState("");
        if (_describe != nullptr)
            _describe->SetText("");
        if (_story != nullptr)
            _story->SetText("");
        return;
    }
    if (_coupleItem != nullptr)
        _coupleItem->SetLightState(id);
    if (_describe != nullptr)
        _describe->SetText(row->ui_info().name());
    if (_story != nullptr)
        _story->SetText(row->ui_info().des());
}
