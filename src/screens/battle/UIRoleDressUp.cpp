/*
 * Dresses a layered figure by swapping the sprites of fixed image nodes under "Role_Set". Stature
 * lays down the bare body and hair, and the Change methods then look an id up in the config tables
 * and put the art on the matching slot. These go through WearEquip and ClearEquip, which skip a
 * slot whose image is null. Stature puts the hair on regardless of any helmet, so ChangeHead has
 * to follow it when one is worn. The remaining methods turn, move and animate the figure as a
 * whole.
 */
#include "screens/battle/UIRoleDressUp.h"

#include "config/CfgEquip.h"
#include "config/CfgGift.h"
#include "config/ConfigManager.h"
#include "platform/base/Log.h"
#include "platform/base/Quaternion.h"
#include "platform/base/Vector3.h"
#include "platform/scene/GameObject.h"
#include "ui/UIImageComp.h"

// The paths must match the prefab's node tree exactly. The left arm, the head and the armour hang
// below Body, while the right arm, the feet and the back are its siblings.
void UIRoleDressUp::InitProperties() {
    _rightArmSkin = AddImageComp("Role_Set/Arm_R/Arm_R_Skin/R_Skin");
    _leftArmSkin = AddImageComp("Role_Set/Body/Arm_L/Arm_L_Skin/L_Skin");
    _rightFootSkin = AddImageComp("Role_Set/Foot_R/Foot_R_Skin/R_Skin");
    _leftFootSkin = AddImageComp("Role_Set/Foot_L/Foot_L_Skin/L_Skin");
    _bodySkin = AddImageComp("Role_Set/Body/Body_Skin/Skin");
    _headSkin = AddImageComp("Role_Set/Body/Head/Head_Skin/Skin");
    _rightSleeve = AddImageComp("Role_Set/Arm_R/Arm_R_Cloth/R_Cloth");
    _leftSleeve = AddImageComp("Role_Set/Body/Arm_L/Arm_L_Cloth/L_Cloth");
    _rightShoulder = AddImageComp("Role_Set/Arm_R/Arm_R_Shoulder/R_Shoulder");
    _leftShoulder = AddImageComp("Role_Set/Body/Arm_L/Arm_L_Shoulder/L_Shoulder");
    _leftTrouser = AddImageComp("Role_Set/Foot_L/Foot_L_Cloth/L_Cloth");
    _rightTrouser = AddImageComp("Role_Set/Foot_R/Foot_R_Cloth/R_Cloth");
    _armor = AddImageComp("Role_Set/Body/Body_Armor/Armor");
    _hair = AddImageComp("Role_Set/Body/Head/Head_Hair/Hair");
    _helmet = AddImageComp("Role_Set/Body/Head/Head_Helmet/Helmet");
    _back = AddImageComp("Role_Set/Back/Back/Back");
    _sword = AddImageComp("Role_Set/Arm_R/Arm_R_Weapons/Arm_R_Sword/R_Sword");
    _axe = AddImageComp("Role_Set/Arm_R/Arm_R_Weapons/Arm_R_Axe/R_Axe");
    _staff = AddImageComp("Role_Set/Arm_R/Arm_R_Weapons/Arm_R_Staff/R_Staff");
    _bow = AddImageComp("Role_Set/Arm_R/Arm_R_Weapons/Arm_R_Bow/R_Bow");
    _animator = GetEngineComp<platform::Animator>("Role_Set");
}

// Part names are built from the skin number: 3 gives "3_arm_R", "3_body" and so on. Both feet
// share the one sprite "3_foot".
void UIRoleDressUp::Stature(int32_t skinIn, const std::string& hair) {
    const std::string skin = std::to_string(skinIn);
    // Skins take their size from the sprite but keep the slot's pivot: every skin part of the
    // atlas is drawn on its slot's canvas, about the same joint.
    auto wearSkin = [](UIImageComp* icon, const std::string& name) {
        if (icon != nullptr)
            icon->SetAtlasSprite(AtlasType::Skin, name, true);
    };
    wearSkin(_rightArmSkin, skin + "_arm_R");
    wearSkin(_leftArmSkin, skin + "_arm_L");
    wearSkin(_rightFootSkin, skin + "_foot");
    wearSkin(_leftFootSkin, skin + "_foot");
    wearSkin(_bodySkin, skin + "_body");
    wearSkin(_headSkin, skin + "_head");
    WearEquip(_hair, AtlasType::Hair, hair);
}

// Hair and helmet exclude each other: an id of 0 or less shows the hair, a positive one hides it.
// A positive id with no config row leaves both empty.
void UIRoleDressUp::ChangeHead(int32_t id, const std::string& hairs) {
    if (id <= 0) {
        ClearEquip(_helmet);
        WearEquip(_hair, AtlasType::Hair, hairs);
        return;
    }
    ClearEquip(_hair);
    const CfgGift* gift = ConfigManager::GetCfg<CfgGift>(id, true);
    if (gift == nullptr) {
        ClearEquip(_helmet);
        return;
    }
    WearEquip(_helmet, AtlasType::Helmet, gift->iconPath);
}

