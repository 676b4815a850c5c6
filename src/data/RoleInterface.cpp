/*
 * Creates role records and applies the game's rules to the current hero. The creating methods only
 * return a record; NewRole puts it under key 1, where the later methods fetch it through Hero and
 * change it in place, with no SetValue afterwards. Without a current hero those methods log an
 * error and do nothing, or return null, false or 0. Skills enter the hero's list as values built
 * by GetSkill from the config, so an unknown skill id leaves the list as it was. The methods that
 * take a Role work on that record instead, stored or not.
 */
#include "data/RoleInterface.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "config/CfgBless.h"
#include "config/CfgSkill.h"
#include "config/ConfigManager.h"
#include "config/QuarnConfigManager.h"
#include "data/DataMgr.h"
#include "data/EquipPartType.h"
#include "data/GeneInterface.h"
#include "data/GenealogyInterface.h"
#include "data/PropertyId.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

using Server::DataMgr;
using Server::PropertyId;
using Server::Role;

namespace {

// The number of body skins of each race.
const std::unordered_map<std::int32_t, std::int32_t>& GenealogySkinCount() {
    // Built on the first call and shared by later ones, so the returned reference stays valid.
    static const std::unordered_map<std::int32_t, std::int32_t> counts{
        {1, 4}, {2, 2}, {3, 1}, {4, 4}};
    return counts;
}

// A skin id: the race's decimal text, "00" and the index, read as a number (race 2, index 1:
// 2001); 0 when the text is no 32-bit number.
std::int32_t SkinIdOf(std::int32_t race, std::int32_t index) {
    const std::string text = std::to_string(race) + "00" + std::to_string(index);
    std::int32_t id = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    // Both tests are needed: ec reports a number out of range, as race 3000000 with index 0 would
    // give (3000000000), and end shows whether the whole text was read.
    return ec == std::errc{} && end == text.data() + text.size() ? id : 0;
}

// The single way to the current hero in this code. rule is the calling method's name and goes into
// the log line, so a missing hero can be traced to its caller. Callers must still test for null.
std::shared_ptr<Role> Hero(std::string_view rule) {
    std::shared_ptr<Role> hero = DataMgr::Get<Role>(1);
    if (hero == nullptr)
        platform::Log::Error("RoleInterface." + std::string(rule) + ": there is no current hero");
    return hero;
}

// Valid indices run from 0 to size - 1, so an empty list rejects each index. Callers index
// ListSkill without a further check once this returns true.
bool InSkills(const Role& hero, std::int32_t index, std::string_view rule) {
    if (index >= 0 && static_cast<std::size_t>(index) < hero.ListSkill.size())
        return true;
    platform::Log::Error("RoleInterface." + std::string(rule) + ": skill index " +
                         std::to_string(index) + " is outside the hero's " +
                         std::to_string(hero.ListSkill.size()) + " skills");
    return false;
}

// Four is the length of EquipPartRank and EquipPartRandom, whose [] does not check the index, so
// this test has to come before each access.
bool InParts(std::int32_t partIndex, std::string_view rule) {
    if (partIndex >= 0 && partIndex < 4)
        return true;
    platform::Log::Error("RoleInterface." + std::string(rule) + ": equipment part " +
                         std::to_string(partIndex) + " is not one of the four");
    return false;
}

}  // namespace

// Sets only the looks: skin, race, sex and hair. The stats keep the defaults of a new Role until
// one of the two methods below fills them in.
std::shared_ptr<Role> RoleInterface::CreateInitRole(std::int32_t race) {
    std::int32_t skinIndex = 0;
    auto count = GenealogySkinCount().find(race);
    if (count == GenealogySkinCount().end()) {
        // An unknown race still yields a role: race 7 gets index 0 and so the skin id 7000.
        platform::Log::Error("RoleInterface.CreateInitRole: race " + std::to_string(race) +
                             " has no skin count, skin 0 is used");
    } else {
        skinIndex = platform::Random::Range(0, count->second);
    }
    auto role = std::make_shared<Role>();
    role->SkinId = SkinIdOf(race, skinIndex);
    const std::int32_t sex = platform::Random::Range(0, 2);
    role->RaceId = race;
    role->IsMan = sex == 0;
    // The sex must be settled first, because men and women have their own number of hair styles
    // and the hair text joins the sex with the style.
    const std::int32_t style =
        platform::Random::Range(0, role->IsMan ? _manHairCount : _womanHairCount);
    role->Hair = std::string(role->IsMan ? "Man" : "Woman") + "_Hair_" + std::to_string(style);
    return role;
}

