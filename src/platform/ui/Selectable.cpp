/*
 * Keeps a widget's pointer, selection and interactable flags and turns them into a tint on its
 * target graphic. The event handlers change a flag and call UpdateVisual, which works out the
 * state afresh through CurrentState. The state itself is not stored, so code that changes a flag
 * must call UpdateVisual too, or the old tint stays.
 */
#include "platform/ui/Selectable.h"

#include "platform/scene/FieldVisitor.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/EventSystem.h"

namespace platform {
namespace {

Color StateTint(Selectable::State state) {
    switch (state) {
        case Selectable::State::Normal: return Color::White();
        case Selectable::State::Highlighted:
        case Selectable::State::Selected: return {0.96f, 0.96f, 0.96f, 1.0f};
        case Selectable::State::Pressed: return {0.78f, 0.78f, 0.78f, 1.0f};
        case Selectable::State::Disabled: return {0.78f, 0.78f, 0.78f, 0.5f};
    }
    return Color::White();
}

}  // namespace

void Selectable::SetTransition(Transition t) {
    // Takes the tint off while the old transition is still known; UpdateVisual leaves the graphic
    // alone for the other transitions.
    if (Graphic* g = TargetGraphic(); g != nullptr && _transition == Transition::ColorTint) {
        g->SetTint(Color::White());
    }
    _transition = t;
    UpdateVisual();
}

void Selectable::SetInteractable(bool v) {
    _interactable = v;
    if (!v && EventSystem::CurrentSelected() == &GetGameObject()) EventSystem::SetSelected(nullptr);
    UpdateVisual();
}

Graphic* Selectable::TargetGraphic() const {
    if (Graphic* g = _targetGraphic.Get()) return g;
    return GetGameObject().GetComponent<Graphic>();
}

bool Selectable::IsInteractable() const { return _interactable && IsActiveAndEnabled(); }

Selectable::State Selectable::CurrentState() const {
    // The first match wins: a press outranks selection, but sliding off the widget while pressed
    // shows Selected or Normal until the pointer returns.
    if (!IsInteractable()) return State::Disabled;
    if (_pointerDown && _pointerInside) return State::Pressed;
    if (_selected) return State::Selected;
    if (_pointerInside) return State::Highlighted;
    return State::Normal;
}

void Selectable::UpdateVisual() {
    if (_transition != Transition::ColorTint) return;
    // An inactive or disabled component gets the normal tint, so the disabled colour appears only
    // when interactable is off.
    if (Graphic* g = TargetGraphic()) g->SetTint(StateTint(IsActiveAndEnabled() ? CurrentState()
                                                                              : State::Normal));
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    _pointerDown = true;
    EventSystem::SetSelected(&GetGameObject());
    UpdateVisual();
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Cleared without asking IsInteractable, so a widget switched off during a press does not stay
    // pressed.
    _pointerDown = false;
    UpdateVisual();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _pointerInside = true;
    UpdateVisual();
}

void Selectable::OnPointerExit(PointerEventData&) {
    _pointerInside = false;
    UpdateVisual();
}

void Selectable::OnSelect() {
    _selected = true;
    UpdateVisual();
}

void Selectable::OnDeselect() {
    _selected = false;
    UpdateVisual();
}

void Selectable::OnDisable() {
    // Forgets the pointer so that the widget does not come back pressed or highlighted; _selected
    // is left as it is.
    _pointerDown = false;
    _pointerInside = false;
    UpdateVisual();
}

void Selectable::VisitFields(FieldVisitor& v) {
    v.Enum("transition", _transition, kTransitionNames);
    v.Field("interactable", _interactable);
    v.Reference("targetGraphic", _targetGraphic);
}

}  // namespace platform
