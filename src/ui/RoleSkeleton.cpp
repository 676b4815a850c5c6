/*
 * Dresses a figure by giving sprite paths to its named slots, with Wear as the single way to
 * change one. Item sprites are looked up by id through one shared source, and an empty path stands
 * for a bare slot. With no source or no such item, Gift returns two empty paths instead of
 * failing.
 */
#include "ui/RoleSkeleton.h"

#include "ui/UISkeletonAnimationComp.h"

namespace {

// Returns a reference so that the setter and the reset can assign through it. The pointer is not
// owned: the source must stay alive until it is replaced or cleared.
const IGiftPathSource*& Source() {
    static const IGiftPathSource* source = nullptr;
    return source;
}

void Wear(UISkeletonAnimationComp& figure, const std::string& slot, const std::string& path) {
    figure.ChangeShin(slot, slot, path);
}

}  // namespace

void RoleSkeleton::SetGiftSource(const IGiftPathSource* source) {
    Source() = source;
}

void RoleSkeleton::ResetForTests() {
    Source() = nullptr;
}

GiftPaths RoleSkeleton::Gift(int32_t id) {
    const IGiftPathSource* source = Source();
    if (source == nullptr) return {};
    return source->GetGiftPaths(id).value_or(GiftPaths{});
}

void RoleSkeleton::Stature(UISkeletonAnimationComp& figure, int32_t skinId,
                           const std::string& hair) {
    // Skin 3 gives "UI/DressUp/Body/3/Head" and so on; both hands share one sprite, as do both
    // legs.
    std::string body = "UI/DressUp/Body/" + std::to_string(skinId) + "/";
    Wear(figure, "Head", body + "Head");
    Wear(figure, "Body", body + "Body");
    Wear(figure, "L_Hand", body + "Hand");
    Wear(figure, "R_Hand", body + "Hand");
    Wear(figure, "L_Leg", body + "Leg");
    Wear(figure, "R_Leg", body + "Leg");
    Wear(figure, "Hair", hair);
}

void RoleSkeleton::ChangeHead(UISkeletonAnimationComp& figure, int32_t id,
                              const std::string& hairs) {
    if (id > 0) {
        Wear(figure, "TK_Head", Gift(id).iconPath);
        // Headgear replaces the hair, so taking it off needs the hair path again to put it back.
        Wear(figure, "Hair", "");
        return;
    }
    Wear(figure, "TK_Head", "");
    Wear(figure, "Hair", hairs);
}

void RoleSkeleton::ChangeClothing(UISkeletonAnimationComp& figure, int32_t id) {
    if (id < 1) {
        Wear(figure, "L_Shoulder", "");
        Wear(figure, "R_Shoulder", "");
        Wear(figure, "KJ_Body", "");
        return;
    }
    GiftPaths gift = Gift(id);
    Wear(figure, "KJ_Body", gift.iconPath);
    // Shoulders follow the body: without a body sprite they are emptied even when spinePath is
    // set.
    const std::string& shoulders = gift.iconPath.empty() ? std::string() : gift.spinePath;
    Wear(figure, "L_Shoulder", shoulders);
    Wear(figure, "R_Shoulder", shoulders);
}

void RoleSkeleton::ChangeWeapons(UISkeletonAnimationComp& figure, int32_t id) {
    // The slot depends on the weapon, so all four are emptied first; otherwise changing from a
    // sword to a bow would leave both showing.
    for (const char* slot : {"R_Sword", "R_Bow", "R_Ward", "R_Axe"}) Wear(figure, slot, "");
    if (id <= 0) return;
    GiftPaths gift = Gift(id);
    Wear(figure, gift.spinePath, gift.iconPath);
}

void RoleSkeleton::ChangeBack(UISkeletonAnimationComp& figure, int32_t id) {
    Wear(figure, "Back_Body", id > 0 ? Gift(id).iconPath : std::string());
}