std::shared_ptr<Role> RoleInterface::InitCreateRole(std::int32_t race) {
    std::shared_ptr<Role> role = CreateInitRole(race);
    // The rows of the table are keyed by the race number as text.
    const QuarnConfig::GenerateRole& row =
        QuarnConfigManager::GetInst().GetTables().TbGenerateRole().Get(std::to_string(race));
    auto roll = [](const QuarnConfig::RNDFloat& range) {
        return platform::Random::Range(range.min(), range.max());
    };
    // Separate statements fix the order in which the random numbers are drawn; as arguments of one
    // call they could be drawn in another order.
    const float hp = roll(row.hp());
    const float attack = roll(row.attack());
    const float attackSpeed = roll(row.attack_speed());
    const float crit = roll(row.crit());
    const float critDamage = roll(row.crit_damage());
    const float defence = roll(row.defence());

    role->Hp = hp;
    // HpMax and Attack are whole numbers in the record, so the casts cut off the fraction: a roll
    // of 105.6 gives 105.
    role->HpMax = static_cast<std::int32_t>(hp);
    role->Mp = 0.0f;
    role->MpMax = 0;
    role->Attack = static_cast<std::int32_t>(attack);
    role->AttackSpeed = attackSpeed;
    role->ReduceRate = 0.0f;
    role->HpRecover = 0.0f;
    role->MpRecover = 0.0f;
    role->HpDrain = 0.0f;
    role->SkillCd = 0.0f;
    role->Cr = crit;
    role->CritHit = critDamage;
    role->Defence = defence;
    role->Shield = 0;

    // An absent list counts as no records, so the first hero is generation 1 and one made after
    // three records is 4. The number is thus above 0, which RelicsInterface::Save requires of a
    // relic's seniority.
    auto records = GenealogyInterface::Items();
    role->seniority = static_cast<std::int32_t>(records ? records->size() : 0) + 1;
    return role;
}

// Uses fixed stats instead of the config's ranges; only the looks are rolled. The seniority keeps
// its default of 1, as the genealogy is not consulted.
std::shared_ptr<Role> RoleInterface::InitManualCreateRole(std::int32_t race) {
    std::shared_ptr<Role> role = CreateInitRole(race);
    role->Hp = 200.0f;
    role->HpMax = 200;
    role->Mp = 20.0f;
    role->MpMax = 20;
    role->Head = 0;
    role->Clothing = 0;
    role->Weapons = 0;
    role->Back = 0;
    role->Level = 20;
    role->Name = "大魔王";
    role->ReduceRate = 0.0f;
    role->Attack = 10;
    role->AttackSpeed = 1.0f;
    role->CoupleRace = 1;
    // If the config lacks this skill, GetSkill logs it and the role starts with an empty skill
    // list.
    if (auto skill = GetSkill(10000, 1))
        role->ListSkill.push_back(*skill);
    return role;
}

// Key 1 is where Hero looks, so after this call the methods below work on this record.
void RoleInterface::NewRole(std::shared_ptr<Role> role) {
    DataMgr::SetValue<Role>(1, std::move(role));
}

void RoleInterface::JumpNewbie() {
    DataMgr::SetValue<bool>(PropertyId::Newbie, true);
}

void RoleInterface::ChangeRoleName(const std::string& name) {
    if (auto hero = Hero("ChangeRoleName"))
        hero->Name = name;
}

