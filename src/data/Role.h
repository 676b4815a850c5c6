// One hero or boss: looks, stats, percent bonuses, worn equipment, spouse, slot skills, blessings
// and genes. The player-data store holds the current hero (role 1), the current boss (3) and the
// previous boss (2); every genealogy record holds one. Records are shared and changed in place.
//
// - The public fields, in declaration order, are the members of the record's JSON; the two
//   runtime lists are not saved and are reached only through their accessors.
// - A new record has exactly the defaults below (race 1, generation 1, everything else zero or
//   empty); a record read from JSON starts from them and takes the members the text names.
// - EquipPartRank and EquipPartRandom always have four entries, indexed by EquipPartType.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/Gene.h"
#include "data/Skill.h"

namespace Server {

class Role {
public:
    std::string Name;
    // The decimal text of the race, "00" and the skin index, read as a number (2001).
    std::int32_t SkinId = 0;
    bool IsMan = false;
    std::int32_t RaceId = 1;
    // "{Man|Woman}_Hair_{style}"
    std::string Hair;
    // The generation: genealogy records when the hero was made, plus one.
    std::int32_t seniority = 1;
    bool IsDeath = false;
    std::int32_t Attack = 0;
    float Hp = 0.0f;
    float HpRecover = 0.0f;
    std::int32_t HpMax = 0;
    float Mp = 0.0f;
    float MpRecover = 0.0f;
    std::int32_t MpMax = 0;
    float HpDrain = 0.0f;
    float ReduceRate = 0.0f;
    // Critical chance (stat "Crit")
    float Cr = 0.0f;
    float CritHit = 0.0f;
    float SkillCd = 0.0f;
    std::int32_t Lucky = 0;
    float AttackSpeed = 0.0f;
    float NormalAttack = 0.0f;
    float SkillDamage = 0.0f;
    float EliteDamage = 0.0f;
    float BossDamage = 0.0f;
    float LuckyP = 0.0f;
    float ItemDropP = 0.0f;
    float GetGoldP = 0.0f;
    // Damage bonuses of skills by quality: red 0, blue 2, yellow 4, green 1, purple 3.
    float RedDamage = 0.0f;
    float BlueDamage = 0.0f;
    float YellowDamage = 0.0f;
    float GreenDamage = 0.0f;
    float PurpleDamage = 0.0f;
    float HpMaxP = 0.0f;
    float MpMaxP = 0.0f;
    float AttackP = 0.0f;
    float ShopPriceP = 0.0f;
    float HpRecoverP = 0.0f;
    float MpRecoverP = 0.0f;
    float SkillCostReducePer = 0.0f;
    float Defence = 0.0f;
    std::int32_t Shield = 0;
    std::int32_t Level = 0;
    std::int32_t Breakthrough = 0;
    // The spouse's skin id, built like SkinId from CoupleRace.
    std::int32_t CoupleId = 0;
    std::string CoupleSkill;
    std::string CoupleName;
    std::int32_t CoupleRace = 0;
    std::string CoupleBlessId;
    // Worn equipment ids, 0 for none.
    std::int32_t Head = 0;
    std::int32_t Clothing = 0;
    std::int32_t Weapons = 0;
    std::int32_t Back = 0;
    std::array<std::int32_t, 4> EquipPartRank{};
    std::array<float, 4> EquipPartRandom{};
    std::vector<Skill> ListSkill;
    std::vector<std::string> BlessList;
    std::vector<std::string> ActiveBlessList;
    std::vector<Gene> GeneList;
    std::vector<std::string> ActiveGeneList;
    // The blessing inherited from the previous hero.
    std::vector<std::string> ListSkillOrBless;

    // floor(HpMax + HpMaxP x HpMax) in float arithmetic; the same for MP.
    std::int32_t GetHpMax() const;
    std::int32_t GetMpMax() const;
    // The damage bonus of a skill quality 0 to 4; 0 for another quality, which AddSkillDmgPer
    // ignores.
    float GetSkillDmgPer(std::int32_t quality) const;
    void AddSkillDmgPer(std::int32_t quality, float value);
    // The first skill of the highest level; null without skills.
    const Skill* MaxLevelSkill() const;

