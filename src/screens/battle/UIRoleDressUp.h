// The paper-doll figure of a hero, bound to the doll's root node ("Role_Root"): skin sprites,
// hair and equipment sprites on twenty image slots below "Role_Set", and the animator on
// "Role_Set" whose states are the poses (RolePlayAnimationName). It keeps nothing but its slots.
//
// Callers dress a figure from the role record in this order: Stature(SkinId, Hair),
// ChangeWeapons(Weapons), ChangeBack(Back), ChangeHead(Head, Hair), ChangeClothing(Clothing).
//
// - A worn sprite comes from its atlas at its native size, and the slot takes the sprite's pivot;
//   an emptied slot shows "UI/Common/Nothing" (loaded by path, its size kept).
// - Stature: skins "{skin}_arm_R", "{skin}_arm_L", "{skin}_foot" (both feet), "{skin}_body",
//   "{skin}_head" at native size; then the hair, worn.
// - ChangeWeapons: the four weapon slots are emptied, so a figure holds one weapon at most; for
//   an id above 0 the slot of the record's weapon type (1 sword, 2 bow, 3 staff, 4 axe; any other
//   type: none) wears the piece's iconPath from the Weapons atlas.
// - ChangeBack: the cape from the Back atlas, or emptied for an id of 0 or less.
// - ChangeHead: an id of 0 or less shows the hair and empties the helmet; above 0 the hair is
//   emptied and the helmet worn from the Helmet atlas.
// - ChangeClothing: an id below 1 empties the armour and both shoulders; otherwise the armour
//   wears the piece's iconPath and, only when the piece has a spinePath, both shoulders wear it
//   (or the empty name when the piece has no iconPath), all from the Armor atlas.
// - The sleeves and trouser legs keep the template's sprites: nothing here changes them.
// - An id with no equipment record: the record store logs its warning and the part it dresses
//   is left empty (for clothing: the armour and both shoulders).
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "core/AtlasType.h"
#include "platform/base/Vector2.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/skeleton/Animator.h"
#include "screens/battle/RolePlayAnimationName.h"
#include "ui/UIBaseComp.h"

class UIImageComp;

class UIRoleDressUp : public UIBaseComp {
public:
    static constexpr const char* kNothingSprite = "UI/Common/Nothing";

    void Stature(int32_t skinIn, const std::string& hair);
    void ChangeHead(int32_t id, const std::string& hairs);
    void ChangeClothing(int32_t id);
    void ChangeWeapons(int32_t id);
    void ChangeBack(int32_t id);
    // Turned by 180 degrees about the vertical axis when true, unturned otherwise.
    void SetRotate(bool isRotate);
    // The state of that name, on layer 0 from its start.
    void PlayAnim(RolePlayAnimationName name);
    // The state of that name hash.
    void PlayAnim(int32_t playIndex);
    // The node's local position becomes (x, y, 0).
    void SetPosition(platform::Vector2 position);
    void SetPosition(float x, float y);
    void SetSpeed(float speed);
    bool IsHaveEquip(int32_t id) const { return id > 0; }

    // The doll's node transform; null when unbound.
    platform::Transform* GetTransform() const;
    // The animator on "Role_Set"; null when the template has none.
    platform::Animator* GetAnimator() const { return _animator.Get(); }

protected:
    void InitProperties() override;

private:
    void CloseWeapons();
    void WearEquip(UIImageComp* icon, AtlasType atlasType, const std::string& path);
    void ClearEquip(UIImageComp* icon);

    UIImageComp* _rightArmSkin = nullptr;
    UIImageComp* _leftArmSkin = nullptr;
    UIImageComp* _rightFootSkin = nullptr;
    UIImageComp* _leftFootSkin = nullptr;
    UIImageComp* _bodySkin = nullptr;
    UIImageComp* _headSkin = nullptr;
    UIImageComp* _rightSleeve = nullptr;
    UIImageComp* _leftSleeve = nullptr;
    UIImageComp* _rightShoulder = nullptr;
    UIImageComp* _leftShoulder = nullptr;
    UIImageComp* _leftTrouser = nullptr;
    UIImageComp* _rightTrouser = nullptr;
    UIImageComp* _armor = nullptr;
    UIImageComp* _hair = nullptr;
    UIImageComp* _helmet = nullptr;
    UIImageComp* _back = nullptr;
    UIImageComp* _sword = nullptr;
    UIImageComp* _axe = nullptr;
    UIImageComp* _staff = nullptr;
    UIImageComp* _bow = nullptr;
    platform::WeakRef<platform::Animator> _animator;
};
