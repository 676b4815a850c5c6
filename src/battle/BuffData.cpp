#include "battle/BuffData.h"

#include "battle/IUnit.h"

BuffData::BuffData(int32_t id, std::string name, const BuffConfigData& config, IUnit* user,
                   BuffSource source)
    : _id(id),
      _source(source),
      _config(std::make_shared<BuffConfigData>(config)),
      _name(std::move(name)),
      _user(user) {}

std::shared_ptr<BuffData> BuffData::CreateBuff(int32_t id, std::string name,
                                               const BuffConfigData& config, IUnit* user,
                                               BuffSource source) {
    return std::make_shared<BuffData>(id, std::move(name), config, user, source);
}

void BuffData::OnEnter() {
    if (IsRemoved()) return;
    const std::shared_ptr<BuffConfigData> config = _config;
    Battlefield* battle = _user->Battle();
    for (const auto& effect : config->effects) {
        if (effect) effect->OnEnter(battle, _user, this);
        if (IsRemoved()) return;
    }
}

void BuffData::OnTrigger(Battlefield* battle) {
    if (IsRemoved()) return;
    const std::shared_ptr<BuffConfigData> config = _config;
    if (config->maxTriggerCount > 0 && _maxTriggerCount >= config->maxTriggerCount) return;
    ++_maxTriggerCount;
    for (const auto& effect : config->effects) {
        if (effect) effect->OnTrigger(battle, _user, this);
        if (IsRemoved()) return;
    }
}

void BuffData::Reset() {
    _layer = 0;
    _maxTriggerCount = 0;
}

void BuffData::OnRemove() {
    if (IsRemoved()) return;
    const std::shared_ptr<BuffConfigData> config = _config;
    IUnit* user = _user;
    Battlefield* battle = user->Battle();
    for (const auto& effect : config->effects) {
        if (effect) effect->OnRemove(battle, user, this);
    }
    _config.reset();
    _user = nullptr;
    _layer = 0;
}
