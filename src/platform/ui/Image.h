// A UI image: a graphic that shows a sprite, simple, sliced, tiled or filled.
//
// - Simple: the sprite stretched over the rectangle (or fitted inside it with preserveAspect).
// - Sliced: nine-slice by the sprite's border; the centre is left out without fillCenter.
// - Tiled: the sprite repeated at its native size.
// - Filled: the part fillAmount (0 to 1) of the sprite shown, by fillMethod from fillOrigin.
// Without a sprite the rectangle is drawn in the colour alone.
//
// Its preferred size for layouts is the sprite's native size (one sprite pixel per unit).
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "platform/assets/Sprite.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ILayoutElement.h"

namespace platform {

class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    // Origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; radial fills 0 bottom,
    // 1 right, 2 top, 3 left (Radial90: the corners bottom-left, top-left, top-right,
    // bottom-right).
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    static constexpr std::array<std::string_view, 4> kTypeNames = {"Simple", "Sliced", "Tiled",
                                                                   "Filled"};
    static constexpr std::array<std::string_view, 5> kFillMethodNames = {
        "Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"};

    const std::shared_ptr<const Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { SetSized(_sprite, std::move(sprite)); }
    Type GetType() const { return _type; }
    void SetType(Type t) { SetDrawn(_type, t); }
    // For Filled images: the shown part, 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float v);
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod m) { SetDrawn(_fillMethod, m); }
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { SetDrawn(_fillOrigin, origin); }
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool v) { SetDrawn(_fillClockwise, v); }
    bool FillCenter() const { return _fillCenter; }
    void SetFillCenter(bool v) { SetDrawn(_fillCenter, v); }
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool v) { SetDrawn(_preserveAspect, v); }
    bool HasBorder() const { return _sprite && !_sprite->Border().IsZero(); }

    // The node takes the sprite's native size, its anchors collapsed to anchorMin; nothing
    // without a sprite.
    void SetNativeSize();

    float PreferredWidth() const override { return _sprite ? _sprite->Size().x : 0.0f; }
    float PreferredHeight() const override { return _sprite ? _sprite->Size().y : 0.0f; }
    ILayoutElement* AsLayoutElement() override { return this; }

    void VisitFields(FieldVisitor& visitor) override;

private:
    std::shared_ptr<const Sprite> _sprite;
    Type _type = Type::Simple;
    float _fillAmount = 1.0f;
    FillMethod _fillMethod = FillMethod::Radial360;
    int32_t _fillOrigin = 0;
    bool _fillClockwise = true;
    bool _fillCenter = true;
    bool _preserveAspect = false;
};

}  // namespace platform
