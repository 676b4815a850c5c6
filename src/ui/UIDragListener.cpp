/*
 * Forwards a node's drag and drop events to four callbacks held by one listener on that node.
 */
#include "ui/UIDragListener.h"

#include <utility>

#include "core/UIHelper.h"
#include "platform/base/Log.h"

void UIDragListener::Get(platform::GameObject* go, Callback onStartDrag, Callback onDrag,
                         Callback onEndDrag, Callback onDrop) {
    if (go == nullptr) {
        platform::Log::Error("UIDragListener.Get: no node");
        return;
    }
    UIDragListener* listener = UIHelper::CheckComp<UIDragListener>(go);
    // All four are assigned without a test, so passing null clears a callback set by an earlier
    // caller.
    listener->onStartDrag = std::move(onStartDrag);
    listener->onDrag = std::move(onDrag);
    listener->onEndDrag = std::move(onEndDrag);
    listener->onDrop = std::move(onDrop);
}

void UIDragListener::OnBeginDrag(platform::PointerEventData& data) {
    if (onStartDrag) onStartDrag(data);
}

void UIDragListener::OnDrag(platform::PointerEventData& data) {
    if (onDrag) onDrag(data);
}

void UIDragListener::OnEndDrag(platform::PointerEventData& data) {
    if (onEndDrag) onEndDrag(data);
}

// Concerns something released over this node, whereas the other three handlers follow a drag of
// the node itself.
void UIDragListener::OnDrop(platform::PointerEventData& data) {
    if (onDrop) onDrop(data);
}