// level is an amount to add, not the new level: a hero of level 20 upgraded by 2 reaches 22.
void RoleInterface::RoleUpgrade(std::int32_t level) {
    if (auto hero = Hero("RoleUpgrade"))
        hero->Level += level;
}

// Fills up to the maxima with their percent bonus: HpMax 200 with HpMaxP 0.25 gives 250. A bonus
// added later does not raise Hp, so bonuses have to be in place before this call.
void RoleInterface::RefreshHpOrMp() {
    auto hero = Hero("RefreshHpOrMp");
    if (hero == nullptr)
        return;
    hero->Hp = static_cast<float>(hero->GetHpMax());
    hero->Mp = static_cast<float>(hero->GetMpMax());
}

// hp and mp are fractions of the maximum, not points.
void RoleInterface::RecoverHpOrMp(float hp, float mp) {
    auto hero = Hero("RecoverHpOrMp");
    if (hero == nullptr)
        return;
    auto recover = [](float current, std::int32_t maximum, float fraction) {
        const float max32 = static_cast<float>(maximum);
        // The gain is cut to whole points before it is added: 0.25 of 250 is 62.5, so 62. From 200
        // that would make 262, and the minimum below holds it at 250.
        const auto gain = static_cast<std::int32_t>(max32 * fraction);
        return std::min(current + static_cast<float>(gain), max32);
    };
    // A fraction of 0 or less leaves the value untouched, so one of the two can be restored alone.
    if (hp > 0.0f)
        hero->Hp = recover(hero->Hp, hero->GetHpMax(), hp);
    if (mp > 0.0f)
        hero->Mp = recover(hero->Mp, hero->GetMpMax(), mp);
}

// Takes the damage off in place and returns the same hero, so the caller can read what is left. Hp
// stops at 0: 30 hit by 50 leaves 0. IsDeath is not set here.
std::shared_ptr<Role> RoleInterface::GetHurtHp(std::int32_t attackHp) {
    auto hero = Hero("GetHurtHp");
    if (hero != nullptr)
        hero->Hp = std::max(0.0f, hero->Hp - static_cast<float>(attackHp));
    return hero;
}

float RoleInterface::GetHpRecoverP(const Role& role) {
    return role.HpRecover * role.HpRecoverP;
}
float RoleInterface::GetMpRecoverP(const Role& role) {
    return role.MpRecover * role.MpRecoverP;
}

// Takes id and quality from the config record and the level from the caller, unchecked. The result
// is a separate value, so raising its level later does not touch the config.
std::optional<Server::Skill> RoleInterface::GetSkill(std::int32_t id, std::int32_t level) {
    const CfgSkill* record = ConfigManager::GetCfg<CfgSkill>(id, true);
    if (record == nullptr) {
        platform::Log::Error("RoleInterface.GetSkill: no CfgSkill record " + std::to_string(id));
        return std::nullopt;
    }
    return Server::Skill{record->id, record->quality, level};
}

// Neither a full list nor a skill already held stops the push; callers ask IsSkillMax and
// IsSameSkillId beforehand if that matters.
void RoleInterface::AddSkill(std::int32_t skillId, std::int32_t level) {
    auto hero = Hero("AddSkill");
    if (hero == nullptr)
        return;
    if (auto skill = GetSkill(skillId, level))
        hero->ListSkill.push_back(*skill);
}

void RoleInterface::ReplaceSkill(std::int32_t skillId, std::int32_t index, std::int32_t level) {
    auto hero = Hero("ReplaceSkill");
    if (hero == nullptr || !InSkills(*hero, index, "ReplaceSkill"))
        return;
    // An unknown skill id leaves the old skill in its place.
    if (auto skill = GetSkill(skillId, level))
        hero->ListSkill[static_cast<std::size_t>(index)] = *skill;
}

// Later skills move down one place, so indices taken before the call are stale: after removing 1
// of four skills, the former 2 and 3 are 1 and 2.
void RoleInterface::RemoveSkill(std::int32_t index) {
    auto hero = Hero("RemoveSkill");
    if (hero == nullptr || !InSkills(*hero, index, "RemoveSkill"))
        return;
    hero->ListSkill.erase(hero->ListSkill.begin() + index);
}

