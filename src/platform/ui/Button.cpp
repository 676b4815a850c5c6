/*
 * Asks whether the button is interactable at the moment of the click.
 */
#include "platform/ui/Button.h"

namespace platform {

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) _onClick.Invoke();
}

}  // namespace platform
