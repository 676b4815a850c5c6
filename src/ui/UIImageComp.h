// The wrapper of a node's image: sprites by icon path or from a built-in atlas, colours, fills,
// the node's placement and the image's tweens.
//
// - SetSprite(path) remembers the path, loads the sprite from the asset packages with the path
//   used exactly as given, and shows it; SetAtlasSprite takes it from the named atlas's cache.
//   A missing sprite logs "找不到资源" and the old sprite stays. With isNativeSize the node then
//   takes the native size of whatever sprite the image shows, also after a miss.
// - SetColor(true) is white, SetColor(false) grey (0.5, 0.5, 0.5, 1).
// - The tweens with a start value jump there first.
// Without an image on the node every operation logs a warning and does nothing.
#pragma once

#include <memory>
#include <string>

#include "core/AtlasType.h"
#include "platform/assets/Sprite.h"
#include "platform/base/Color.h"
#include "platform/base/Vector2.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "ui/UIEngineComp.h"

class UIImageComp : public UIEngineComp<platform::Image> {
public:
    // The icon path given last to SetSprite.
    std::string path;

    platform::Color color() const;
    void SetColor(platform::Color value);
    void SetColor(bool isShowWhite);
    bool raycastTarget() const;
    void SetRaycastTarget(bool value);

    void SetSprite(const std::string& spritePath, bool isNativeSize = false);
    void SetAtlasSprite(AtlasType atlas, const std::string& spriteName, bool isNativeSize = false);
    // The node's pivot from the sprite's pivot (in pixels) over the node's size; nothing
    // without a sprite.
    void SetPivot();
    void SetImageType(platform::Image::Type type);
    void SetNativeSize();
    void SetFillAmount(float value);
    // curNum / num; 0 for a maximum of 0.
    void SetFillAmount(float curNum, float num);
    platform::Tween FillAmountTween(float start, float end, float time);
    // The node's local position becomes (x, y, 0).
    void SetPosition(platform::Vector2 position);
    void SetPosition(float x, float y);
    void SetSizeData(float x, float y);
    void SetSizeData(platform::Vector2 size);
    platform::Tween TweenColor(platform::Color start, platform::Color end, float duration);
    platform::Tween TweenColor(platform::Color endValue, float duration);

private:
    void ApplySprite(std::shared_ptr<const platform::Sprite> sprite, bool isNativeSize);
};
