/*
 * Turns a skill's arguments into a shield amount and then serves as buff effect and shield with
 * that same amount. OnUsed fills the amount, the name and the paths before it hands the buff out,
 * because OnEnter, UpdateIcon and OnRemove only read them. OnTrigger notes the carrying buff, the
 * battle and the unit that Reduce later works with, since Reduce is given just the damage record
 * and an amount. The skill and the buff are held weakly, and steps that need one of them are
 * skipped or use the skill's name once it is gone.
 */
#include "battle/SkillShieldEffect.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "battle/Battlefield.h"
#include "battle/BehaviourReader.h"
#include "battle/BuffData.h"
#include "battle/BuffGroup.h"
#include "battle/IBattleView.h"
#include "battle/IUnit.h"
#include "battle/SkillData.h"
#include "battle/SkillOwnedEffect.h"
#include "battle/SkillReads.h"
#include "config/CfgSkill.h"
#include "platform/base/Log.h"

namespace Battle::Skill::Effect {

namespace {

// The index is the skill's quality, so the order of the entries matters: 2 gives Blue.
constexpr const char* kQualityColours[] = {"Red", "Green", "Blue", "Purple", "Yellow"};

const char* Flag(bool value) {
    return value ? "True" : "False";
}

}  // namespace

std::string ShieldEffect::ShieldPath(int32_t quality) {
    // Both -1 and 5 lie outside the table and get the normal path.
    if (quality < 0 || quality >= static_cast<int32_t>(std::size(kQualityColours))) {
        return kNormalPath;
    }
    return std::string("Prefab/Effect/Shield/Shield_") + kQualityColours[quality];
}

void ShieldEffect::OnUsed(ISkillReleaser*, IUnit* target, ::SkillData* data) {
    if (target == nullptr || data == nullptr)
        return;
    // The order of the reads is fixed: the percent, then the heal percent if isHurtReBlood, then
    // the seconds. The amount rounds down: 15 % of 333 is 49.95 and gives 49.
    const float percent = data->GetArg();
    // In double precision, so that round percents give round shields (10 % of 500 is 50).
    currentShield = static_cast<int32_t>(
        std::floor(percent * 0.01 * static_cast<double>(target->GetProperty(PropertyId::HP_MAX))));
    if (currentShield <= 0)
        return;
    skillData = data->weak_from_this();
    const ::CfgSkill* row = data->CfgSkill();
    _skillName = row != nullptr ? row->name : std::string();
    _effectPath = row != nullptr ? ShieldPath(row->quality) : std::string(kNormalPath);
    _iconPath = "UI/Skill/" + std::to_string(row != nullptr ? row->id : data->Id());
    if (isHurtReBlood)
        reBloodPer = data->GetArg();
    const float seconds = data->GetArg();
    target->Shield(data->Id(), _skillName, seconds, SkillOwnedEffect(this, data),
                   BuffSource::Skill);
}

void ShieldEffect::OnEnter(Battlefield* battlefield, IUnit* unit, BuffData*) {
    if (unit == nullptr)
        return;
    unit->SetIsShield(true);
    if (battlefield != nullptr && battlefield->View() != nullptr) {
        battlefield->View()->SetEffectState(unit, _effectPath, true);
    }
    UpdateIcon(battlefield);
}

void ShieldEffect::OnTrigger(Battlefield* battlefield, IUnit* unit, BuffData* carrier) {
    if (battlefield == nullptr || unit == nullptr || unit->IsIgnoreShield())
        return;
    // Noted anew at each registration. Before the first one, Reduce has no unit to heal and no
    // battle for the icon or the blast.
    buff = carrier != nullptr ? carrier->weak_from_this() : std::weak_ptr<BuffData>();
    battle = battlefield;
    user = unit;
    battlefield->DamageInfo().Shields.push_back(this);
}

void ShieldEffect::OnRemove(Battlefield* battlefield, IUnit* unit, BuffData*) {
    if (unit == nullptr)
        return;
    unit->SetIsShield(false);
    IBattleView* view = battlefield != nullptr ? battlefield->View() : nullptr;
    if (view == nullptr)
        return;
    view->SetEffectState(unit, _effectPath, false);
    if (!skillData.expired())
        view->HideBuff(_skillName);
}

// Whatever ReduceUnguarded changed before it threw stays changed, such as an amount already taken
// off currentShield.
void ShieldEffect::Reduce(DamageInfo& record, int32_t amount) {
    try {
        ReduceUnguarded(record, amount);
    } catch (const std::exception& e) {
        platform::Log::Info(std::string("info: ") + Flag(false) + "  " +
                            Flag(record.SourceUnit == nullptr) + "  " + Flag(skillData.expired()));
        platform::Log::Info(e.what());
    }
}

void ShieldEffect::ReduceUnguarded(DamageInfo& record, int32_t amount) {
    // Takes no more than is left: with 30 left, an amount of 50 takes 30 and goes on to the break
    // below, while 20 leaves 10 and returns there.
    const int32_t absorbed = std::min(currentShield, amount);
    if (absorbed > 0) {
        currentShield -= absorbed;
        const std::shared_ptr<BuffData> carrier = buff.lock();
        // Poison goes before healing: with both flags set, the heal can run only when the damage
        // has no source unit.
        if (isToxin && record.SourceUnit != nullptr) {
            if (::BuffGroup* group = record.SourceUnit->BuffGroup()) {
                group->AddBuff(toxinBuffId, carrier ? carrier->Name() : _skillName, 1, 1);
            }
        } else if (isHurtReBlood && record.Source == DamageSource::Attack && user != nullptr) {
            user->ReBloodPer(reBloodPer);
        }
        UpdateIcon(battle);
    }
    if (currentShield > 0)
        return;
    if (const std::shared_ptr<BuffData> carrier = buff.lock()) {
        if (BuffConfigData* config = carrier->ConfigLogic())
            config->isDisposable = true;
    }
    if (!isDestroyDamage || battle == nullptr || user == nullptr)
        return;
    // The blast needs the skill record for its argument; once that is gone, the shield breaks
    // without dealing damage.
    if (const std::shared_ptr<::SkillData> skill = skillData.lock()) {
        const int32_t blast = user->CalcDamage(skill->GetArg());
        battle->Damage(user, AttackDamageType::Group, blast, DamageSource::Skill);
    }
}

void ShieldEffect::UpdateIcon(Battlefield* battlefield) const {
    // A shield whose amount comes from its fields, without OnUsed, has no skill record and so
    // shows no icon.
    if (skillData.expired() || battlefield == nullptr || battlefield->View() == nullptr)
        return;
    battlefield->View()->UpdateBuff(_skillName, _iconPath, currentShield);
}

void ShieldEffect::Fields(BehaviourReader& reader) {
    reader.Field("currentShield", currentShield);
    reader.Field("isToxin", isToxin);
    reader.Field("toxinBuffId", toxinBuffId);
    reader.Field("isDestroyDamage", isDestroyDamage);
    reader.Field("isHurtReBlood", isHurtReBlood);
    reader.Field("reBloodPer", reBloodPer);
}

void ShieldEffect::Reads(SkillReads& reads) const {
    if (isToxin)
        reads.BuffId(toxinBuffId);
    reads.Always();
    // An amount of 0 ends OnUsed right after the percent, so the seconds, and with isHurtReBlood
    // the heal percent before them, count as conditional.
    reads.Sometimes(isHurtReBlood ? 2 : 1);
    if (isDestroyDamage)
        reads.Later();
}

}  // namespace Battle::Skill::Effect
