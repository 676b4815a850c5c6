/*
 * Turns clicks on a row of child toggles into one current index. InitProperties puts a
 * UIToggleComp on each child and has its callback call SetIndex with the child's position;
 * SetIndex asks onChangeCondition, moves the look through SetSpriteState and then tells
 * OnValueChanged. CurrentIndex is the state they share, with -1 for no tab.
 */
#include "ui/UIToggleGroupComp.h"

#include <charconv>

#include "platform/ui/Text.h"

void UIToggleGroupComp::SetIndex(int index) {
    // With no condition set, every index passes.
    if (onChangeCondition && !onChangeCondition(index)) return;
    SetSpriteState(index);
    if (std::function<void(int)> callback = OnValueChanged) callback(index);
}

void UIToggleGroupComp::SetSpriteState(int index) {
    if (CurrentIndex >= 0) {
        // The old look goes off before the new one comes on, so passing the current index again
        // leaves that tab selected.
        if (UIToggleComp* current = Toggle(CurrentIndex)) current->SetSpriteState(false);
    }
    if (UIToggleComp* next = Toggle(index)) next->SetSpriteState(true);
    CurrentIndex = index;
}

void UIToggleGroupComp::SetActive(int index, bool active) {
    if (UIToggleComp* toggle = Toggle(index)) toggle->SetActive(active);
}

void UIToggleGroupComp::SetToggleNames(const std::vector<std::string>& names) {
    platform::GameObject* go = gameObject.Get();
    if (go == nullptr) return;
    for (int i = 0; i < go->ChildCount(); ++i) {
        platform::GameObject* child = go->GetChild(i);
        // With five children and three names, children 0 to 2 are shown and named while 3 and 4
        // are hidden. Names beyond the last child are ignored.
        const bool shown = static_cast<size_t>(i) < names.size();
        child->SetActive(shown);
        if (!shown) continue;
        std::vector<platform::Text*> labels;
        child->GetComponentsInChildren(labels);
        if (!labels.empty()) labels.front()->SetText(names[static_cast<size_t>(i)]);
    }
}

void UIToggleGroupComp::OnInitAnnotates(const std::vector<std::string>& annotates) {
    (void)annotates;
}

void UIToggleGroupComp::OnToggleChanged(const platform::GameObject* go) {
    if (go == nullptr) return;
    const std::string& name = go->Name();
    int index = 0;
    const char* end = name.data() + name.size();
    auto [at, error] = std::from_chars(name.data(), end, index);
    // The whole name must parse: "3" selects tab 3, but "3a" stops at the letter and is refused,
    // as is an empty name.
    if (error != std::errc() || at != end) return;
    SetIndex(index);
}

void UIToggleGroupComp::Disable() {
    if (CurrentIndex != -1) {
        if (UIToggleComp* current = Toggle(CurrentIndex)) current->SetSpriteState(false);
        CurrentIndex = -1;
    }
    UIBaseComp::Disable();
}

void UIToggleGroupComp::InitProperties() {
    CurrentIndex = -1;
    UIBaseComp::InitProperties();
    if (platform::GameObject* go = gameObject.Get()) {
        // Read the nodes first: a toggle's binding may add nodes.
        std::vector<platform::GameObject*> nodes;
        for (int i = 0; i < go->ChildCount(); ++i) nodes.push_back(go->GetChild(i));
        for (size_t i = 0; i < nodes.size(); ++i) {
            const int index = static_cast<int>(i);
            UIToggleComp* toggle = AddComp<UIToggleComp>(nodes[i]);
            nodes[i]->SetName(std::to_string(index));
            // A toggle flips its own state at every click, so a second click on the current tab
            // would make it look unselected. The group therefore drives the looks and ignores the
            // reported bool.
            toggle->isChangeSprite = false;
            toggle->onValueChanged = [this, index](bool) { SetIndex(index); };
        }
    }
    // Binding overwrites the condition, so a custom one has to be assigned afterwards.
    onChangeCondition = [this](int index) { return index != CurrentIndex; };
}
