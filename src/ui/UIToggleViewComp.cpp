/*
 * Links tab indexes to view paths and passes each choice on to a view group. Init hooks
 * OnTabChanged to the row; a chosen index is then looked up in _viewNameMap, shown through the
 * group and reported to _onChangedView.
 */
#include "ui/UIToggleViewComp.h"

#include <utility>

void UIToggleViewComp::Init(UIToggleGroupComp* toggleGroup,
                            std::function<void(UIBaseView*)> onCreate,
                            std::function<void(int)> onChangedView) {
    _viewGroupComp = AddComp<UIViewGroupComp>(gameObject.Get());
    if (_viewGroupComp != nullptr) _viewGroupComp->onCreate = std::move(onCreate);
    if (toggleGroup != nullptr) toggleGroup->OnValueChanged = [this](int i) { OnTabChanged(i); };
    _onChangedView = std::move(onChangedView);
    _toggleGroup = toggleGroup;
}

void UIToggleViewComp::OnTabChanged(int index) {
    auto found = _viewNameMap.find(index);
    // An index without a path leaves the shown view alone and reports nothing.
    if (found == _viewNameMap.end()) return;
    if (_viewGroupComp != nullptr) _viewGroupComp->SetIndex(found->second);
    if (std::function<void(int)> callback = _onChangedView) callback(index);
}
