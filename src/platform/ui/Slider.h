// A UI slider: a selectable holding a value between minValue and maxValue (whole numbers only
// with wholeNumbers), set by pressing or dragging along its own rectangle in its direction.
// The fill rectangle's anchors stretch from the start to the value and the handle's anchors sit
// at the value. Listeners of onValueChanged hear every change.
#pragma once

#include <array>
#include <string_view>

#include "platform/scene/RectTransform.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace platform {

class Slider : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
    static constexpr std::array<std::string_view, 4> kDirectionNames = {
        "LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"};

    float MinValue() const { return _minValue; }
    void SetMinValue(float v);
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float v);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool v);
    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction d);
    float Value() const { return _value; }
    // Clamped (and rounded with wholeNumbers); notifies when the value changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // The value as a fraction from minValue to maxValue.
    float NormalizedValue() const;
    void SetNormalizedValue(float v);
    void SetFillRect(RectTransform* r);
    void SetHandleRect(RectTransform* r);
    UIEvent<float>& OnValueChanged() { return _onValueChanged; }

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

    void VisitFields(FieldVisitor& visitor) override;
    void OnFieldsChanged() override;

private:
    float ClampValue(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateFromPointer(const PointerEventData& data);

    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    bool _wholeNumbers = false;
    float _value = 0.0f;
    Direction _direction = Direction::LeftToRight;
    WeakRef<RectTransform> _fillRect;
    WeakRef<RectTransform> _handleRect;
    UIEvent<float> _onValueChanged;
};

}  // namespace platform
