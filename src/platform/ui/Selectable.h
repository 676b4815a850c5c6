// The base of widgets the player presses: button, toggle, dropdown, slider, input field.
//
// interactable off makes the widget ignore the pointer (events still stop at it). Its state
// (normal, highlighted under the pointer, pressed, selected, disabled) shows on its target
// graphic (its own graphic when none is set) by the transition: ColorTint sets the graphic's
// tint (Graphic.h) to the state's colour; None, SpriteSwap and Animation leave it (sprites and
// animations for states are not carried).
#pragma once

#include <array>
#include <string_view>

#include "platform/scene/Behaviour.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap, Animation };
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };
    static constexpr std::array<std::string_view, 4> kTransitionNames = {
        "None", "ColorTint", "SpriteSwap", "Animation"};

    Transition GetTransition() const { return _transition; }
    void SetTransition(Transition t);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool v);
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* g) { _targetGraphic = g; }
    // Active, enabled and interactable.
    bool IsInteractable() const;
    State CurrentState() const;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;

    bool NeedsRectTransform() const override { return true; }
    void VisitFields(FieldVisitor& visitor) override;
    void OnFieldsChanged() override { UpdateVisual(); }

protected:
    void OnEnable() override { UpdateVisual(); }
    void OnDisable() override;
    void UpdateVisual();

private:
    Transition _transition = Transition::ColorTint;
    bool _interactable = true;
    WeakRef<Graphic> _targetGraphic;
    bool _pointerInside = false;
    bool _pointerDown = false;
    bool _selected = false;
};

}  // namespace platform
