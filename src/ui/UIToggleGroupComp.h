// A row of tabs: one UIToggleComp per child node of its node, in node order (the tab index is
// the position; binding renames the nodes "0", "1", ...), of which at most one is current. The
// group drives the looks: a click on tab i asks SetIndex(i), which makes i current only when
// onChangeCondition(i) allows it (by default, any tab but the current one), then reports it to
// OnValueChanged. A row starts with no current tab, every tab in its normal look; disabling it
// returns the current tab to its normal look and forgets it, so the next SetIndex reports again
// even for the same tab.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "ui/UIBaseComp.h"
#include "ui/UIToggleComp.h"

class UIToggleGroupComp : public UIBaseComp {
public:
    int CurrentIndex = -1;
    std::function<void(int)> OnValueChanged;
    std::function<bool(int)> onChangeCondition;

    void SetIndex(int index);
    // Old tab normal, new tab selected (each when it exists), CurrentIndex = index; no callback.
    void SetSpriteState(int index);
    // Shows or hides the tab's node; nothing when there is no such tab.
    void SetActive(int index, bool active);
    // Child node i is shown with names[i] on the first label of its subtree while i is within
    // the names; the others are hidden.
    void SetToggleNames(const std::vector<std::string>& names);
    void OnInitAnnotates(const std::vector<std::string>& annotates);
    // SetIndex of the number the node's name reads as; nothing for another name.
    void OnToggleChanged(const platform::GameObject* go);

    void Disable() override;
    using UIBaseComp::SetActive;

protected:
    void InitProperties() override;

private:
    UIToggleComp* Toggle(int index) const { return GetCompByIndex<UIToggleComp>(index); }
};
