// A debounced tap on a node, in game time (scaled seconds, so it stretches and shrinks with the
// time scale): a click counts only after a press of at most 0.25 s, and at most once every 0.5 s.
// Since the last accepted click starts at 0, a tap in the first 0.5 s of game time is ignored.
// An ignored click does not move the debounce window.
//
// One listener per node: Get finds the node's listener or adds one, then replaces its callback,
// so the last caller wins and every caller shares the debounce.
#pragma once

#include <functional>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/PointerHandlers.h"

class UIClickListener : public platform::Behaviour,
                        public platform::IPointerDownHandler,
                        public platform::IPointerClickHandler {
public:
    using Callback = std::function<void(const platform::PointerEventData&)>;

    static constexpr float kMaxPressSeconds = 0.25f;
    static constexpr float kDebounceSeconds = 0.5f;

    static UIClickListener* Get(platform::GameObject* go, Callback onClick);

    Callback onClick;

    void OnPointerDown(platform::PointerEventData& data) override;
    void OnPointerClick(platform::PointerEventData& data) override;

private:
    float lastClickTime = 0.0f;
    float pointerDownTime = 0.0f;
};
