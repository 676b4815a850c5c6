// A sprite in the world: drawn at its native size (one sprite pixel per world unit, times the
// node's scale) with its pivot on the node's position, optionally mirrored. Without a sprite
// nothing is drawn.
#pragma once

#include <memory>

#include "platform/assets/Sprite.h"
#include "platform/scene/Renderer.h"

namespace platform {

class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<const Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { _sprite = std::move(sprite); }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool v) { _flipX = v; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool v) { _flipY = v; }

    // Zero size without a sprite.
    Rect LocalRect() const override;
    void VisitFields(FieldVisitor& visitor) override;

private:
    std::shared_ptr<const Sprite> _sprite;
    bool _flipX = false;
    bool _flipY = false;
};

}  // namespace platform
