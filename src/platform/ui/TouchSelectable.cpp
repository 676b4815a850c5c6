/*
 * Lets one piece at a time follow the pointer. A static weak reference, shared by all instances,
 * names the selected piece: a press sets it and records the grab offset, drags move the node only
 * while it names this piece, and release or disabling clears it.
 */
#include "platform/ui/TouchSelectable.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransformUtility.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerEventData.h"

namespace platform {
namespace {

WeakRef<TouchSelectable>& Selected() {
    static WeakRef<TouchSelectable> selected;
    return selected;
}

}  // namespace

TouchSelectable* TouchSelectable::Current() { return Selected().Get(); }

bool TouchSelectable::IsSelected() const { return Selected().Get() == this; }

bool TouchSelectable::PointerToWorld(Vector2 screen, Vector3& world) const {
    const GameObject& node = GetGameObject();
    const Canvas* canvas = Canvas::Of(node);
    const Camera* camera = canvas != nullptr ? canvas->EventCamera() : nullptr;
    // The plane the node moves in: its parent's rectangle, or its own when it has no parent.
    const RectTransform* plane = node.GetRectTransform();
    // A parent without a rectangle leaves the node's own as the plane; with neither, screen
    // coordinates serve directly as world coordinates.
    if (const GameObject* parent = node.Parent()) {
        if (parent->GetRectTransform() != nullptr) plane = parent->GetRectTransform();
    }
    if (plane == nullptr) {
        world = {screen.x, screen.y, GetTransform().Position().z};
        return true;
    }
    return RectTransformUtility::ScreenPointToWorldPointInRectangle(*plane, screen, camera, world);
}

void TouchSelectable::OnPointerDown(PointerEventData& data) {
    if (TouchSelectable* other = Current(); other != nullptr && other != this) {
        // Cleared first, so the other piece's handler already sees nothing selected.
        Selected() = nullptr;
        other->OnDeselected(data);
    }
    if (IsSelected()) return;
    Vector3 pointer;
    // Keeps the piece from jumping to the pointer: a piece at x 100 pressed at 90 stores 10, and a
    // drag to 150 puts it at 160.
    _grabOffset = PointerToWorld(data.position, pointer) ? GetTransform().Position() - pointer
                                                         : Vector3::Zero();
    Selected() = WeakRef<TouchSelectable>(this);
    OnSelected(data);
}

void TouchSelectable::OnDrag(PointerEventData& data) {
    if (!IsSelected()) return;
    Vector3 pointer;
    if (!PointerToWorld(data.position, pointer)) return;
    Vector3 target = pointer + _grabOffset;
    // The drag moves x and y only; depth stays as it was.
    target.z = GetTransform().Position().z;
    GetTransform().SetPosition(target);
}

void TouchSelectable::OnPointerUp(PointerEventData& data) {
    if (!IsSelected()) return;
    Selected() = nullptr;
    OnDeselected(data);
}

void TouchSelectable::OnDisable() {
    if (IsSelected()) Selected() = nullptr;
}

}  // namespace platform
