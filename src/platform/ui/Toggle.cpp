/*
 * Keeps an on/off state that a click flips while the control is interactable, and has ShowState
 * copy it to the graphic after each change.
 */
#include "platform/ui/Toggle.h"

#include "platform/scene/FieldVisitor.h"

namespace platform {

void Toggle::SetIsOn(bool on) {
    if (on == _isOn) return;
    // The graphic is updated before the listeners run, so they find both already in the new state.
    SetIsOnWithoutNotify(on);
    _onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    ShowState();
}

void Toggle::SetGraphic(Graphic* g) {
    _graphic = g;
    ShowState();
}

void Toggle::ShowState() {
    if (Graphic* g = _graphic.Get()) g->SetEnabled(_isOn);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::VisitFields(FieldVisitor& v) {
    Selectable::VisitFields(v);
    v.Field("isOn", _isOn);
    v.Reference("graphic", _graphic);
}

void Toggle::OnFieldsChanged() {
    Selectable::OnFieldsChanged();
    ShowState();
}

}  // namespace platform
