// The paper doll dressed from equipment records: which slot shows which sprite after each
// dressing step, the poses of its animator, and the parts that nothing may change.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "config/CfgEquip.h"
#include "config/ConfigManager.h"
#include "platform/base/Log.h"
#include "platform/base/Vector3.h"
#include "screens/battle/PaperDollFixture.h"
#include "screens/battle/RolePlayAnimationName.h"

namespace {

using platform::Log;
using platform::LogLevel;

// Dresses the doll one step at a time and checks what each slot shows. Slots are named by their
// node paths below the doll's root, and the constants here are shared by the tests. Most checks
// compare sprite names through Shown; tests that care about missing data also capture the log,
// where a missing record is a warning and a missing sprite an error. The doll keeps its state
// between steps within a test, and many checks depend on what the step before left on it.
const std::string kSword = "Role_Set/Arm_R/Arm_R_Weapons/Arm_R_Sword/R_Sword";
const std::string kAxe = "Role_Set/Arm_R/Arm_R_Weapons/Arm_R_Axe/R_Axe";
const std::string kStaff = "Role_Set/Arm_R/Arm_R_Weapons/Arm_R_Staff/R_Staff";
const std::string kBow = "Role_Set/Arm_R/Arm_R_Weapons/Arm_R_Bow/R_Bow";
const std::string kHair = "Role_Set/Body/Head/Head_Hair/Hair";
const std::string kHelmet = "Role_Set/Body/Head/Head_Helmet/Helmet";
const std::string kArmor = "Role_Set/Body/Body_Armor/Armor";
const std::string kLeftShoulder = "Role_Set/Body/Arm_L/Arm_L_Shoulder/L_Shoulder";
const std::string kRightShoulder = "Role_Set/Arm_R/Arm_R_Shoulder/R_Shoulder";
const std::string kBack = "Role_Set/Back/Back/Back";
// The order counts: the sleeve test reads index 0 as a sleeve and index 2 as a trouser leg.
const std::array<std::string, 4> kCloth = {
    "Role_Set/Arm_R/Arm_R_Cloth/R_Cloth", "Role_Set/Body/Arm_L/Arm_L_Cloth/L_Cloth",
    "Role_Set/Foot_L/Foot_L_Cloth/L_Cloth", "Role_Set/Foot_R/Foot_R_Cloth/R_Cloth"};

// Shipped pieces: 101 sword, 102 bow, 103 axe, 104 staff, 106 and 115 clothing with shoulders,
// 110 a cape, 111 and 114 helmets.
class PaperDollTest : public PaperDollFixture {
protected:
    // Sword, bow, staff, axe: the expected arrays in the tests use this order, which is not the
    // order of the path constants above.
    std::array<std::string, 4> ShownWeapons() const {
        return {Shown(kSword), Shown(kBow), Shown(kStaff), Shown(kAxe)};
    }
};

TEST_F(PaperDollTest, StatureWearsTheSkinsPartsAndTheHairAtTheirOwnSize) {
    _doll->Stature(2001, "Woman_Hair_3");
    EXPECT_EQ(Shown("Role_Set/Arm_R/Arm_R_Skin/R_Skin"), "2001_arm_R");
    EXPECT_EQ(Shown("Role_Set/Body/Arm_L/Arm_L_Skin/L_Skin"), "2001_arm_L");
    // Both feet share one sprite, while each arm has its own.
    EXPECT_EQ(Shown("Role_Set/Foot_R/Foot_R_Skin/R_Skin"), "2001_foot");
    EXPECT_EQ(Shown("Role_Set/Foot_L/Foot_L_Skin/L_Skin"), "2001_foot");
    EXPECT_EQ(Shown("Role_Set/Body/Body_Skin/Skin"), "2001_body");
    EXPECT_EQ(Shown("Role_Set/Body/Head/Head_Skin/Skin"), "2001_head");
    EXPECT_EQ(Shown(kHair), "Woman_Hair_3");

    // A worn sprite sets the slot's size and its pivot from the sprite.
    platform::Image* hair = ImageAt(kHair);
    const auto& sprite = *hair->GetSprite();
    EXPECT_EQ(hair->GetRectTransform().SizeDelta(), sprite.Size());
    EXPECT_EQ(hair->GetRectTransform().Pivot(), sprite.NormalizedPivot());
}

TEST_F(PaperDollTest, AHelmetReplacesTheHairAndNoHelmetBringsItBack) {
    _doll->Stature(1000, "Man_Hair_2");
    _doll->ChangeHead(111, "Man_Hair_2");
    EXPECT_EQ(Shown(kHelmet), "Helmet_111");
    EXPECT_EQ(Shown(kHair), "");
    // Goes from one helmet straight to another, with no bare-headed step between.
    _doll->ChangeHead(114, "Man_Hair_2");
    EXPECT_EQ(Shown(kHelmet), "Helmet_114");

    // The hair comes from the argument and not from memory: Stature was given Man_Hair_2, yet
    // Man_Hair_7 appears.
    _doll->ChangeHead(0, "Man_Hair_7");
    EXPECT_EQ(Shown(kHelmet), "");
    EXPECT_EQ(Shown(kHair), "Man_Hair_7");
    // A negative id counts as no helmet, just like 0. The hair name differs from the last one so
    // that the step has a visible effect.
    _doll->ChangeHead(-1, "Man_Hair_2");
    EXPECT_EQ(Shown(kHair), "Man_Hair_2");
}

TEST_F(PaperDollTest, AFigureHoldsOneWeaponAtMostInTheSlotOfItsType) {
    using Slots = std::array<std::string, 4>;  // sword, bow, staff, axe
    struct Case {
        int id;
        Slots shown;
    };
    // In this order each step follows a different weapon, so a slot that is not emptied first
    // shows up as a second weapon.
    const Case cases[] = {
        {101, {"Weapon_101", "", "", ""}}, {102, {"", "Weapon_102", "", ""}},
        {104, {"", "", "Weapon_104", ""}}, {103, {"", "", "", "Weapon_103"}},
        {kOddWeapon, {"", "", "", ""}},  // weapon type 7: no slot
        {108, {"Weapon_108", "", "", ""}}, {0, {"", "", "", ""}},
    };
    // One doll goes through all the cases. 901 comes while the axe of 103 is held, so its four
    // blanks show that the hand is emptied even when no slot is filled afterwards; 108 then fills
    // the sword slot so that 0 has something to remove.
    for (const Case& c : cases) {
        _doll->ChangeWeapons(c.id);
        EXPECT_EQ(ShownWeapons(), c.shown) << "weapon " << c.id;
    }
}

TEST_F(PaperDollTest, ClothingWithoutShouldersLeavesTheShouldersAsTheyWere) {
    _doll->ChangeClothing(106);
    EXPECT_EQ(Shown(kArmor), "Armor_106");
    EXPECT_EQ(Shown(kLeftShoulder), "Armor_106_Shoulder");
    EXPECT_EQ(Shown(kRightShoulder), "Armor_106_Shoulder");

    {
        Log::Capture log;
        // 902 has the icon Armor_115 and an empty spinePath, so the armour changes while the
        // shoulders keep the sprites of 106.
        _doll->ChangeClothing(kClothingWithoutShoulders);
        EXPECT_EQ(Shown(kArmor), "Armor_115");
        EXPECT_EQ(Shown(kLeftShoulder), "Armor_106_Shoulder");
        EXPECT_EQ(Shown(kRightShoulder), "Armor_106_Shoulder");
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << "the shoulders were not asked for a sprite";
    }

    // Same armour icon as 902 but with shoulders of its own, which shows that the kept shoulders
    // can still be replaced.
    _doll->ChangeClothing(115);
    EXPECT_EQ(Shown(kLeftShoulder), "Armor_115_Shoulder");

    // Taking clothing off clears the shoulders too, unlike wearing a piece with an empty
    // spinePath.
    _doll->ChangeClothing(0);
    EXPECT_EQ(Shown(kArmor), "");
    EXPECT_EQ(Shown(kLeftShoulder), "");
    EXPECT_EQ(Shown(kRightShoulder), "");
}

TEST_F(PaperDollTest, ACapeIsWornOrTakenOff) {
    _doll->ChangeBack(110);
    EXPECT_EQ(Shown(kBack), "Back_110");
    _doll->ChangeBack(0);
    EXPECT_EQ(Shown(kBack), "");
}

TEST_F(PaperDollTest, SleevesAndTrouserLegsKeepTheTemplatesSprites) {
    // Compares sprite objects and not names, so putting in another object with the same name would
    // also fail.
    std::vector<const platform::Sprite*> before;
    for (const std::string& path : kCloth)
        before.push_back(ImageAt(path)->GetSprite().get());
    // Makes sure the slots start with real sprites; otherwise "unchanged" could simply mean empty
    // throughout.
    EXPECT_EQ(Shown(kCloth[0]), "Base_Sleeve");
    EXPECT_EQ(Shown(kCloth[2]), "Base_Trouser");

    // Every dressing step, wearing and taking off.
    for (int pass = 0; pass < 2; ++pass) {
        // Pass 0 puts on 125, 118, 123 and 124; pass 1 passes 0 everywhere to take them off again.
        // The cloth slots are checked once after each pass.
        const bool wear = pass == 0;
        _doll->Stature(4002, "Man_Hair_9");
        _doll->ChangeWeapons(wear ? 125 : 0);
        _doll->ChangeBack(wear ? 118 : 0);
        _doll->ChangeHead(wear ? 123 : 0, "Man_Hair_9");
        _doll->ChangeClothing(wear ? 124 : 0);
        for (size_t i = 0; i < kCloth.size(); ++i) {
            EXPECT_EQ(ImageAt(kCloth[i])->GetSprite().get(), before[i]) << kCloth[i];
        }
    }
}

TEST_F(PaperDollTest, AMissingRecordIsReportedAndLeavesItsPartEmpty) {
    // Dressed first, so that "empty" is something the step did.
    _doll->ChangeWeapons(101);
    _doll->ChangeBack(110);
    _doll->ChangeHead(111, "Man_Hair_0");
    _doll->ChangeClothing(106);

    // Starts after the first dressing, so the error count at the end covers only the steps below.
    Log::Capture log;
    for (int id : {kWeaponWithoutGift, kGiftWithoutWeapon, kUnknown}) {
        // Wears the sword again before each bad id, so the blanks are the work of that id and not
        // left over from the one before.
        _doll->ChangeWeapons(101);
        _doll->ChangeWeapons(id);
        EXPECT_EQ(ShownWeapons(), (std::array<std::string, 4>{"", "", "", ""})) << id;
    }
    _doll->ChangeBack(kUnknown);
    EXPECT_EQ(Shown(kBack), "");
    // An id without a record is not the same as 0: the helmet slot is emptied but the hair does
    // not come back.
    _doll->ChangeHead(kUnknown, "Man_Hair_0");
    EXPECT_EQ(Shown(kHelmet), "");
    EXPECT_EQ(Shown(kHair), "");
    // A missing record clears the shoulders, whereas the record of 902, present but with an empty
    // spinePath, leaves them alone.
    _doll->ChangeClothing(kUnknown);
    EXPECT_EQ(Shown(kArmor), "");
    EXPECT_EQ(Shown(kLeftShoulder), "");
    EXPECT_EQ(Shown(kRightShoulder), "");

    // 903 has an equipment row but no gift row, and 904 the reverse, so each warning names the
    // table that missed. 999 is in neither; its gift miss is the one checked.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "没有找到配置数据: CfgGift  903"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "没有找到配置数据: CfgEquip  904"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "没有找到配置数据: CfgGift  999"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << "every worn sprite was found";
}

TEST_F(PaperDollTest, EveryShippedPieceSkinAndHairHasItsSprite) {
    Log::Capture log;
    // Skin ids are race * 1000 + i: {1, 4} gives 1000 to 1003, {3, 1} only 3000.
    for (auto [race, skins] : {std::pair{1, 4}, {2, 2}, {3, 1}, {4, 4}}) {
        for (int i = 0; i < skins; ++i)
            _doll->Stature(race * 1000 + i, "Man_Hair_0");
    }
    for (int i = 0; i < 15; ++i)
        _doll->ChangeHead(0, "Man_Hair_" + std::to_string(i));
    for (int i = 0; i < 7; ++i)
        _doll->ChangeHead(0, "Woman_Hair_" + std::to_string(i));
    int pieces = 0;
    // The group also contains the fixture's 901 to 903. 903 has no gift, but that is logged as a
    // warning, and only errors fail this test.
    for (const CfgEquip* equip : ConfigManager::GetCfgGroup<CfgEquip>()) {
        switch (equip->equipType) {
            case 0:
                _doll->ChangeWeapons(equip->id);
                break;
            case 1:
                _doll->ChangeHead(equip->id, "Man_Hair_0");
                break;
            case 2:
                _doll->ChangeClothing(equip->id);
                break;
            case 3:
                _doll->ChangeBack(equip->id);
                break;
        }
        ++pieces;
    }
    // Guards against an empty or unread table, with which the loop would check nothing and still
    // pass.
    EXPECT_GT(pieces, 30);
    // Fails once per error line, so that one run lists every missing sprite.
    for (const platform::LogLine& line : log.Lines()) {
        if (line.level == LogLevel::Error)
            ADD_FAILURE() << line.text;
    }
}

TEST_F(PaperDollTest, EachPosePlaysItsStateAndAnAttackEndsInIdle) {
    platform::Animator* animator = _doll->GetAnimator();
    ASSERT_NE(animator, nullptr);
    StepFrames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    // Walks the enum values 0 to 7. No frame is stepped between the call and the checks, so
    // PlayAnim has to switch state at once and start it from time 0.
    for (int i = 0; i <= 7; ++i) {
        const auto name = static_cast<RolePlayAnimationName>(i);
        _doll->PlayAnim(name);
        EXPECT_EQ(animator->CurrentStateName(), RolePlayAnimationNameText(name));
        EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.0f);
    }
    // The overload taking a state hash must reach the same states as the enum one.
    _doll->PlayAnim(platform::Animator::StringToHash("Run"));
    EXPECT_EQ(animator->CurrentStateName(), "Run");

