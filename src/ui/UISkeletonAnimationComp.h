// The screen component of a world skeleton figure: a SkeletonAnimationPlayer on its node (added
// when the node has none), with the shared completion counting and click animation
// (UISkeletonCompBase.h), placement, sorting and dress-up passed to the player.
//
// SetSkeletonPlayer(path, playName, skin, isLoop) always goes to the player: it loads the asset
// at path playing playName (nothing when that path is loaded already), makes skin the world
// figure's starting skin, sets the skin, then plays playName.
#pragma once

#include <cstdint>
#include <string>

#include "core/AtlasType.h"
#include "platform/base/Vector2.h"
#include "platform/scene/Transform.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "ui/SkeletonAnimationPlayer.h"
#include "ui/UISkeletonCompBase.h"

class UISkeletonAnimationComp : public UISkeletonCompBase<SkeletonAnimationPlayer> {
public:
    platform::SkeletonAnimation* skeleton() const;
    // The player's node.
    platform::Transform* SkeletonTransform() const;
    // The player itself, for what the figure's dressing reads back.
    SkeletonAnimationPlayer* GetPlayer() const { return Player(); }

    void SetPosition(float x, float y);
    void SetPosition(platform::Vector2 position) { SetPosition(position.x, position.y); }
    void SetRotate(bool isRotate);
    void SetSortingLayer(int32_t layer);
    void SetSkin(const std::string& skinName);
    void SetSkin(int32_t skinName);
    void ChangeShin(const std::string& slot, const std::string& attachmentName,
                    const std::string& path);
    void ChangeShin(const std::string& slot, const std::string& attachmentName, AtlasType atlasType,
                    const std::string& spriteName);

    void SetSkeletonPlayer(const std::string& path, const std::string& playName,
                           const std::string& skin, bool isLoop);
};
