// One damage record of the damage pipeline. Buffs and rules change it at the damage events through
// Battlefield::DamageInfo(); the computation fills Damage, Shield and suckBlood. The battlefield
// reuses one record for every damage and makes another only for a damage that arrives while one
// is being processed.
#pragma once

#include <cstdint>
#include <vector>

#include "battle/DamageSource.h"

class IShield;
class IUnit;

struct DamageInfo {
    // The requested damage, at least 1.
    int32_t baseDmg = 0;
    // Flat damage added to the base.
    int32_t additional = 0;
    // Percent by which the whole result grows.
    int32_t finalPer = 0;
    // Percent bonus the source unit applies when it scales the base.
    int32_t additionalPer = 0;
    // Flat damage removed.
    int32_t eliminate = 0;
    // Percent of the base removed, on top of the damaged unit's ReduceRate.
    int32_t reduction = 0;
    // Damage absorbed by shields.
    int32_t Shield = 0;
    bool isImmune = false;
    bool isDodge = false;
    bool isCrit = false;
    // Extra life steal, percent of the final damage.
    int32_t recoveryBloodPer = 0;
    // The life steal healed to the source.
    float suckBlood = 0.0f;
    // Set only by records the battle screen builds for heal numbers.
    bool isHeal = false;
    // A damage that sends another one back (Battlefield::ReflectDamage). Reflectors leave it
    // alone: two reflectors facing each other would otherwise pass one damage back and forth
    // without end.
    bool isReflection = false;
    IUnit* DmgUnit = nullptr;
    // Null for poison.
    IUnit* SourceUnit = nullptr;
    DamageSource Source = DamageSource::Attack;
    // The final damage.
    int32_t Damage = 0;
    // The shields this damage meets, registered while it is prepared; emptied by the computation.
    std::vector<IShield*> Shields;

    // Prepares the record for a new damage; isHeal and Shields are left as they are.
    void Reset(DamageSource source, int32_t amount, IUnit* damaged, IUnit* sourceUnit);
    void AddEliminate(int32_t value) { eliminate += value; }
    // Computes Damage from the base, the bonuses and reductions, then lets the shields absorb it.
    // DmgUnit must be set.
    void CalcDamage();
};
