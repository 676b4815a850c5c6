#include "platform/backdrop/ScrollingImageLayer.h"

#include <cmath>

#include "platform/backdrop/WorldSpeedController.h"
#include "platform/base/Log.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Time.h"

namespace platform {
namespace {

// The tile's offset along one axis, kept within one length on the side it moves to; the copy's
// offset is one length behind. An axis it does not move along, or a tile without length, is not
// tiled: the copy then lies on the tile.
struct AxisPlace {
    float tile;
    float copy;
};

AxisPlace WrapAxis(float offset, float direction, float length) {
    if (direction == 0.0f || !(length > 0.0f))
        return {offset, offset};
    float o = std::fmod(offset, length);
    if (direction < 0.0f) {
        if (o > 0.0f)
            o -= length;
        return {o, o + length};
    }
    if (o < 0.0f)
        o += length;
    return {o, o - length};
}

}  // namespace

void ScrollingImageLayer::OnEnable() {
    _world.Reset();
}

void ScrollingImageLayer::Start() {
    GameObject& self = GetGameObject();
    GameObject* tile = self.ChildCount() > 0 ? self.GetChild(0) : nullptr;
    if (tile == nullptr || tile->GetRectTransform() == nullptr) {
        Log::Warning("image layer \"" + self.Name() +
                     "\" needs a first child with a layout rectangle to tile; it stands still");
        return;
    }
    GameObject* copy =
        self.ChildCount() > 1 ? self.GetChild(1) : GameObject::Instantiate(*tile, &self);
    if (copy == nullptr || copy->GetRectTransform() == nullptr) {
        Log::Warning("image layer \"" + self.Name() +
                     "\" could not copy its tile; it stands still");
        return;
    }
    _tile = WeakRef<GameObject>(tile);
    _copy = WeakRef<GameObject>(copy);
    _start = tile->GetRectTransform()->AnchoredPosition();
    _offset = Vector2::Zero();
    Place();
}

void ScrollingImageLayer::LateUpdate() {
    WorldSpeedController* world = _world.Get(GetGameObject(), "image layer");
    if (world == nullptr || !_tile || !_copy)
        return;
    const float step = _speed * world->Speed() * Time::DeltaTime();
    if (step == 0.0f)
        return;
    _offset += _direction * step;
    Place();
}

void ScrollingImageLayer::Place() {
    RectTransform& tile = *_tile->GetRectTransform();
    RectTransform& copy = *_copy->GetRectTransform();
    const Vector2 size = tile.GetRect().Size();
    const Vector3 scale = tile.LocalScale();
    const AxisPlace x = WrapAxis(_offset.x, _direction.x, std::abs(size.x * scale.x));
    const AxisPlace y = WrapAxis(_offset.y, _direction.y, std::abs(size.y * scale.y));
    // Keeping the offset wrapped keeps it small, so a long walk loses no precision.
    _offset = {x.tile, y.tile};
    tile.SetAnchoredPosition(_start + Vector2{x.tile, y.tile});
    copy.SetAnchoredPosition(_start + Vector2{x.copy, y.copy});
}

void ScrollingImageLayer::VisitFields(FieldVisitor& v) {
    v.Field("speed", _speed);
    v.Field("direction", _direction);
}

}  // namespace platform
