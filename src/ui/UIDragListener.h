// The drag phases of a node and the drops on it, each reported to its own callback (a null one is
// skipped). One listener per node: Get finds or adds it and replaces all four callbacks.
#pragma once

#include <functional>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/PointerHandlers.h"

class UIDragListener : public platform::Behaviour,
                       public platform::IBeginDragHandler,
                       public platform::IDragHandler,
                       public platform::IEndDragHandler,
                       public platform::IDropHandler {
public:
    using Callback = std::function<void(const platform::PointerEventData&)>;

    static void Get(platform::GameObject* go, Callback onStartDrag, Callback onDrag,
                    Callback onEndDrag, Callback onDrop);

    Callback onStartDrag;
    Callback onDrag;
    Callback onEndDrag;
    Callback onDrop;

    void OnBeginDrag(platform::PointerEventData& data) override;
    void OnDrag(platform::PointerEventData& data) override;
    void OnEndDrag(platform::PointerEventData& data) override;
    void OnDrop(platform::PointerEventData& data) override;
};
