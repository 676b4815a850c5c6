/*
 * Backs the battle unit interface with a plain property map, and records many of the engine's
 * calls in lists and counters that a test can read afterwards. Damage and healing work from the
 * same map, so a test steers them by setting properties or by installing one of the hooks. The
 * battle pointer may be null: Frozen and Vertigo then do nothing, and ReBlood heals without
 * raising its event.
 */
#include "FakeUnit.h"

#include <algorithm>
#include <cmath>

#include "battle/Battlefield.h"

using Battle::PropertyId;

FakeUnit::FakeUnit(Battlefield* battle, CampType camp, std::string name, float hp)
    : _battle(battle), _camp(camp), _name(std::move(name)) {
    properties[PropertyId::HP] = hp;
    properties[PropertyId::HP_MAX] = hp;
}

// The floor at 0 loses the excess: adding -30 to 20 gives 0, and adding 30 afterwards gives 30,
// not 20. SetProperty has no such floor.
void FakeUnit::AddProperty(PropertyId id, float value) {
    SetProperty(id, std::max(0.0f, GetProperty(id) + value));
}

float FakeUnit::GetProperty(PropertyId id) const {
    auto it = properties.find(id);
    return it == properties.end() ? 0.0f : it->second;
}

void FakeUnit::AddEffect(const QuarnConfig::SkillEffect*, const std::string& effectId,
                         IUnit* source) {
    effects.push_back({effectId, source});
}

void FakeUnit::OnTriggerBattleEvent(const std::string& eventId, const std::vector<IUnit*>&) {
    battleEvents.push_back(eventId);
}

void FakeUnit::OnUpdate() {
    ++updates;
    if (onUpdate) onUpdate();
    _buffGroup.OnUpdate();
}

bool FakeUnit::CheckCondition(const std::string& text, const std::vector<IUnit*>&) {
    conditionsAsked.push_back(text);
    return condition ? condition(text) : true;
}

void FakeUnit::Frozen() {
    if (_battle != nullptr) _battle->AddAbnormalState(AbnormalStateType::Frozen, this, 1.0f, 0);
}

void FakeUnit::Vertigo(float seconds, const std::string&) {
    if (_battle != nullptr) _battle->AddAbnormalState(AbnormalStateType::Vertigo, this, seconds, 0);
}

int32_t FakeUnit::CalcDamage(float percent) {
    return static_cast<int32_t>(std::ceil(percent * 0.01f * GetProperty(PropertyId::ATTACK)));
}

int32_t FakeUnit::CalcDamage(const DamageInfo& record) {
    if (scaleDamage) return scaleDamage(record);
    // additionalPer counts in per cent, so a baseDmg of 50 with 20 gives 60. In the default
    // rounding mode nearbyint sends halves to the even number: 2.5 becomes 2.
    const float scaled = static_cast<float>(record.baseDmg) *
                         (1.0f + static_cast<float>(record.additionalPer) * 0.01f);
    return static_cast<int32_t>(std::nearbyint(scaled));
}

void FakeUnit::ReBlood(float amount) {
    // The list keeps the amount asked for, before DE_REBLOOD_PER cuts it. That property is a
    // fraction: at 0.25 a heal of 40 is recorded as 40 and adds 30. The hook runs before the
    // property is read, so a change it makes there counts for this heal.
    heals.push_back(amount);
    if (onReBlood) onReBlood();
    amount -= GetProperty(PropertyId::DE_REBLOOD_PER) * amount;
    // A heal cut down to nothing changes no HP and raises no ReBlood event.
    if (amount <= 0.0f) return;
    AddProperty(PropertyId::HP, amount);
    if (_battle != nullptr) _battle->OnTriggerEvent(EventType::ReBlood, this);
}

void FakeUnit::ReBloodPer(float percent) {
    // Double precision: 20 % of 1000 is 200.
    ReBlood(static_cast<float>(percent * 0.01 * GetProperty(PropertyId::HP_MAX)));
}

BuffData* FakeUnit::Shield(int32_t shieldId, const std::string& name, float duration,
                           const std::shared_ptr<IBuffEffect>& effect, BuffSource source) {
    std::shared_ptr<BuffData> buff = BuffGroup::Create(shieldId, name, this, source);
    BuffConfigData* config = buff->ConfigLogic();
    config->triggerTiming = EventType::BeHarmBefore;
    config->removeTiming = EventType::RoundEnd;
    config->duration = duration;
    config->effects.push_back(effect);
    _buffGroup.AddBuff(buff);
    return buff.get();
}

void FakeUnit::Clear() {
    ++clears;
    for (const auto& buff : _buffGroup.Buffs()) _buffGroup.Remove(buff.get());
}
