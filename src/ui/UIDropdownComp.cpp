/*
 * Connects a drop-down widget to a single callback for as long as this wrapper lives.
 * InitProperties attaches OnValueChangedHandler to the widget's event and the destructor detaches
 * it; in between, changes run from that event through the handler to onValueChanged. SetIndex
 * raises the same event itself, so selections made in code take the same path.
 */
#include "ui/UIDropdownComp.h"

#include "platform/base/Delegate.h"

using platform::Dropdown;

namespace {

using Handler = platform::Delegate<int>;

}  // namespace

UIDropdownComp::~UIDropdownComp() {
    // The listener is bound to this object's address, so it has to come off before the object
    // goes; a widget that is already gone needs no detaching.
    if (Dropdown* dropdown = _engineComp.Get()) {
        dropdown->OnValueChanged().RemoveListener(
            Handler::Bind<&UIDropdownComp::OnValueChangedHandler>(this));
    }
}

void UIDropdownComp::InitProperties() {
    UIEngineComp<Dropdown>::InitProperties();
    Dropdown* dropdown = _engineComp.Get();
    if (dropdown == nullptr) return;
    const auto handler = Handler::Bind<&UIDropdownComp::OnValueChangedHandler>(this);
    // Binding can run again while the same widget is held. Removing the equal delegate first keeps
    // one registration; otherwise one change would call the handler twice.
    dropdown->OnValueChanged().RemoveListener(handler);
    dropdown->OnValueChanged().AddListener(handler);
}

void UIDropdownComp::ClearOptions() {
    if (Dropdown* dropdown = Require("ClearOptions")) dropdown->ClearOptions();
}

void UIDropdownComp::AddOption(const std::string& name) {
    if (Dropdown* dropdown = Require("AddOption")) dropdown->Options().push_back({name, nullptr});
}

void UIDropdownComp::AddOptions(const std::vector<std::string>& names) {
    Dropdown* dropdown = Require("AddOptions");
    if (dropdown == nullptr) return;
    dropdown->Options().clear();
    for (const std::string& name : names) dropdown->Options().push_back({name, nullptr});
}

void UIDropdownComp::RefreshShownValue() {
    if (Dropdown* dropdown = Require("RefreshShownValue")) dropdown->RefreshShownValue();
}

void UIDropdownComp::SetIndex(int index) {
    Dropdown* dropdown = Require("SetIndex");
    if (dropdown == nullptr) return;
    // Selected quietly, then reported once by hand, so a change is not reported twice.
    dropdown->SetValueWithoutNotify(index);
    dropdown->OnValueChanged().Invoke(index);
}

int UIDropdownComp::GetIndex() const {
    const Dropdown* dropdown = _engineComp.Get();
    return dropdown == nullptr ? 0 : dropdown->Value();
}

void UIDropdownComp::OnValueChangedHandler(int index) {
    // The call runs on a copy, so a callback may replace or clear onValueChanged while it
    // executes.
    if (auto callback = onValueChanged) callback(index);
}
