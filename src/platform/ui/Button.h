// A UI button: a selectable that reports clicks (EventSystem.h: press and release on it, no
// drag between) to its onClick listeners while it is interactable. Its transition is how it
// shows its state (Selectable.h).
#pragma once

#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace platform {

class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<>& OnClick() { return _onClick; }

    void OnPointerClick(PointerEventData& data) override;

private:
    UIEvent<> _onClick;
};

}  // namespace platform