void RoleInterface::UpgradeSkill(std::int32_t skillId, std::int32_t level) {
    auto hero = Hero("UpgradeSkill");
    if (hero == nullptr)
        return;
    // The loop does not stop at the first match, because the list may hold the same skill more
    // than once and each copy gains the levels.
    for (Server::Skill& skill : hero->ListSkill) {
        if (skill.SkillId == skillId)
            skill.Level += level;
    }
}

void RoleInterface::AllUpgradeSkill(std::int32_t level) {
    auto hero = Hero("AllUpgradeSkill");
    if (hero == nullptr)
        return;
    for (Server::Skill& skill : hero->ListSkill)
        skill.Level += level;
}

// For up to four skills, drops the first count, moves the rest to the front and fills the freed
// places with random skills of level 1: A, B, C, D with count 1 becomes B, C, D and a new one. The
// list keeps its length, so an empty list stays empty. The result points at the hero's own list,
// not a copy, and must not outlive that record.
std::vector<Server::Skill>* RoleInterface::DrawNewSkill(std::int32_t count) {
    auto hero = Hero("DrawNewSkill");
    if (hero == nullptr)
        return nullptr;
    std::vector<Server::Skill>& skills = hero->ListSkill;
    if (count < 0) {
        platform::Log::Error("RoleInterface.DrawNewSkill: count " + std::to_string(count) +
                             " is below 0");
        return &skills;
    }
    const auto n = static_cast<std::int32_t>(skills.size());
    // Limits the draws to the first four places, and to the list's length when it is shorter.
    const std::int32_t top = std::min(4, n);
    // With fewer skills than count there is nothing to move: every position is drawn anew.
    const std::int32_t first = std::max(0, n - count);
    // Walking upward reads each skill before its place is overwritten. Walking downward with four
    // skills and count 1 would copy the last one into every place.
    for (std::int32_t i = 0; i < first; ++i)
        skills[static_cast<std::size_t>(i)] = skills[static_cast<std::size_t>(i + count)];
    for (std::int32_t i = first; i < top; ++i) {
        // The draw is not compared with the skills already held, so a duplicate can appear.
        const CfgSkill& record = ConfigManager::RandomCfg<CfgSkill>();
        if (auto skill = GetSkill(record.id, 1))
            skills[static_cast<std::size_t>(i)] = *skill;
    }
    return &skills;
}

bool RoleInterface::IsSkillMax() {
    auto hero = Hero("IsSkillMax");
    return hero != nullptr && hero->ListSkill.size() > 3;
}

bool RoleInterface::IsSameSkillId(std::int32_t skillId) {
    auto hero = Hero("IsSameSkillId");
    return hero != nullptr &&
           std::any_of(hero->ListSkill.begin(), hero->ListSkill.end(),
                       [&](const Server::Skill& skill) { return skill.SkillId == skillId; });
}

bool RoleInterface::IsHasSkill(std::int32_t skillId) {
    return IsSameSkillId(skillId);
}

// 0 means the skill is not held. With duplicates the first one's level counts.
std::int32_t RoleInterface::GetSkillLevel(std::int32_t skillId) {
    auto hero = Hero("GetSkillLevel");
    if (hero == nullptr)
        return 0;
    for (const Server::Skill& skill : hero->ListSkill) {
        if (skill.SkillId == skillId)
            return skill.Level;
    }
    return 0;
}

// A missing record gives an empty result without the error line that GetSkill writes.
std::optional<Server::SkillBless> RoleInterface::GetSkillBless(std::int32_t id) {
    const CfgBless* record = ConfigManager::GetCfg<CfgBless>(id, true);
    if (record == nullptr)
        return std::nullopt;
    return Server::SkillBless{record->id, record->rarity, record->name};
}

