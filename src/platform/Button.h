// A UI button: a selectable that reports clicks. Its transition is how it shows its state
// (tinting its graphic, swapping sprites, an animation, or nothing).
#pragma once

#include "platform/Behaviour.h"

namespace platform {

class Button : public Behaviour {
public:
    enum class Transition { None, ColorTint, SpriteSwap, Animation };

    Transition GetTransition() const { return _transition; }
    void SetTransition(Transition t) { _transition = t; }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool v) { _interactable = v; }

    bool NeedsRectTransform() const override { return true; }

private:
    Transition _transition = Transition::ColorTint;
    bool _interactable = true;
};

}  // namespace platform
