/*
 * Puts one cell's stats behind the unit interface the battle engine works with: property ids are
 * translated to stat names, and reads and writes then go to the cell the unit holds. Skill effects
 * split in two: the kinds a unit carries out itself act on the battle, the card table or the run's
 * counters, and the others go to the cell's stat set. Damage is worked out from the role record,
 * the battle's temporary bonuses and the target. The buff and skill groups belong to the unit and
 * are gone after Clear or OnDead, so methods using them test for null.
 */
#include "run/KelvaroUnit.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "battle/Battlefield.h"
#include "battle/BuffConfigData.h"
#include "battle/BuffData.h"
#include "battle/DamageInfo.h"
#include "battle/SkillData.h"
#include "config/CfgSkill.h"
#include "config/ConfigSystem.h"
#include "config/Monster.h"
#include "config/SkillEffect.h"
#include "core/Global.h"
#include "data/DataMgr.h"
#include "data/PlayerInterface.h"
#include "data/PropertyId.h"
#include "data/Role.h"
#include "data/ServerSaver.h"
#include "platform/base/Log.h"
#include "platform/stats/StatSet.h"
#include "run/BattleSystem.h"
#include "run/CellData.h"
#include "run/StatsContentCheck.h"
#include "run/cards/CardWorldManager.h"

using Battle::PropertyId;
using platform::Log;

