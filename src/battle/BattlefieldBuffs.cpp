// Abnormal states on the battlefield.
#include "battle/Battlefield.h"
#include "battle/BuffGroup.h"
#include "battle/EnumNames.h"
#include "battle/IUnit.h"

void Battlefield::AddAbnormalState(AbnormalStateType state, IUnit* unit, float duration,
                                   int32_t layers) {
    if (unit == nullptr || unit->IsDead() || unit->IsFreeAbnormal()) return;
    ::BuffGroup* group = unit->BuffGroup();
    if (group == nullptr) return;
    const auto id = static_cast<int32_t>(state);
    if (BuffData* existing = group->Get(id)) {
        existing->SetLayer(existing->Layer() + layers);
        existing->SetDuration(existing->Duration() + duration);
        OnTriggerEvent(EventType::AddSameAbnormal, unit);
        return;
    }
    std::shared_ptr<BuffData> buff =
        BuffData::CreateBuff(id, std::string(EnumToName(state)), unit, BuffSource::Skill);
    if (!buff) return;
    // The giver decides how long the state lasts, not the asset: 0 keeps it until an event or an
    // effect removes it.
    buff->ConfigLogic()->duration = duration;
    buff->SetLayer(buff->Layer() + layers);
    group->AddBuff(buff);
    OnTriggerEvent(EventType::AddNewAbnormal, unit);
}
