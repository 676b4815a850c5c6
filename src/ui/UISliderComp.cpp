/*
 * Passes value reads, writes and listeners on to the node's slider; without one, reading gives 0
 * and the other calls have no effect.
 */
#include "ui/UISliderComp.h"

#include <utility>

float UISliderComp::Value() const {
    const platform::Slider* slider = _engineComp.Get();
    return slider == nullptr ? 0.0f : slider->Value();
}

void UISliderComp::SetValue(float value) {
    if (platform::Slider* slider = Require("SetValue")) slider->SetValue(value);
}

void UISliderComp::OnValueChanged(platform::Delegate<float> listener) {
    if (platform::Slider* slider = Require("OnValueChanged")) {
        slider->OnValueChanged().AddListener(std::move(listener));
    }
}
