// The press and the release of a node, each reported to its own callback (a null one is
// skipped). One listener per node: Get finds or adds it and replaces both callbacks; note the
// argument order, release first.
#pragma once

#include <functional>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/PointerHandlers.h"

class UIUpDownListener : public platform::Behaviour,
                         public platform::IPointerUpHandler,
                         public platform::IPointerDownHandler {
public:
    using Callback = std::function<void()>;

    static UIUpDownListener* Get(platform::GameObject* go, Callback onUp, Callback onDown);

    Callback onUp;
    Callback onDown;

    void OnPointerDown(platform::PointerEventData& data) override;
    void OnPointerUp(platform::PointerEventData& data) override;
};
