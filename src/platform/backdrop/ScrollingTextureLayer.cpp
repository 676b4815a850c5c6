/*
 * Scrolls by rewriting the origin of the raw image's uv rectangle each frame. The offset lives in
 * the image itself, so each step builds on what the rectangle holds, including a change made
 * elsewhere.
 */
#include "platform/backdrop/ScrollingTextureLayer.h"

#include <cmath>

#include "platform/backdrop/WorldSpeedController.h"
#include "platform/base/Log.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/RawImage.h"

namespace platform {
namespace {

// Into [0, 1); the float a hair below 1 that floor leaves can round up to 1 itself, which is
// the same place in the repeat.
float Wrap(float u) {
    // An infinite or NaN offset would turn into NaN below and, as each frame adds to the last,
    // never recover; it restarts at 0.
    if (!std::isfinite(u))
        return 0.0f;
    // Floor rounds down, so negative offsets wrap upwards: -0.25 gives 0.75, as 1.25 gives 0.25.
    float f = u - std::floor(u);
    return f >= 1.0f ? 0.0f : f;
}

}  // namespace

void ScrollingTextureLayer::OnEnable() {
    _image = WeakRef<RawImage>(GetGameObject().GetComponent<RawImage>());
    if (!_image) {
        Log::Warning("texture layer \"" + GetGameObject().Name() +
                     "\" has no raw image on its node and stands still");
    }
    _world.Reset();
}

void ScrollingTextureLayer::LateUpdate() {
    WorldSpeedController* world = _world.Get(GetGameObject(), "texture layer");
    RawImage* image = _image.Get();
    if (world == nullptr || image == nullptr)
        return;
    const float step = _speed * world->Speed() * Time::DeltaTime();
    if (step == 0.0f)
        return;
    Rect uv = image->UvRect();
    uv.x = Wrap(uv.x + _direction.x * step);
    uv.y = Wrap(uv.y + _direction.y * step);
    image->SetUvRect(uv);
}

void ScrollingTextureLayer::VisitFields(FieldVisitor& v) {
    v.Field("speed", _speed);
    v.Field("direction", _direction);
}

}  // namespace platform
