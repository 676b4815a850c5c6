// One buff on one unit. A buff is created (in no group), entered and appended by its BuffGroup,
// possibly reset any number of times, and removed: a removed buff drops its configuration and its
// unit, ignores triggers, timer firings and removal, and stays removed. Buffs are shared: the group
// holds them, and so may whoever keeps a buff it added.
//
// Contract:
// - The buff works on its own copy of its configuration (see BuffConfigData).
// - OnEnter starts the buff's timers on its unit's battle timer list: with a duration, an expiry
//   check every second of battle time that removes the buff once the engine's clock (BattleClock)
//   reached its creation time plus Duration; with an interval, a trigger at every interval. Both
//   repeat until the buff stops them (Reset, OnRemove). Timer firings reach the buff only while it
//   lives and is not removed. Then the effects are entered.
// - Effects are entered at most once at a time: the toggle condition, checked at each update,
//   removes them when it turns false and enters them again when it turns true (after the enter at
//   OnEnter it counts as true), and the removal runs the remove effects only while they are
//   entered, so every enter is balanced by exactly one remove.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "battle/BuffConfigData.h"
#include "battle/BuffSource.h"

class Battlefield;
class IUnit;

class BuffData : public std::enable_shared_from_this<BuffData> {
public:
    // The buff works on a copy of the configuration; its creation time is now.
    BuffData(int32_t id, std::string name, const BuffConfigData& config, IUnit* user,
             BuffSource source);

    // From the asset "Buffs/{id}"; null (after a log line) when there is no such asset.
    static std::shared_ptr<BuffData> CreateBuff(int32_t id, std::string name, IUnit* user,
                                                BuffSource source);
    static std::shared_ptr<BuffData> CreateBuff(int32_t id, std::string name,
                                                const BuffConfigData& config, IUnit* user,
                                                BuffSource source);

    // Takes Duration from the configuration, starts the timers and enters the effects.
    void OnEnter();
    // Unless the buff is removed, a condition fails or the trigger count is used up: counts one
    // trigger and runs the effects in order; an effect that removes the buff ends the walk.
    void OnTrigger(Battlefield* battle);
    // The unit's per-frame update: a disposable buff leaves; the toggle condition is checked.
    void OnUpdate();
    // False when OnUpdate would do nothing: the buff is removed, or neither disposable nor
    // switched by a toggle condition.
    bool NeedsUpdate() const {
        return !IsRemoved() && !_isRemoving &&
               (_config->isDisposable || _config->toggleCondition != nullptr);
    }
    // Layers and trigger count back to 0, timers stopped for good, resettable effects reset.
    void Reset();
    // The remove effects (while entered), the timers stopped, the configuration and unit dropped.
    void OnRemove();
    // Starts the expiry check and the interval trigger that the configuration asks for on the
    // battlefield's timer list, replacing timers the buff already runs.
    void StartTimer(Battlefield* battle, IUnit* unit);

    int32_t Id() const { return _id; }
    BuffSource Source() const { return _source; }
    // Null once removed.
    BuffConfigData* ConfigLogic() const { return _config.get(); }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // Null once removed.
    IUnit* User() const { return _user; }
    bool IsRemoved() const { return _user == nullptr; }
    int32_t Layer() const { return _layer; }
    void SetLayer(int32_t layer) { _layer = layer; }
    // Seconds from creation the buff lasts; 0 until it is entered with a duration.
    float Duration() const { return _duration; }
    void SetDuration(float duration) { _duration = duration; }
    // 0 when the buff runs no such timer.
    uint32_t ExpiryTimerId() const { return _expiryTimerId; }
    uint32_t IntervalTimerId() const { return _intervalTimerId; }
    // How often the buff has triggered since it was created or last reset.
    int32_t MaxTriggerCount() const { return _maxTriggerCount; }
    float CreateGameTime() const { return _createGameTime; }
    bool ToggleConditionState() const { return _toggleConditionState; }
    // True while the effects are entered (from the enter to the removal or a toggle to false).
    bool IsEffectsEntered() const { return _effectsEntered; }

private:
    void EnterEffects();
    void RemoveEffects();
    void StopTimers();
    void RemoveFromGroup();

    int32_t _id;
    BuffSource _source;
    // Shared so that an effect walk keeps the configuration alive while an effect removes the
    // buff.
    std::shared_ptr<BuffConfigData> _config;
    std::string _name;
    IUnit* _user;
    int32_t _layer = 0;
    float _duration = 0.0f;
    Battlefield* _timerBattle = nullptr;
    uint32_t _expiryTimerId = 0;
    uint32_t _intervalTimerId = 0;
    int32_t _maxTriggerCount = 0;
    float _createGameTime = 0.0f;
    bool _toggleConditionState = false;
    bool _effectsEntered = false;
    bool _isRemoving = false;
};
