// A press held on a node for a time, in game time: once the press has lasted `time` seconds,
// onLongPress(true) runs, and at the release onLongPress(false) follows. In mode 1 the true comes
// once per press; in any other mode it comes on every frame from the hold time until the
// release. A press released before the hold time reports nothing. The hold is checked once per
// frame while the node is active, so a hold time of 0 reports at the first frame after the press.
//
// One listener per node: Get finds or adds it and replaces its callback and settings.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/PointerHandlers.h"

class UILongPressListener : public platform::Behaviour,
                            public platform::IPointerDownHandler,
                            public platform::IPointerUpHandler {
public:
    using Callback = std::function<void(bool pressed)>;

    static UILongPressListener* Get(platform::GameObject* go, Callback onLongPress, float time,
                                    int32_t mode);

    Callback onLongPress;
    // Seconds to hold.
    float time = 0.0f;

    void OnPointerDown(platform::PointerEventData& data) override;
    void OnPointerUp(platform::PointerEventData& data) override;

protected:
    void Update() override;

private:
    // Game time of the press being timed; 0 when none is.
    float _downTime = 0.0f;
    int32_t mode = 1;
    bool isCalled = false;
};
