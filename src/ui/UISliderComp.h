// The wrapper of a node's slider. Listeners added with OnValueChanged accumulate on the widget's
// own event and hear every change of its value.
#pragma once

#include "platform/base/Delegate.h"
#include "platform/ui/Slider.h"
#include "ui/UIEngineComp.h"

class UISliderComp : public UIEngineComp<platform::Slider> {
public:
    // 0 without a slider.
    float Value() const;
    void SetValue(float value);
    void OnValueChanged(platform::Delegate<float> listener);
};