// Ids below 1 and ids without a config row end the same way, with the armour and both shoulders
// cleared.
void UIRoleDressUp::ChangeClothing(int32_t id) {
    const CfgGift* gift = id < 1 ? nullptr : ConfigManager::GetCfg<CfgGift>(id, true);
    if (gift == nullptr) {
        ClearEquip(_leftShoulder);
        ClearEquip(_rightShoulder);
        ClearEquip(_armor);
        return;
    }
    WearEquip(_armor, AtlasType::Armor, gift->iconPath);
    // With no shoulder art named, the shoulder images are left untouched and only the armour
    // changes.
    if (gift->spinePath.empty())
        return;
    // Shoulders follow the armour: when the row has no iconPath, they get an empty path too, even
    // if spinePath is filled.
    const std::string shoulder = gift->iconPath.empty() ? std::string() : gift->spinePath;
    WearEquip(_leftShoulder, AtlasType::Armor, shoulder);
    WearEquip(_rightShoulder, AtlasType::Armor, shoulder);
}

void UIRoleDressUp::ChangeWeapons(int32_t id) {
    // Each weapon kind has an image of its own, so all four are cleared first; otherwise going
    // from a sword to a bow would show both.
    CloseWeapons();
    if (id <= 0)
        return;
    // The same id is looked up in two tables: CfgEquip tells which weapon slot to use, CfgGift
    // gives the art. If either row is missing, the hand stays empty.
    const CfgEquip* equip = ConfigManager::GetCfg<CfgEquip>(id, true);
    if (equip == nullptr)
        return;
    UIImageComp* slot = nullptr;
    switch (equip->weaponsType) {
        case 1:
            slot = _sword;
            break;
        case 2:
            slot = _bow;
            break;
        case 3:
            slot = _staff;
            break;
        case 4:
            slot = _axe;
            break;
        // An unlisted weapon type also leaves the hand empty, as the slots are already cleared.
        default:
            return;
    }
    const CfgGift* gift = ConfigManager::GetCfg<CfgGift>(id, true);
    if (gift == nullptr)
        return;
    WearEquip(slot, AtlasType::Weapons, gift->iconPath);
}

void UIRoleDressUp::ChangeBack(int32_t id) {
    const CfgGift* gift = id <= 0 ? nullptr : ConfigManager::GetCfg<CfgGift>(id, true);
    if (gift == nullptr) {
        ClearEquip(_back);
        return;
    }
    WearEquip(_back, AtlasType::Back, gift->iconPath);
}

// Sets an absolute rotation about the y axis, so repeated calls with the same value do not add up.
// Turning by 180 degrees makes the flat figure face the other way.
void UIRoleDressUp::SetRotate(bool isRotate) {
    platform::Transform* t = GetTransform();
    if (t == nullptr)
        return;
    const float y = isRotate ? 180.0f : 0.0f;
    t->SetLocalRotation(platform::Quaternion::Euler({0.0f, y, 0.0f}));
}

void UIRoleDressUp::PlayAnim(RolePlayAnimationName name) {
    platform::Animator* animator = _animator.Get();
    if (animator == nullptr) {
        platform::Log::Warning("UIRoleDressUp.PlayAnim: no animator on Role_Set");
        return;
    }
    animator->Play(RolePlayAnimationNameText(name), 0, 0.0f);
}

// Takes the animator's own index and passes it on unchanged, whereas the other overload plays by
// the name's text.
void UIRoleDressUp::PlayAnim(int32_t playIndex) {
    platform::Animator* animator = _animator.Get();
    if (animator == nullptr) {
        platform::Log::Warning("UIRoleDressUp.PlayAnim: no animator on Role_Set");
        return;
    }
    animator->Play(playIndex);
}

void UIRoleDressUp::SetPosition(platform::Vector2 position) {
    SetPosition(position.x, position.y);
}

void UIRoleDressUp::SetPosition(float x, float y) {
    // Sets z to 0 each time, so any depth offset given to the figure elsewhere is lost.
    if (platform::Transform* t = GetTransform())
        t->SetLocalPosition({x, y, 0.0f});
}

// Without an animator this does nothing and, unlike PlayAnim, logs no warning.
void UIRoleDressUp::SetSpeed(float speed) {
    if (platform::Animator* animator = _animator.Get())
        animator->SetSpeed(speed);
}

// Returns null once the game object is gone, so callers must test it. The transform belongs to the
// game object; fetch it anew for each use rather than keep it.
platform::Transform* UIRoleDressUp::GetTransform() const {
    platform::GameObject* go = gameObject.Get();
    return go == nullptr ? nullptr : &go->GetTransform();
}

void UIRoleDressUp::CloseWeapons() {
    ClearEquip(_sword);
    ClearEquip(_axe);
    ClearEquip(_staff);
    ClearEquip(_bow);
}

void UIRoleDressUp::WearEquip(UIImageComp* icon, AtlasType atlasType, const std::string& path) {
    if (icon == nullptr)
        return;
    icon->SetAtlasSprite(atlasType, path, true);
    // The pivot is set after the sprite because equipment art, unlike the skins in Stature, does
    // not keep the slot's pivot.
    icon->SetPivot();
}

void UIRoleDressUp::ClearEquip(UIImageComp* icon) {
    if (icon == nullptr)
        return;
    // Swaps in the placeholder sprite and leaves the node active, so a later WearEquip only has to
    // set a sprite.
    icon->SetSprite(kNothingSprite);
}
