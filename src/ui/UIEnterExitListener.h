// The pointer entering and leaving a node. With a delay above 0 the enter is reported only once
// the pointer has stayed that many seconds of game time (a one-shot timer of the game clock);
// leaving reports the exit at once and cancels an enter still pending. The enter reports the
// pointer as it was when it entered.
//
// One listener per node: Get finds or adds it and replaces both callbacks and the delay.
// A listener whose node is destroyed cancels its pending enter.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/PointerHandlers.h"

class UIEnterExitListener : public platform::Behaviour,
                            public platform::IPointerEnterHandler,
                            public platform::IPointerExitHandler {
public:
    using Callback = std::function<void(const platform::PointerEventData&)>;

    static UIEnterExitListener* Get(platform::GameObject* go, Callback onEnter, Callback onExit,
                                    float delay);

    Callback onEnter;
    Callback onExit;
    // Seconds of game time before the enter is reported.
    float _delay = 0.0f;

    void OnPointerEnter(platform::PointerEventData& data) override;
    void OnPointerExit(platform::PointerEventData& data) override;

protected:
    void OnDestroy() override;

private:
    void EnterAction();
    void RemoveTimer();

    // 0 when no enter is pending.
    int64_t _showTimerId = 0;
    platform::PointerEventData _data;
};
