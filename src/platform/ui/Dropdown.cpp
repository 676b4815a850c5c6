/*
 * Keeps the selected index, the option list and the caption in step. User choices go through
 * SetValue, which notifies listeners; clearing options, loading fields and SetValueWithoutNotify
 * change the index silently. All of them end in RefreshShownValue, which copies the selected
 * option into the caption.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/scene/FieldVisitor.h"

namespace platform {

int Dropdown::Clamp(int index) const {
    if (_options.empty()) return 0;
    return std::clamp(index, 0, static_cast<int>(_options.size()) - 1);
}

void Dropdown::SetValue(int index) {
    if (_options.empty()) return;
    int v = Clamp(index);
    if (v == _value) return;
    // Stored and shown before the event, so listeners already read the new index and caption.
    _value = v;
    RefreshShownValue();
    _onValueChanged.Invoke(v);
}

void Dropdown::SetValueWithoutNotify(int index) {
    _value = Clamp(index);
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    _options.clear();
    _value = 0;
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) _options.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    const DropdownOption* shown = nullptr;
    // Options() hands out the list for editing, so the index may lie past its end here; the
    // caption is then blanked.
    if (_value >= 0 && static_cast<size_t>(_value) < _options.size()) {
        shown = &_options[static_cast<size_t>(_value)];
    }
    if (Text* t = _captionText.Get()) t->SetText(shown ? shown->text : std::string());
    if (Image* i = _captionImage.Get()) {
        i->SetSprite(shown ? shown->image : nullptr);
        i->SetEnabled(shown != nullptr && shown->image != nullptr);
    }
}

void Dropdown::Show() {
    if (IsInteractable()) _expanded = true;
}

void Dropdown::SelectOption(int index) {
    SetValue(index);
    Hide();
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    if (_expanded) {
        Hide();
    } else {
        Show();
    }
}

void Dropdown::VisitFields(FieldVisitor& v) {
    Selectable::VisitFields(v);
    std::vector<std::string> texts;
    for (const auto& o : _options) texts.push_back(o.text);
    v.Field("options", texts);
    // A changed count rebuilds the list and drops the images, since entries can no longer be
    // paired by index. With an equal count only the texts are replaced and each image stays at its
    // index.
    if (texts.size() != _options.size()) {
        _options.clear();
        for (auto& t : texts) _options.push_back({std::move(t), nullptr});
    } else {
        for (size_t i = 0; i < texts.size(); ++i) _options[i].text = std::move(texts[i]);
    }
    v.Field("value", _value);
    v.Reference("captionText", _captionText);
    v.Reference("captionImage", _captionImage);
}

void Dropdown::OnFieldsChanged() {
    Selectable::OnFieldsChanged();
    // The visitor may have written any index: 7 with three options becomes 2.
    _value = Clamp(_value);
    RefreshShownValue();
}

}  // namespace platform
