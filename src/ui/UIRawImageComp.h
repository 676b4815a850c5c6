// The wrapper of a node's raw image: textures by resource path from the asset packages, colours
// and the node's size and placement.
//
// SetTexture(path): a path without the "UI/" folder gets "UI/Skill/" in front. A path equal, as
// given, to the texture shown (assetPath) or to the one being loaded is skipped, so a bare name
// loads again every time while a full path that is already shown does not. The raw image is
// hidden while it loads and shown afterwards, with whatever the load gave; a failed load leaves
// no texture and no assetPath, so the next call for that path tries again.
// Without a raw image on the node every operation logs a warning and does nothing.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/assets/Texture.h"
#include "platform/base/Color.h"
#include "platform/base/Rect.h"
#include "platform/base/Vector2.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RawImage.h"
#include "ui/UIEngineComp.h"

class UIRawImageComp : public UIEngineComp<platform::RawImage> {
public:
    // The full path of the texture shown; none until one was set by path.
    std::optional<std::string> assetPath;

    bool raycastTarget() const;
    void SetRaycastTarget(bool value);
    platform::Color color() const;
    void SetColor(platform::Color value);
    platform::Rect uvRect() const;
    void SetUvRect(platform::Rect value);
    // Whether the raw image is drawn.
    bool enable() const;
    void SetEnable(bool value);

    void SetTexture(const std::string& path, bool isNativeSize = false);
    // The texture as given; the remembered paths stay as they are.
    void SetTexture(std::shared_ptr<const platform::Texture> texture);
    void SetNativeSize();
    void SetTextureColor(platform::Color value);
    void SetColor(bool isShowWhite);
    void SetRectSize(float x, float y);
    void SetRectSize(platform::Vector2 size);
    // A width-and-height pair of the line-per-record records (key as width, value as height).
    template <typename Pair>
        requires requires(const Pair& p) {
            p.key;
            p.value;
        }
    void SetRectSize(const Pair& size) {
        SetRectSize(static_cast<float>(size.key), static_cast<float>(size.value));
    }
    // The node's local position becomes (x, y, 0).
    void SetRectLocalPos(float x, float y);
    platform::Tween TweenColor(platform::Color startColor, platform::Color endColor,
                               float duration);

    // "UI/Common/Icon/" + key.
    void SetCurrencyIcon(const std::string& key, bool isNativeSize = false);
    // "UI/Soldier_Icon/<id>".
    void SetPinballIcon(int id, bool isNativeSize = false);
    // "UI/Skill/<skillId>".
    void SetSkillIcon(int skillId);
    // "UI/DressUp/" + the equipment record's path.
    template <typename Equip>
        requires requires(const Equip& e) { e.path; }
    void SetEquip(const Equip& cfg) {
        SetTexture("UI/DressUp/" + cfg.path, false);
    }

private:
    std::optional<std::string> _loadingAssetPath;
};