namespace {

// The stat a property is read from and the one it is written to. Both views point at string
// literals, so they stay valid for the whole run.
struct PropertyNames {
    std::string_view read;
    std::string_view write;
};

// Built on the first call and shared by all units. Only HP_MAX and MP_MAX read and write different
// stats: reads take the "Real" stat, writes the one without that suffix.
const std::unordered_map<PropertyId, PropertyNames>& PropertyMap() {
    static const std::unordered_map<PropertyId, PropertyNames> map = {
        {PropertyId::ATTACK, {"Attack", "Attack"}},
        {PropertyId::ATTACK_SPEED, {"AttackSpeedReal", "AttackSpeedReal"}},
        {PropertyId::DEFEND, {"DefenceReal", "DefenceReal"}},
        {PropertyId::CRIT_PER, {"Crit", "Crit"}},
        {PropertyId::CRIT_DMG_PER, {"CritHit", "CritHit"}},
        {PropertyId::SHIELD, {"Shield", "Shield"}},
        {PropertyId::ATTACK_DMG_PER, {"NormalAttack", "NormalAttack"}},
        {PropertyId::SKILL_DMG_PER, {"SkillDamage", "SkillDamage"}},
        {PropertyId::HP, {"Hp", "Hp"}},
        {PropertyId::HP_MAX, {"HpMaxReal", "HpMax"}},
        {PropertyId::HP_RE_SECOND, {"HpRecover", "HpRecover"}},
        {PropertyId::MP, {"Mp", "Mp"}},
        {PropertyId::MP_MAX, {"MpMaxReal", "MpMax"}},
        {PropertyId::MP_RE_SECOND, {"MpRecover", "MpRecover"}},
        {PropertyId::SKILL_CD_PER, {"SkillCd", "SkillCd"}},
        {PropertyId::SUCK_BLOOD, {"HpDrain", "HpDrain"}},
        {PropertyId::ReduceRate, {"ReduceRate", "ReduceRate"}},
        {PropertyId::LUCKY, {"Lucky", "Lucky"}},
        {PropertyId::HP_MAX_PER, {"HpMaxP", "HpMaxP"}},
        {PropertyId::HP_RE_SECOND_PER, {"HpRecoverP", "HpRecoverP"}},
        {PropertyId::MP_MAX_PER, {"MpMaxP", "MpMaxP"}},
        {PropertyId::MP_RE_SECOND_PER, {"MpRecoverP", "MpRecoverP"}},
        // The role record's stat: the MP-cost reduction a role carries reaches the engine.
        {PropertyId::SKILL_COST_REDUCE_Per, {"SkillCostReducePer", "SkillCostReducePer"}},
        {PropertyId::ATTACK_PER, {"AttackP", "AttackP"}},
        {PropertyId::SENIORITY, {"seniority", "seniority"}},
        {PropertyId::ECHO_ATTACK_RATE, {"EchoAttackRate", "EchoAttackRate"}},
    };
    return map;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// A whole-number text, else 0.
int32_t WholeNumber(std::string_view text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing text spoils the number: "12" gives 12, while "12a", an empty text and a value
    // beyond int32_t give 0.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

KelvaroUnit::KelvaroUnit(::Battlefield* battle, CampType camp, uint32_t id,
                         std::shared_ptr<::CellData> cell)
    : _battle(battle),
      _camp(camp),
      _uid(id),
      _cell(std::move(cell)),
      _buffGroup(std::make_unique<::BuffGroup>(this)),
      _skillGroup(std::make_unique<::SkillGroup>(this)) {
    // Five is the most CalcDamage can collect: attack, skill damage, skill quality, one of elite
    // or boss, and the record's own percentage.
    rateList.reserve(5);
    // Only a monster's cell brings a racial passive, and only when the configuration is up. The
    // cell itself must not be null, as it is read here without a test.
    if (_cell->EnemyInfo && Global::Cfg != nullptr) {
        const QuarnConfig::Monster& row = Global::Cfg->GetCfgMonster(_cell->EnemyInfo->Id);
        if (row.raceSkillId() > 0)
            SetPassiveSkill(row.raceSkillId());
    }
}

KelvaroUnit::~KelvaroUnit() = default;

// An id without an entry gives an empty name, which the property methods turn into a read of 0 or
// a write that does nothing.
std::string_view KelvaroUnit::GetPropertyName(PropertyId id, bool isSet) {
    const auto& map = PropertyMap();
    auto it = map.find(id);
    if (it == map.end())
        return {};
    return isSet ? it->second.write : it->second.read;
}

std::string KelvaroUnit::Name() const {
    return std::string("[camp:") + (_camp == CampType::Player ? "Player" : "Enemy") +
           "  uid:" + std::to_string(_uid) + "]";
}

bool KelvaroUnit::IsAbnormal() const {
    return _buffGroup != nullptr && _buffGroup->IsAbnormal();
}

bool KelvaroUnit::IsDead() const {
    return GetProperty(PropertyId::HP) <= 0.0f;
}

int32_t KelvaroUnit::MeleeType() const {
    // Role data wins over enemy data: a cell with RoleInfo answers 0 even if it also has
    // EnemyInfo. For monsters 1 is melee and 2 is ranged.
    if (_cell->RoleInfo || !_cell->EnemyInfo)
        return 0;
    return _cell->EnemyInfo->IsMelee ? 1 : 2;
}

int32_t KelvaroUnit::MonsterRoleType() const {
    if (_cell->RoleInfo || !_cell->EnemyInfo)
        return 0;
    return static_cast<int32_t>(_cell->EnemyInfo->RoleType);
}

bool KelvaroUnit::IsIgnoreShield() const {
    return GetProperty(PropertyId::SHIELD_STATE_NUM) > 0.0f;
}

// --- Properties ------------------------------------------------------------------------------

void KelvaroUnit::AddProperty(PropertyId id, float value) {
    // The written stat takes the amount: for HP_MAX that is "HpMax", whose percentage bonus the
    // read one already carries and would otherwise be added again.
    const std::string_view written = GetPropertyName(id, true);
    if (written.empty())
        return;
    // The sum is floored at 0 but has no upper limit here: 30 HP with -50 becomes 0, which IsDead
    // counts as dead.
    SetProperty(id, std::max(0.0f, _cell->GetStatCurrentValue(written) + value));
}

void KelvaroUnit::SetProperty(PropertyId id, float value) {
    const std::string_view written = GetPropertyName(id, true);
    if (!written.empty())
        _cell->SetStatCurrentValue(written, value, false);
}

float KelvaroUnit::GetProperty(PropertyId id) const {
    const std::string_view read = GetPropertyName(id, false);
    return read.empty() ? 0.0f : _cell->GetStatCurrentValue(read);
}

float KelvaroUnit::GetStatsValue(const std::string& name) const {
    // Goes to the stat set by name, past the property map, so stats without a PropertyId can be
    // reached too. A missing set or stat reads as 0.
    platform::StatSet* stats = _cell->Stats();
    const platform::Stat* stat = stats == nullptr ? nullptr : stats->Find(name);
    return stat == nullptr ? 0.0f : stat->Value();
}

void KelvaroUnit::SetStatsValue(const std::string& name, float value) {
    platform::StatSet* stats = _cell->Stats();
    // A name the set does not know is ignored; no stat is created for it.
    if (platform::Stat* stat = stats == nullptr ? nullptr : stats->Find(name))
        stat->SetValue(value);
}

// --- Effects ---------------------------------------------------------------------------------

void KelvaroUnit::AddEffect(const QuarnConfig::SkillEffect* skillEffect,
                            const std::string& effectId, IUnit* source) {
    // Kinds handled in this branch never enter the stat set, so RemoveEffect has nothing to take
    // back for them. Types are matched by their beginning, which lets a row's type carry more text
    // after the kind.
    if (skillEffect != nullptr && StatsContentCheck::IsUnitKind(skillEffect->type())) {
        const std::string& type = skillEffect->type();
        if (StartsWith(type, "trigger_normalattack")) {
            if (Global::BattleSys != nullptr)
                Global::BattleSys->Attack(CampType::Player, 2);
        } else if (StartsWith(type, "new_card")) {
            if (CardWorldManager* table = CardWorldManager::mInst) {
                // The table's own position serves as both points of the new card.
                const platform::Vector3 at = table->GetTransform().Position();
                table->NewCard(skillEffect->value(), at, at, false);
            } else {
                Log::Warning("KelvaroUnit: no card table to deal the card " + skillEffect->value());
            }
        } else if (StartsWith(type, "new_packagecard")) {
            if (CardWorldManager* table = CardWorldManager::mInst)
                table->NewCardPackage(skillEffect->value());
            else
                Log::Warning("KelvaroUnit: no card table to deal the package " +
                             skillEffect->value());
        } else {
            // What is left of the unit kinds changes a counter by an amount.
            AddAmount(*skillEffect);
        }
        return;
    }
    platform::StatSet* stats = _cell->Stats();
    if (stats == nullptr)
        return;
    // A null source, or one of another unit class, gives a null pointer; the effect is then added
    // without source stats.
    auto* from = dynamic_cast<KelvaroUnit*>(source);
    // The origin goes in with the effect so that RemoveEffect can name the same one later.
    stats->AddEffect(effectId, from != nullptr ? from->_cell->Stats() : nullptr, _origin);
}

// Turns the row's value into a whole amount and adds it to the counter the type names. Types are
// compared in full here, and one that matches none changes nothing.
void KelvaroUnit::AddAmount(const QuarnConfig::SkillEffect& row) {
    int32_t amount = 0;
    // With a stat set the value may be a formula over its stats, and the fraction is cut toward
    // zero: 7.9 gives 7 and -2.7 gives -2. Without one only a plain whole number counts, and a
    // formula gives 0.
    if (platform::StatSet* stats = _cell->Stats())
        amount = static_cast<int32_t>(
            std::trunc(stats->Evaluate(StatsContentCheck::ToStatsText(row.value()))));
    else
        amount = WholeNumber(row.value());
    const std::string& type = row.type();
    if (type == "add,Gold") {
        PlayerInterface::AddProperty(Server::PropertyId::Gold, amount);
    } else if (type == "add,Pulse") {
        PlayerInterface::AddProperty(Server::PropertyId::PulseNum, amount);
    } else if (type == "add,CardDeck") {
        Server::ServerSaver& saver = Server::ServerSaver::GetInst();
        // The capacity lives in the save and counts as 15 until first stored, so an amount of 2
        // then saves 17. Saving does not depend on a card table; one that exists is told after the
        // new value is stored.
        const int32_t capacity = saver.Load<int32_t>("card_world_capacity", 15);
        saver.Save<int32_t>("card_world_capacity", capacity + amount);
        if (CardWorldManager* table = CardWorldManager::mInst)
            table->UpdateCardCount();
    }
}

void KelvaroUnit::RemoveEffect(const std::string& effectId) {
    Log::Info("RemoveEffect:" + effectId);
    platform::StatSet* stats = _cell->Stats();
    if (effectId.empty() || stats == nullptr)
        return;
    // With an origin set, the removal is limited to effects added under it; without one it goes by
    // the id alone.
    if (_origin.empty())
        stats->RemoveEffect(effectId);
    else
        stats->RemoveEffect(effectId, _origin);
}

// --- Damage ----------------------------------------------------------------------------------

int32_t KelvaroUnit::CalcDamage(float percent) {
    // Rounds up, so any positive fraction counts as a full point: 150 percent of an attack of 55
    // is 82.5 and gives 83.
    return static_cast<int32_t>(
        std::ceil(static_cast<double>(percent) * 0.01 * GetProperty(PropertyId::ATTACK)));
}

// Multiplies the base damage by one factor per percentage that applies. Bonuses from the role
// record need an attacker with RoleInfo; for a monster only the record's own percentage counts.
int32_t KelvaroUnit::CalcDamage(const DamageInfo& record) {
    // The list is a member reused between calls and keeps the rates of the latest calculation
    // until the next one.
    rateList.clear();
    const auto add = [this](float rate) {
        // A rate of 0 would be a factor of 1, so leaving it out does not change the result.
        if (rate != 0.0f)
            rateList.push_back(rate);
    };
    if (_cell->RoleInfo) {
        std::shared_ptr<Server::Role> role = _cell->GetRole();
        // The rules' bonuses stay out of the record; while installed they count here.
        std::unordered_map<PropertyId, float> held;
        if (_battle != nullptr)
            held = _battle->GetTriggerChanges(this);
        const auto heldOf = [&held](PropertyId id) {
            auto it = held.find(id);
            return it == held.end() ? 0.0f : it->second;
        };
        // A held bonus is summed with the role's own before it becomes a factor: 10 and 5 give
        // 1.15, not 1.10 times 1.05.
        add(role->AttackP + heldOf(PropertyId::ATTACK_PER));
        if (record.Source == DamageSource::Skill) {
            add(role->SkillDamage + heldOf(PropertyId::SKILL_DMG_PER));
            // The quality bonus comes from the skill the battle's releaser holds at this moment,
            // not from the damage record, so the calculation has to run while that skill is still
            // set there.
            const ::SkillData* skill =
                _battle != nullptr ? _battle->SkillReleaser().SkillData() : nullptr;
            if (skill != nullptr && skill->CfgSkill() != nullptr)
                add(role->GetSkillDmgPer(skill->CfgSkill()->quality));
        } else if (record.Source == DamageSource::Attack) {
            add(role->NormalAttack + heldOf(PropertyId::ATTACK_DMG_PER));
        }
        const auto* damaged = dynamic_cast<const KelvaroUnit*>(record.DmgUnit);
        // The bonuses against elites and bosses are for the Player camp only. An elite is
        // recognised by its EnemyInfo on a cell without RoleInfo, a boss by its RoleInfo, so at
        // most one of the two applies.
        if (_camp == CampType::Player && damaged != nullptr) {
            const ::CellData& target = *damaged->_cell;
            if (!target.RoleInfo && target.EnemyInfo &&
                target.EnemyInfo->RoleType == RoleType::Elite)
                add(role->EliteDamage);
            if (target.RoleInfo && target.RoleInfo->RoleType == RoleType::Boss)
                add(role->BossDamage);
        }
    }
    // Stands outside the role block, so it counts for every attacker.
    add(static_cast<float>(record.additionalPer));
    double factor = 1.0;
    for (float rate : rateList)
        factor *= 1.0 + static_cast<double>(rate) * 0.01;
    // Rates multiply rather than add up: a base of 100 with 20 and 50 gives 1.2 times 1.5, or 180.
    // Rounding happens once, at the end, so the single factors lose nothing.
    return static_cast<int32_t>(std::nearbyint(factor * record.baseDmg));
}

void KelvaroUnit::AddSkillDmgPer(int32_t quality, float value) {
    // Only a role record keeps bonuses by skill quality, which CalcDamage reads back; on a monster
    // the call does nothing.
    if (_cell->RoleInfo)
        _cell->GetRole()->AddSkillDmgPer(quality, value);
}

// --- Healing, timers, states -----------------------------------------------------------------

void KelvaroUnit::ReBlood(float amount) {
    amount -= GetProperty(PropertyId::DE_REBLOOD_PER) * amount;
    // A heal with nothing left to give raises no event either.
    if (amount <= 0.0f)
        return;
    AddProperty(PropertyId::HP, amount);
    SetProperty(PropertyId::REBLOOD_VALUE, amount);
    // Raised after the HP and the healed amount are written, so that listeners find the new
    // values.
    if (_battle != nullptr)
        _battle->OnTriggerEvent(EventType::ReBlood, this);
}

void KelvaroUnit::ReBloodPer(float percent) {
    // The share is taken of the maximum with its percentage bonus, since HP_MAX is read from
    // "HpMaxReal": 10 percent of 250 heals 25 before any reduction.
    ReBlood(static_cast<float>(percent * 0.01 * GetProperty(PropertyId::HP_MAX)));
}

void KelvaroUnit::ResetAttackTimer() {
    Log::Info("ResetAttackTimer name:" + Name() + " ");
}

void KelvaroUnit::ResetSkillCd() {
    if (_skillGroup != nullptr)
        _skillGroup->ResetCd();
}

void KelvaroUnit::Frozen() {
    // Uses a fixed length of 1, in the place where Vertigo passes its seconds.
    if (_battle != nullptr)
        _battle->AddAbnormalState(AbnormalStateType::Frozen, this, 1.0f, 0);
}

void KelvaroUnit::Vertigo(float seconds, const std::string&) {
    if (_battle != nullptr)
        _battle->AddAbnormalState(AbnormalStateType::Vertigo, this, seconds, 0);
}

BuffData* KelvaroUnit::Shield(int32_t shieldId, const std::string& name, float duration,
                              const std::shared_ptr<IBuffEffect>& effect, BuffSource source) {
    // After Clear there is no group to hold a shield, so callers must be ready for null.
    if (_buffGroup == nullptr)
        return nullptr;
    std::shared_ptr<BuffData> buff = ::BuffGroup::Create(shieldId, name, this, source);
    BuffConfigData* config = buff->ConfigLogic();
    // The timing, duration and effect are all set before AddBuff, so the group never receives a
    // half-configured buff. The shield acts just before harm and is removed at the end of the
    // round.
    config->triggerTiming = EventType::BeHarmBefore;
    config->removeTiming = EventType::RoundEnd;
    config->duration = duration;
    config->effects.push_back(effect);
    _buffGroup->AddBuff(buff);
    // The pointer does not own the buff: it is good only while the group, or another holder, keeps
    // it.
    return buff.get();
}

void KelvaroUnit::OnUpdate() {
    if (_buffGroup != nullptr)
        _buffGroup->OnUpdate();
}

// --- Life cycle ------------------------------------------------------------------------------

void KelvaroUnit::Clear() {
    // Buffs are removed one by one while both groups still exist, rather than just dropped with
    // the group. A second call finds no group and does nothing.
    if (_buffGroup != nullptr) {
        for (const std::shared_ptr<BuffData>& buff : _buffGroup->Buffs())
            _buffGroup->Remove(buff.get());
    }
    _buffGroup.reset();
    _skillGroup.reset();
}

void KelvaroUnit::OnDead() {
    // The passive skill goes first, while the buff and skill groups that Clear destroys are still
    // there.
    ClearPassiveSkill();
    Clear();
}
