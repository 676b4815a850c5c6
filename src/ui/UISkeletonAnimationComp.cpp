/*
 * Hands each call on to the SkeletonAnimationPlayer that Player() returns at that moment, keeping
 * no copy of it. When there is none, the getters return null and the other calls do nothing.
 * SetSkeletonPlayer is the one with steps of its own, and their order matters.
 */
#include "ui/UISkeletonAnimationComp.h"

platform::SkeletonAnimation* UISkeletonAnimationComp::skeleton() const {
    SkeletonAnimationPlayer* player = Player();
    return player == nullptr ? nullptr : player->Skeleton();
}

// This is the transform of the player's node, which the caller must check for null.
platform::Transform* UISkeletonAnimationComp::SkeletonTransform() const {
    SkeletonAnimationPlayer* player = Player();
    return player == nullptr ? nullptr : &player->GetTransform();
}

void UISkeletonAnimationComp::SetPosition(float x, float y) {
    if (SkeletonAnimationPlayer* player = Player()) player->SetPosition(x, y);
}

void UISkeletonAnimationComp::SetRotate(bool isRotate) {
    if (SkeletonAnimationPlayer* player = Player()) player->SetRotate(isRotate);
}

void UISkeletonAnimationComp::SetSortingLayer(int32_t layer) {
    if (SkeletonAnimationPlayer* player = Player()) player->SetSortingLayer(layer);
}

void UISkeletonAnimationComp::SetSkin(const std::string& skinName) {
    if (SkeletonAnimationPlayer* player = Player()) player->SetSkin(skinName);
}

void UISkeletonAnimationComp::SetSkin(int32_t skinName) {
    if (SkeletonAnimationPlayer* player = Player()) player->SetSkin(skinName);
}

void UISkeletonAnimationComp::ChangeShin(const std::string& slot, const std::string& attachmentName,
                                         const std::string& path) {
    if (SkeletonAnimationPlayer* player = Player()) player->ChangeShin(slot, attachmentName, path);
}

void UISkeletonAnimationComp::ChangeShin(const std::string& slot, const std::string& attachmentName,
                                         AtlasType atlasType, const std::string& spriteName) {
    if (SkeletonAnimationPlayer* player = Player()) {
        player->ChangeShin(slot, attachmentName, atlasType, spriteName);
    }
}

void UISkeletonAnimationComp::SetSkeletonPlayer(const std::string& path,
                                                const std::string& playName,
                                                const std::string& skin, bool isLoop) {
    SkeletonAnimationPlayer* player = Player();
    if (player == nullptr) return;
    // The asset comes first, since the skin set below has to be looked up in the new skeleton.
    player->SetSkeletonAsset(path, playName, isLoop);
    // The figure may still be null after the asset call; then only this step is left out, and the
    // skin and animation calls still run.
    if (platform::SkeletonAnimation* figure = player->Skeleton()) figure->SetInitialSkinName(skin);
    player->SetSkin(skin);
    // The animation was already named to SetSkeletonAsset; it is played again here, once the skin
    // is on.
    PlayAnim(playName, isLoop);
}