    const std::vector<std::string>& GetRuntimeActiveBlessList() const {
        return mRuntimeActiveBlessList;
    }
    void SetRuntimeActiveBlessList(std::vector<std::string> list) {
        mRuntimeActiveBlessList = std::move(list);
    }
    const std::vector<std::string>& GetRuntimeActiveGeneList() const {
        return mRuntimeActiveGeneList;
    }
    void SetRuntimeActiveGeneList(std::vector<std::string> list) {
        mRuntimeActiveGeneList = std::move(list);
    }

    bool operator==(const Role&) const = default;

    template <typename Self, typename Visit>
    static void Fields(Self& self, Visit&& visit);

private:
    std::vector<std::string> mRuntimeActiveBlessList;
    std::vector<std::string> mRuntimeActiveGeneList;
};

template <typename Self, typename Visit>
void Role::Fields(Self& self, Visit&& visit) {
    visit("Name", self.Name);
    visit("SkinId", self.SkinId);
    visit("IsMan", self.IsMan);
    visit("RaceId", self.RaceId);
    visit("Hair", self.Hair);
    visit("seniority", self.seniority);
    visit("IsDeath", self.IsDeath);
    visit("Attack", self.Attack);
    visit("Hp", self.Hp);
    visit("HpRecover", self.HpRecover);
    visit("HpMax", self.HpMax);
    visit("Mp", self.Mp);
    visit("MpRecover", self.MpRecover);
    visit("MpMax", self.MpMax);
    visit("HpDrain", self.HpDrain);
    visit("ReduceRate", self.ReduceRate);
    visit("Cr", self.Cr);
    visit("CritHit", self.CritHit);
    visit("SkillCd", self.SkillCd);
    visit("Lucky", self.Lucky);
    visit("AttackSpeed", self.AttackSpeed);
    visit("NormalAttack", self.NormalAttack);
    visit("SkillDamage", self.SkillDamage);
    visit("EliteDamage", self.EliteDamage);
    visit("BossDamage", self.BossDamage);
    visit("LuckyP", self.LuckyP);
    visit("ItemDropP", self.ItemDropP);
    visit("GetGoldP", self.GetGoldP);
    visit("RedDamage", self.RedDamage);
    visit("BlueDamage", self.BlueDamage);
    visit("YellowDamage", self.YellowDamage);
    visit("GreenDamage", self.GreenDamage);
    visit("PurpleDamage", self.PurpleDamage);
    visit("HpMaxP", self.HpMaxP);
    visit("MpMaxP", self.MpMaxP);
    visit("AttackP", self.AttackP);
    visit("ShopPriceP", self.ShopPriceP);
    visit("HpRecoverP", self.HpRecoverP);
    visit("MpRecoverP", self.MpRecoverP);
    visit("SkillCostReducePer", self.SkillCostReducePer);
    visit("Defence", self.Defence);
    visit("Shield", self.Shield);
    visit("Level", self.Level);
    visit("Breakthrough", self.Breakthrough);
    visit("CoupleId", self.CoupleId);
    visit("CoupleSkill", self.CoupleSkill);
    visit("CoupleName", self.CoupleName);
    visit("CoupleRace", self.CoupleRace);
    visit("CoupleBlessId", self.CoupleBlessId);
    visit("Head", self.Head);
    visit("Clothing", self.Clothing);
    visit("Weapons", self.Weapons);
    visit("Back", self.Back);
    visit("EquipPartRank", self.EquipPartRank);
    visit("EquipPartRandom", self.EquipPartRandom);
    visit("ListSkill", self.ListSkill);
    visit("BlessList", self.BlessList);
    visit("ActiveBlessList", self.ActiveBlessList);
    visit("GeneList", self.GeneList);
    visit("ActiveGeneList", self.ActiveGeneList);
    visit("ListSkillOrBless", self.ListSkillOrBless);
}

}  // namespace Server