void RoleInterface::AddSkillBless(const std::string& blessId) {
    // An empty id is dropped before the hero is fetched, so it causes no log line even without a
    // hero.
    if (blessId.empty())
        return;
    if (auto hero = Hero("AddSkillBless"))
        hero->BlessList.push_back(blessId);
}

bool RoleInterface::IsHaveBless(const std::string& id, std::int32_t& rarity) {
    rarity = 0;
    auto hero = Hero("IsHaveBless");
    return hero != nullptr &&
           std::find(hero->BlessList.begin(), hero->BlessList.end(), id) != hero->BlessList.end();
}

// Compares the number of entries with the number of rows in the blessing table; a blessing held
// twice counts twice.
bool RoleInterface::IsBlessBuffMax() {
    auto hero = Hero("IsBlessBuffMax");
    if (hero == nullptr)
        return false;
    const std::size_t rows = QuarnConfigManager::GetInst().GetTables().TbBless().DataList().size();
    return hero->BlessList.size() >= rows;
}

void RoleInterface::AddRoleCoupleBless(Role& role) {
    if (!role.CoupleBlessId.empty())
        role.BlessList.push_back(role.CoupleBlessId);
}

// Appends to the genes the role already has, so a second call on the same role adds them again.
void RoleInterface::AddRoleGene(Role& role) {
    auto genes = GeneInterface::Items();
    if (!genes)
        return;
    role.GeneList.insert(role.GeneList.end(), genes->begin(), genes->end());
}

// Changes only the worn id, where 0 means none. Attributes are not touched, nor are the rank and
// random value that ChangeEquipAddition keeps. A part type outside the four cases is ignored
// without a log line.
void RoleInterface::ChangeEquip(std::int32_t partType, std::int32_t equipId) {
    auto hero = Hero("ChangeEquip");
    if (hero == nullptr)
        return;
    switch (static_cast<EquipPartType>(partType)) {
        case EquipPartType::Weapons:
            hero->Weapons = equipId;
            break;
        case EquipPartType::Head:
            hero->Head = equipId;
            break;
        case EquipPartType::Clothing:
            hero->Clothing = equipId;
            break;
        case EquipPartType::Back:
            hero->Back = equipId;
            break;
        default:
            break;
    }
}

void RoleInterface::ChangeEquipAddition(std::int32_t partIndex, std::int32_t rank, float random) {
    auto hero = Hero("ChangeEquipAddition");
    if (hero == nullptr || !InParts(partIndex, "ChangeEquipAddition"))
        return;
    hero->EquipPartRank[static_cast<std::size_t>(partIndex)] = rank;
    hero->EquipPartRandom[static_cast<std::size_t>(partIndex)] = random;
}

// 0 can be a stored rank, a missing hero or a wrong part; only the log tells them apart.
std::int32_t RoleInterface::GetEquipAdditionRank(std::int32_t partIndex) {
    auto hero = Hero("GetEquipAdditionRank");
    if (hero == nullptr || !InParts(partIndex, "GetEquipAdditionRank"))
        return 0;
    return hero->EquipPartRank[static_cast<std::size_t>(partIndex)];
}

float RoleInterface::GetEquipAdditionRandom(std::int32_t partIndex) {
    auto hero = Hero("GetEquipAdditionRandom");
    if (hero == nullptr || !InParts(partIndex, "GetEquipAdditionRandom"))
        return 0.0f;
    return hero->EquipPartRandom[static_cast<std::size_t>(partIndex)];
}

// Adds offset to the stored rate and keeps the sum from falling below -8; there is no upper limit.
// The limited value is what is stored: -7 with offset -3 gives -8, and a later +2 gives -6, not
// -8.
void RoleInterface::CalcDifficultyRate(std::int32_t offset) {
    const std::int32_t rate =
        std::max(-8, DataMgr::Get<std::int32_t>(PropertyId::DifficultyRate) + offset);
    DataMgr::SetValue<std::int32_t>(PropertyId::DifficultyRate, rate);
    platform::Log::Info("难度系数:  " + std::to_string(rate));
}
