// Buffs that let engine tests watch and steer the event dispatch: a buff triggering at one event
// runs a function, and a listener records "unit:Event" lines in the order events reach buffs.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/BehaviourKind.h"
#include "battle/BuffData.h"
#include "battle/BuffGroup.h"
#include "battle/EventType.h"
#include "battle/IBuffEffect.h"
#include "battle/IUnit.h"

const char* EventName(EventType event);

// A buff effect made of functions; unset ones do nothing. Its clones call the same functions.
class FnEffect : public BehaviourKind<FnEffect, IBuffEffect> {
public:
    using Fn = std::function<void(Battlefield*, IUnit*, BuffData*)>;

    explicit FnEffect(Fn trigger = {}, Fn enter = {}, Fn remove = {})
        : onTrigger(std::move(trigger)), onEnter(std::move(enter)), onRemove(std::move(remove)) {}

    void OnTrigger(Battlefield* b, IUnit* u, BuffData* d) override {
        if (onTrigger) onTrigger(b, u, d);
    }
    void OnEnter(Battlefield* b, IUnit* u, BuffData* d) override {
        if (onEnter) onEnter(b, u, d);
    }
    void OnRemove(Battlefield* b, IUnit* u, BuffData* d) override {
        if (onRemove) onRemove(b, u, d);
    }

    Fn onTrigger, onEnter, onRemove;
};

// Adds a buff to the unit from a configuration and returns it.
std::shared_ptr<BuffData> AddBuff(IUnit& unit, const BuffConfigData& config, int32_t id = 1);

// Adds a buff that runs fn each time the event reaches it.
std::shared_ptr<BuffData> OnEvent(IUnit& unit, EventType event, std::function<void()> fn,
                                  int32_t id = 1);

// Records "name:Event" in log each time one of the events reaches the unit's buffs.
void Listen(IUnit& unit, std::vector<std::string>& log, const std::vector<EventType>& events);

// Every event the engine raises itself.
const std::vector<EventType>& AllEngineEvents();
