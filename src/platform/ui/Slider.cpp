/*
 * Maps a value in a range to the anchors of a fill and a handle, and a pointer position back to a
 * value. Pointer input runs through UpdateFromPointer and SetNormalizedValue to Set, where the
 * value and range setters also end. Fields that were filled in from outside skip Set:
 * OnFieldsChanged clamps the value in place and notifies nobody.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/FieldVisitor.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransformUtility.h"
#include "platform/ui/Canvas.h"

namespace platform {

float Slider::ClampValue(float v) const {
    // The range may run backwards, such as 10 to 0, while std::clamp needs its bounds in order.
    float lo = std::min(_minValue, _maxValue);
    float hi = std::max(_minValue, _maxValue);
    v = std::clamp(v, lo, hi);
    return _wholeNumbers ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    float clamped = ClampValue(v);
    // An unchanged value still needs a redraw, because the range may have moved: raising the
    // maximum from 10 to 20 at value 5 takes the handle from 0.5 to 0.25 without a notification.
    if (clamped == _value) {
        UpdateVisuals();
        return;
    }
    _value = clamped;
    // The value is stored and drawn before listeners run, so they read the new one.
    UpdateVisuals();
    if (notify) _onValueChanged.Invoke(_value);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::SetMinValue(float v) {
    _minValue = v;
    Set(_value, true);
}

void Slider::SetMaxValue(float v) {
    _maxValue = v;
    // Pulls the value into the new range and notifies if that changes it: 8 becomes 5 when the
    // maximum drops to 5.
    Set(_value, true);
}

void Slider::SetWholeNumbers(bool v) {
    _wholeNumbers = v;
    Set(_value, true);
}

void Slider::SetDirection(Direction d) {
    _direction = d;
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    // Avoids dividing by zero on an empty range. A backwards range works, as both differences
    // change sign: 8 in 10 to 0 gives 0.2.
    if (_maxValue == _minValue) return 0.0f;
    return std::clamp((_value - _minValue) / (_maxValue - _minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float v) {
    SetValue(_minValue + (_maxValue - _minValue) * std::clamp(v, 0.0f, 1.0f));
}

void Slider::SetFillRect(RectTransform* r) {
    _fillRect = r;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* r) {
    _handleRect = r;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    bool vertical = _direction == Direction::BottomToTop || _direction == Direction::TopToBottom;
    bool reversed = _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
    int axis = vertical ? 1 : 0;
    float n = NormalizedValue();
    auto set = [axis](Vector2& v, float value) {
        if (axis == 0) {
            v.x = value;
        } else {
            v.y = value;
        }
    };
    // Only the anchors along the slider's axis change. At n = 0.3 the fill spans 0 to 0.3, or 0.7
    // to 1 when reversed.
    if (RectTransform* fill = _fillRect.Get()) {
        Vector2 lo = fill->AnchorMin();
        Vector2 hi = fill->AnchorMax();
        set(lo, reversed ? 1.0f - n : 0.0f);
        set(hi, reversed ? 1.0f : n);
        fill->SetAnchorMin(lo);
        fill->SetAnchorMax(hi);
    }
    if (RectTransform* handle = _handleRect.Get()) {
        Vector2 lo = handle->AnchorMin();
        Vector2 hi = handle->AnchorMax();
        // Both anchors get the same position, so the handle does not stretch along the axis.
        float at = reversed ? 1.0f - n : n;
        set(lo, at);
        set(hi, at);
        handle->SetAnchorMin(lo);
        handle->SetAnchorMax(hi);
    }
}

void Slider::UpdateFromPointer(const PointerEventData& data) {
    RectTransform& rect = *GetGameObject().GetRectTransform();
    Canvas* canvas = Canvas::Of(GetGameObject());
    Camera* camera = canvas ? canvas->EventCamera() : nullptr;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, data.position, camera,
                                                                  local)) {
        return;
    }
    Rect r = rect.GetRect();
    bool vertical = _direction == Direction::BottomToTop || _direction == Direction::TopToBottom;
    bool reversed = _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
    float length = vertical ? r.height : r.width;
    if (length <= 0.0f) return;
    // Measured from the rectangle's own edge: with x = -100, width 200 and local x 50, n is 0.75,
    // or 0.25 when reversed. A drag past the ends is clamped in SetNormalizedValue.
    float n = vertical ? (local.y - r.y) / length : (local.x - r.x) / length;
    SetNormalizedValue(reversed ? 1.0f - n : n);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) UpdateFromPointer(data);
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsInteractable()) UpdateFromPointer(data);
}

void Slider::VisitFields(FieldVisitor& v) {
    Selectable::VisitFields(v);
    v.Field("minValue", _minValue);
    v.Field("maxValue", _maxValue);
    v.Field("wholeNumbers", _wholeNumbers);
    v.Field("value", _value);
    v.Enum("direction", _direction, kDirectionNames);
    v.Reference("fillRect", _fillRect);
    v.Reference("handleRect", _handleRect);
}

void Slider::OnFieldsChanged() {
    Selectable::OnFieldsChanged();
    _value = ClampValue(_value);
    UpdateVisuals();
}

}  // namespace platform
