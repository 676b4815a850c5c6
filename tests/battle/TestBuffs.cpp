/*
 * Builds the buffs with which tests watch the event dispatch. Listen makes one buff per event
 * through OnEvent, which wraps a plain function in an FnEffect and installs it with AddBuff. When
 * the event reaches the unit's buffs, the function runs and appends its line to the caller's log.
 */
#include "TestBuffs.h"

const char* EventName(EventType event) {
    // Without a default branch, a compiler that warns about unhandled enum values can point out a
    // new event that has no name here.
    switch (event) {
        case EventType::Immediate: return "Immediate";
        case EventType::None: return "None";
        case EventType::CalcDamage: return "CalcDamage";
        case EventType::CauseDamage: return "CauseDamage";
        case EventType::BeHarm: return "BeHarm";
        case EventType::Attack: return "Attack";
        case EventType::NewSkill: return "NewSkill";
        case EventType::RoundStart: return "RoundStart";
        case EventType::RoundEnd: return "RoundEnd";
        case EventType::UseSkill: return "UseSkill";
        case EventType::DestroyShield: return "DestroyShield";
        case EventType::UsedSkill: return "UsedSkill";
        case EventType::Dead: return "Dead";
        case EventType::TeamAttack: return "TeamAttack";
        case EventType::TeamUsedSkill: return "TeamUsedSkill";
        case EventType::AttackBefore: return "AttackBefore";
        case EventType::BeHarmBefore: return "BeHarmBefore";
        case EventType::Crit: return "Crit";
        case EventType::DropEquip: return "DropEquip";
        case EventType::AttackAfter: return "AttackAfter";
        case EventType::ReBlood: return "ReBlood";
        case EventType::AddSameAbnormal: return "AddSameAbnormal";
        case EventType::AddNewAbnormal: return "AddNewAbnormal";
    }
    return "?";
}

std::shared_ptr<BuffData> AddBuff(IUnit& unit, const BuffConfigData& config, int32_t id) {
    auto buff = BuffData::CreateBuff(id, "test", config, &unit, BuffSource::Default);
    unit.BuffGroup()->AddBuff(buff);
    // The unit's buff group was given the same object, so a test can inspect or change the
    // installed buff through this pointer.
    return buff;
}

std::shared_ptr<BuffData> OnEvent(IUnit& unit, EventType event, std::function<void()> fn,
                                  int32_t id) {
    BuffConfigData config;
    config.triggerTiming = event;
    // The function goes in as FnEffect's first argument, the trigger; enter and remove stay unset.
    // The wrapper drops the three arguments of the effect call.
    config.effects.push_back(std::make_shared<FnEffect>(
        [fn = std::move(fn)](Battlefield*, IUnit*, BuffData*) { fn(); }));
    return AddBuff(unit, config, id);
}

void Listen(IUnit& unit, std::vector<std::string>& log, const std::vector<EventType>& events) {
    for (EventType event : events) {
        // The text, such as "hero:Attack", is fixed now and copied into the callback, while the
        // log is held by reference and must outlive the buffs.
        const std::string line = unit.Name() + ":" + EventName(event);
        OnEvent(unit, event, [&log, line] { log.push_back(line); });
    }
}

const std::vector<EventType>& AllEngineEvents() {
    // Leaves out Immediate, None, DestroyShield, Crit and DropEquip, which EventName does know.
    // The list is built on the first call and lives until the program ends, so the returned
    // reference stays valid.
    static const std::vector<EventType> events = {
        EventType::CalcDamage,   EventType::CauseDamage,   EventType::BeHarm,
        EventType::Attack,       EventType::NewSkill,      EventType::RoundStart,
        EventType::RoundEnd,     EventType::UseSkill,      EventType::UsedSkill,
        EventType::Dead,         EventType::TeamAttack,    EventType::TeamUsedSkill,
        EventType::AttackBefore, EventType::BeHarmBefore,  EventType::AttackAfter,
        EventType::ReBlood,      EventType::AddSameAbnormal, EventType::AddNewAbnormal,
    };
    return events;
}
