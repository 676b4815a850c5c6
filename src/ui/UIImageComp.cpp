/*
 * Drives a node's image through the weakly held engine component. Both sprite setters find their
 * sprite in their own way and meet in ApplySprite, which decides what a miss changes. The other
 * setters forward to the image or its transform, and the tween methods return a handle to a
 * running animation, or an empty one when there is no image.
 */
#include "ui/UIImageComp.h"

#include <utility>

#include "core/AssetSystem.h"
#include "core/AssetsManager.h"
#include "core/Global.h"
#include "platform/base/Log.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Tweens.h"

using platform::Color;
using platform::Image;
using platform::Tween;
using platform::Vector2;

Color UIImageComp::color() const {
    const Image* image = _engineComp.Get();
    // Reads use the held reference directly and stay silent without an image, giving white here;
    // writes go through Require, which logs.
    return image == nullptr ? Color::White() : image->GetColor();
}

void UIImageComp::SetColor(Color value) {
    if (Image* image = Require("SetColor")) image->SetColor(value);
}

void UIImageComp::SetColor(bool isShowWhite) {
    SetColor(isShowWhite ? Color::White() : Color::Grey());
}

bool UIImageComp::raycastTarget() const {
    const Image* image = _engineComp.Get();
    return image != nullptr && image->RaycastTarget();
}

void UIImageComp::SetRaycastTarget(bool value) {
    if (Image* image = Require("raycastTarget")) image->SetRaycastTarget(value);
}

void UIImageComp::SetSprite(const std::string& spritePath, bool isNativeSize) {
    // Stored before the load and before the image is looked up, so it names the last request even
    // if nothing was shown. SetAtlasSprite leaves it as it was.
    path = spritePath;
    std::shared_ptr<const platform::Sprite> sprite;
    if (Global::AssetSys != nullptr) {
        sprite = Global::AssetSys->LoadIconSprite(spritePath, "");
    } else {
        platform::Log::Warning("UIImageComp.SetSprite: no asset system for " + spritePath);
    }
    // Without an asset system the sprite is null here, so on a node with an image the warning
    // above is followed by the error in ApplySprite.
    ApplySprite(std::move(sprite), isNativeSize);
}

void UIImageComp::SetAtlasSprite(AtlasType atlas, const std::string& spriteName,
                                 bool isNativeSize) {
    ApplySprite(AssetsManager::GetSprite(AtlasTypeName(atlas), spriteName), isNativeSize);
}

void UIImageComp::ApplySprite(std::shared_ptr<const platform::Sprite> sprite, bool isNativeSize) {
    // Atlas sprites come through here too, so a missing image is logged under SetSprite for both
    // setters.
    Image* image = Require("SetSprite");
    if (image == nullptr) return;
    if (sprite) {
        image->SetSprite(std::move(sprite));
    } else {
        platform::Log::Error("找不到资源");
    }
    if (isNativeSize) image->SetNativeSize();
}

void UIImageComp::SetPivot() {
    Image* image = Require("SetPivot");
    if (image == nullptr || !image->GetSprite()) return;
    platform::RectTransform& rect = image->GetRectTransform();
    const Vector2 pivot = image->GetSprite()->Pivot();
    const Vector2 size = rect.SizeDelta();
    // Turns pixels into a fraction of the node: a sprite pivot of (32, 16) on a size of (64, 64)
    // gives (0.5, 0.25).
    rect.SetPivot({pivot.x / size.x, pivot.y / size.y});
}

void UIImageComp::SetImageType(Image::Type type) {
    if (Image* image = Require("SetImageType")) image->SetType(type);
}

void UIImageComp::SetNativeSize() {
    if (Image* image = Require("SetNativeSize")) image->SetNativeSize();
}

void UIImageComp::SetFillAmount(float value) {
    if (Image* image = Require("SetFillAmount")) image->SetFillAmount(value);
}

void UIImageComp::SetFillAmount(float curNum, float num) {
    // 3 of 4 fills 0.75. Only a maximum of exactly 0 is special, and the ratio is not clamped
    // here: 5 of 4 passes on 1.25.
    SetFillAmount(num == 0.0f ? 0.0f : curNum / num);
}

Tween UIImageComp::FillAmountTween(float start, float end, float time) {
    Image* image = Require("FillAmountTween");
    if (image == nullptr) return {};
    // The start has to be set here because the tween is given only its end value.
    image->SetFillAmount(start);
    return platform::Tweens::FillAmountTo(*image, end, time);
}

void UIImageComp::SetPosition(Vector2 position) { SetPosition(position.x, position.y); }

void UIImageComp::SetPosition(float x, float y) {
    if (Image* image = Require("SetPosition")) image->GetTransform().SetLocalPosition({x, y, 0.0f});
}

void UIImageComp::SetSizeData(float x, float y) { SetSizeData(Vector2(x, y)); }

void UIImageComp::SetSizeData(Vector2 size) {
    if (Image* image = Require("SetSizeData")) image->GetRectTransform().SetSizeDelta(size);
}

Tween UIImageComp::TweenColor(Color start, Color end, float duration) {
    Image* image = Require("TweenColor");
    if (image == nullptr) return {};
    image->SetColor(start);
    return platform::Tweens::ColorTo(*image, end, duration);
}

Tween UIImageComp::TweenColor(Color endValue, float duration) {
    Image* image = Require("TweenColor");
    if (image == nullptr) return {};
    // No start colour is set, so the tween sets out from the colour the image already has.
    return platform::Tweens::ColorTo(*image, endValue, duration);
}
