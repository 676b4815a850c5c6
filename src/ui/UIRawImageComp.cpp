/*
 * Passes reads and writes on to the node's raw image. Getters look at _engineComp directly and
 * fall back to a default, while setters go through Require and stop when it returns null. The icon
 * setters only build a full path and hand it to SetTexture, which loads synchronously and keeps
 * assetPath in step with the result.
 */
#include "ui/UIRawImageComp.h"

#include <utility>

#include "core/AssetSystem.h"
#include "core/Global.h"
#include "platform/base/Log.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Tweens.h"

using platform::Color;
using platform::RawImage;
using platform::Vector2;

namespace {

constexpr const char* kDefaultFolder = "UI/Skill/";

}  // namespace

bool UIRawImageComp::raycastTarget() const {
    const RawImage* image = _engineComp.Get();
    return image != nullptr && image->RaycastTarget();
}

void UIRawImageComp::SetRaycastTarget(bool value) {
    if (RawImage* image = Require("raycastTarget")) image->SetRaycastTarget(value);
}

Color UIRawImageComp::color() const {
    const RawImage* image = _engineComp.Get();
    return image == nullptr ? Color::White() : image->GetColor();
}

void UIRawImageComp::SetColor(Color value) {
    if (RawImage* image = Require("color")) image->SetColor(value);
}

platform::Rect UIRawImageComp::uvRect() const {
    const RawImage* image = _engineComp.Get();
    return image == nullptr ? platform::Rect{0.0f, 0.0f, 1.0f, 1.0f} : image->UvRect();
}

void UIRawImageComp::SetUvRect(platform::Rect value) {
    if (RawImage* image = Require("uvRect")) image->SetUvRect(value);
}

bool UIRawImageComp::enable() const {
    const RawImage* image = _engineComp.Get();
    return image != nullptr && image->Enabled();
}

void UIRawImageComp::SetEnable(bool value) {
    if (RawImage* image = Require("enable")) image->SetEnabled(value);
}

void UIRawImageComp::SetTexture(const std::string& path, bool isNativeSize) {
    // The comparison uses the path before any folder is added. After "7" has loaded, assetPath is
    // "UI/Skill/7", so "7" loads again but "UI/Skill/7" returns here. This return also passes over
    // the native-size step; call SetNativeSize to resize a texture that is already shown.
    if (path == assetPath || path == _loadingAssetPath) return;
    RawImage* image = Require("SetTexture");
    if (image == nullptr) return;
    // Searching backwards from position 0 can match only at the very start, so "UI/" further
    // inside a path does not count as the folder.
    std::string fullPath = path.rfind("UI/", 0) == 0 ? path : kDefaultFolder + path;
    _loadingAssetPath = fullPath;
    image->SetEnabled(false);

    std::shared_ptr<const platform::Texture> texture;
    if (Global::AssetSys != nullptr) {
        texture = Global::AssetSys->LoadAssetSync<platform::Texture>(fullPath);
    } else {
        platform::Log::Warning("UIRawImageComp.SetTexture: no asset system for " + fullPath);
    }
    // Cleared whatever the outcome, since a path left here would make the next request for it
    // return early.
    _loadingAssetPath.reset();
    if (texture) {
        // Moved in this branch only; the other one still prints the path.
        assetPath = std::move(fullPath);
    } else {
        platform::Log::Warning("UIRawImageComp.SetTexture: no texture at " + fullPath);
        assetPath.reset();
    }
    image->SetEnabled(true);
    // After a failed load this passes null, which takes the previous texture off the image.
    image->SetTexture(std::move(texture));
    // Follows the assignment because the native size is that of the texture the image holds.
    if (isNativeSize) image->SetNativeSize();
}

void UIRawImageComp::SetTexture(std::shared_ptr<const platform::Texture> texture) {
    if (RawImage* image = Require("SetTexture")) image->SetTexture(std::move(texture));
}

void UIRawImageComp::SetNativeSize() {
    if (RawImage* image = Require("SetNativeSize")) image->SetNativeSize();
}

void UIRawImageComp::SetTextureColor(Color value) { SetColor(value); }

void UIRawImageComp::SetColor(bool isShowWhite) {
    SetColor(isShowWhite ? Color::White() : Color::Grey());
}

void UIRawImageComp::SetRectSize(float x, float y) { SetRectSize(Vector2(x, y)); }

void UIRawImageComp::SetRectSize(Vector2 size) {
    if (RawImage* image = Require("SetRectSize")) image->GetRectTransform().SetSizeDelta(size);
}

void UIRawImageComp::SetRectLocalPos(float x, float y) {
    if (RawImage* image = Require("SetRectLocalPos")) {
        image->GetTransform().SetLocalPosition({x, y, 0.0f});
    }
}

platform::Tween UIRawImageComp::TweenColor(Color startColor, Color endColor, float duration) {
    RawImage* image = Require("TweenColor");
    if (image == nullptr) return {};
    // Applied at once, so the tween runs from startColor whatever colour the image had. Without an
    // image the caller gets a default-constructed Tween.
    image->SetColor(startColor);
    return platform::Tweens::ColorTo(*image, endColor, duration);
}

void UIRawImageComp::SetCurrencyIcon(const std::string& key, bool isNativeSize) {
    SetTexture("UI/Common/Icon/" + key, isNativeSize);
}

void UIRawImageComp::SetPinballIcon(int id, bool isNativeSize) {
    SetTexture("UI/Soldier_Icon/" + std::to_string(id), isNativeSize);
}

void UIRawImageComp::SetSkillIcon(int skillId) {
    // Giving the folder here, not the bare id, lets a repeated call for the icon already shown
    // match assetPath and skip the load.
    SetTexture("UI/Skill/" + std::to_string(skillId), false);
}
