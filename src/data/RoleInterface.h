// The rules that create role records and change the current hero. "The hero" is role 1 of the
// player-data store, read anew at every call and changed in place: such changes notify nobody
// and are saved with the next snapshot. Main thread only.
//
// - InitCreateRole(race): a new hero with rolled looks and the stats of the race's GenerateRole
//   row; InitManualCreateRole(race): the built-in boss "大魔王". Neither is stored.
// - Looks draw, in this order: the skin index, the sex (0 is a man), the hair style. A new
//   hero then rolls hp, attack, attack_speed, crit, crit_damage and defence, each uniform between
//   the row's min and max, both included. A race without a GenerateRole row raises the table's
//   KeyNotFoundError; a race without a skin count logs an error and takes skin index 0.
// - Bad input never reads or writes out of bounds: an index outside ListSkill or the four
//   equipment parts, or a skill id without a CfgSkill record, logs an error and changes nothing
//   (getters answer 0). Without a hero the rules log an error and change nothing.
// - DrawNewSkill(count) drops the first count skills, moves the rest forward and refills the
//   positions from there up to the fourth with random level-1 skills; with fewer skills than
//   count every existing position up to the fourth gets a new one.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/Role.h"
#include "data/Skill.h"
#include "data/SkillBless.h"

class RoleInterface {
public:
    static std::shared_ptr<Server::Role> InitCreateRole(std::int32_t race);
    static std::shared_ptr<Server::Role> InitManualCreateRole(std::int32_t race);

    // Stores the record as role 1, notifying role 1's callbacks.
    static void NewRole(std::shared_ptr<Server::Role> role);
    static void JumpNewbie();
    static void ChangeRoleName(const std::string& name);
    static void RoleUpgrade(std::int32_t level);

    // HP and MP to the effective maxima.
    static void RefreshHpOrMp();
    // Adds fractions of the effective maxima, capped there; a fraction of 0 or less adds
    // nothing.
    static void RecoverHpOrMp(float hp, float mp);
    // Takes the damage from HP, not below 0; returns the hero.
    static std::shared_ptr<Server::Role> GetHurtHp(std::int32_t attackHp);
    static float GetHpRecoverP(const Server::Role& role);
    static float GetMpRecoverP(const Server::Role& role);

    // A new skill of that CfgSkill record at that level; none (after an error) without a record.
    static std::optional<Server::Skill> GetSkill(std::int32_t id, std::int32_t level);
    static void AddSkill(std::int32_t skillId, std::int32_t level);
    static void ReplaceSkill(std::int32_t skillId, std::int32_t index, std::int32_t level);
    static void RemoveSkill(std::int32_t index);
    static void UpgradeSkill(std::int32_t skillId, std::int32_t level);
    static void AllUpgradeSkill(std::int32_t level);
    // The hero's own skill list after the draw; null without a hero.
    static std::vector<Server::Skill>* DrawNewSkill(std::int32_t count);
    // More than three skills.
    static bool IsSkillMax();
    static bool IsSameSkillId(std::int32_t skillId);
    static bool IsHasSkill(std::int32_t skillId);
    // The level of the first skill of that id; 0 when none.
    static std::int32_t GetSkillLevel(std::int32_t skillId);

    // The summary of a CfgBless record; none without one.
    static std::optional<Server::SkillBless> GetSkillBless(std::int32_t id);
    // Appends a non-empty id, also one already owned.
    static void AddSkillBless(const std::string& blessId);
    // Whether BlessList holds that id; rarity is always 0.
    static bool IsHaveBless(const std::string& id, std::int32_t& rarity);
    // As many blessings as the blessing table has rows, or more.
    static bool IsBlessBuffMax();
    static void AddRoleCoupleBless(Server::Role& role);
    // Appends every saved gene, in saved order, to the role's GeneList.
    static void AddRoleGene(Server::Role& role);

    // Sets the equipment field of an EquipPartType value; another value changes nothing.
    static void ChangeEquip(std::int32_t partType, std::int32_t equipId);
    static void ChangeEquipAddition(std::int32_t partIndex, std::int32_t rank, float random);
    static std::int32_t GetEquipAdditionRank(std::int32_t partIndex);
    static float GetEquipAdditionRandom(std::int32_t partIndex);

    // DifficultyRate := max(-8, DifficultyRate + offset), logged as "难度系数:  {value}".
    static void CalcDifficultyRate(std::int32_t offset);

private:
    static std::shared_ptr<Server::Role> CreateInitRole(std::int32_t race);

    static constexpr std::int32_t _manHairCount = 15;
    static constexpr std::int32_t _womanHairCount = 7;
};
