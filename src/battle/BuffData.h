// One buff on one unit. A buff is created (in no group), entered and appended by its BuffGroup,
// possibly reset any number of times, and removed: a removed buff drops its configuration and its
// unit, ignores triggers and stays removed. Buffs are shared: the group holds them, and so may
// whoever keeps a buff it added (a shield effect keeps its shield buff).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "battle/BuffConfigData.h"
#include "battle/BuffSource.h"

class Battlefield;
class IUnit;

class BuffData {
public:
    // The buff works on a copy of the configuration.
    BuffData(int32_t id, std::string name, const BuffConfigData& config, IUnit* user,
             BuffSource source);

    static std::shared_ptr<BuffData> CreateBuff(int32_t id, std::string name,
                                                const BuffConfigData& config, IUnit* user,
                                                BuffSource source);

    // Enters the effects, in order.
    void OnEnter();
    // Runs the effects, in order, unless the buff is removed or has used up its triggers; an
    // effect that removes the buff ends the walk.
    void OnTrigger(Battlefield* battle);
    // Starts the trigger count and the layers over.
    void Reset();
    // Runs the effects' removal and drops the configuration and the unit; nothing once removed.
    void OnRemove();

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
    float Duration() const { return _duration; }
    void SetDuration(float duration) { _duration = duration; }
    // How often the buff has triggered since it was created or last reset.
    int32_t MaxTriggerCount() const { return _maxTriggerCount; }

private:
    int32_t _id;
    BuffSource _source;
    // Shared so that an effect walk keeps the configuration alive while an effect removes the
    // buff.
    std::shared_ptr<BuffConfigData> _config;
    std::string _name;
    IUnit* _user;
    int32_t _layer = 0;
    float _duration = 0.0f;
    int32_t _maxTriggerCount = 0;
};
