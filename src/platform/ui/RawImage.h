// A UI raw image: a graphic that shows a part of a texture (uvRect, in texture coordinates
// 0 to 1, origin lower-left) stretched over its rectangle. Without a texture the rectangle is
// drawn in the colour alone.
#pragma once

#include <memory>

#include "platform/assets/Texture.h"
#include "platform/base/Rect.h"
#include "platform/ui/Graphic.h"

namespace platform {

class RawImage : public Graphic {
public:
    const std::shared_ptr<const Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<const Texture> texture) {
        SetDrawn(_texture, std::move(texture));
    }
    Rect UvRect() const { return _uvRect; }
    void SetUvRect(Rect r) { SetDrawn(_uvRect, r); }

    // The node takes the size of the shown part of the texture, its anchors collapsed to
    // anchorMin; nothing without a texture.
    void SetNativeSize();

    void VisitFields(FieldVisitor& visitor) override;

private:
    std::shared_ptr<const Texture> _texture;
    Rect _uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace platform