    // A swing plays through and the figure stands again; a death holds.
    _doll->SetSpeed(2.0f);
    _doll->PlayAnim(RolePlayAnimationName::AttackAxe);
    // At speed 2 this half second covers one second of animation, enough for the swing to end and
    // fall back to Idle.
    StepSeconds(0.5f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    _doll->PlayAnim(RolePlayAnimationName::Death);
    StepSeconds(2.0f);
    EXPECT_EQ(animator->CurrentStateName(), "Death");
    const float z = _doll->FindGameObject("Role_Set")->GetTransform().LocalEulerAngles().z;
    // The angle may come back as -90 or 270; adding 360 and taking the remainder gives 270 for
    // both.
    EXPECT_NEAR(std::fmod(z + 360.0f, 360.0f), 270.0f, 0.5f) << "Role_Set lies on its back";
}

TEST_F(PaperDollTest, TurningAndPlacingMoveTheDollsOwnNode) {
    _doll->SetRotate(true);
    platform::Vector3 turned = _doll->GetTransform()->LocalEulerAngles();
    EXPECT_NEAR(turned.y, 180.0f, 1e-3f);
    // A half turn about y can also be written with z at 180; the doll must report the plain form.
    EXPECT_NEAR(turned.z, 0.0f, 1e-3f);
    _doll->SetRotate(false);
    EXPECT_EQ(_doll->GetTransform()->LocalEulerAngles(), platform::Vector3(0, 0, 0));

    _doll->SetPosition(500.0f, 0.0f);
    EXPECT_EQ(_doll->GetTransform()->LocalPosition(), platform::Vector3(500, 0, 0));
    // Nothing has been put on in this test, so the answer for 1 does not come from worn pieces.
    EXPECT_TRUE(_doll->IsHaveEquip(1));
    EXPECT_FALSE(_doll->IsHaveEquip(0));
}

}  // namespace
