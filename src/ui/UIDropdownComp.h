// The wrapper of a node's drop-down list. onValueChanged (may be null) hears the index of every
// change the widget reports.
//
// - AddOptions empties the option list itself and appends the names; it neither resets the
//   selected index nor redraws the caption (RefreshShownValue does).
// - SetIndex selects the index and reports it once, also when it was already selected.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Dropdown.h"
#include "ui/UIEngineComp.h"

class UIDropdownComp : public UIEngineComp<platform::Dropdown> {
public:
    std::function<void(int)> onValueChanged;

    ~UIDropdownComp() override;

    // The widget's own clearing (it selects index 0 and redraws the caption).
    void ClearOptions();
    void AddOption(const std::string& name);
    void AddOptions(const std::vector<std::string>& names);
    void RefreshShownValue();
    void SetIndex(int index);
    // The selected index; 0 without a dropdown.
    int GetIndex() const;

protected:
    void InitProperties() override;

private:
    void OnValueChangedHandler(int index);
};
