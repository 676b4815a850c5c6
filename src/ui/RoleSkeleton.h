// Dresses a hero's world skeleton figure (a UISkeletonAnimationComp) from item records: every
// replacement is ChangeShin(slot, slot, path) on the figure, the attachment named like its slot,
// and an empty path gives the slot back its template look.
//
// - Stature(figure, skinId, hair): "Head", "Body", "L_Hand", "R_Hand", "L_Leg", "R_Leg" from
//   "UI/DressUp/Body/{skinId}/" + "Head", "Body", "Hand" (both hands), "Leg" (both legs), in that
//   order; then "Hair" from hair.
// - ChangeHead(figure, id, hairs): id > 0: "TK_Head" from the item's iconPath, "Hair" emptied;
//   otherwise "TK_Head" emptied, "Hair" from hairs.
// - ChangeClothing(figure, id): id < 1: "L_Shoulder", "R_Shoulder", "KJ_Body" emptied; otherwise
//   "KJ_Body" from iconPath, then both shoulders from spinePath (emptied when iconPath is empty).
// - ChangeWeapons(figure, id): "R_Sword", "R_Bow", "R_Ward", "R_Axe" emptied; then for id > 0
//   the slot the item's spinePath names, from its iconPath.
// - ChangeBack(figure, id): "Back_Body" from iconPath for id > 0, else emptied.
// Item records come from the installed source (SetGiftSource); without a source, or for an id
// it does not know, the item's paths read empty.
#pragma once

#include <cstdint>
#include <string>

#include "ui/GiftPaths.h"

class UISkeletonAnimationComp;

class RoleSkeleton {
public:
    static void SetGiftSource(const IGiftPathSource* source);

    static void Stature(UISkeletonAnimationComp& figure, int32_t skinId, const std::string& hair);
    static void ChangeHead(UISkeletonAnimationComp& figure, int32_t id, const std::string& hairs);
    static void ChangeClothing(UISkeletonAnimationComp& figure, int32_t id);
    static void ChangeWeapons(UISkeletonAnimationComp& figure, int32_t id);
    static void ChangeBack(UISkeletonAnimationComp& figure, int32_t id);

    static void ResetForTests();

private:
    static GiftPaths Gift(int32_t id);
};
