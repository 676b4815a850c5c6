#include "battle/BuffGroup.h"

#include <algorithm>

#include "battle/IUnit.h"

void BuffGroup::AddBuff(const std::shared_ptr<BuffData>& buff) {
    if (!buff) return;
    buff->OnEnter();
    const BuffConfigData* config = buff->ConfigLogic();
    if (config != nullptr && config->triggerTiming == EventType::None && buff->User() != nullptr) {
        buff->OnTrigger(buff->User()->Battle());
    }
    _buffs.push_back(buff);
}

bool BuffGroup::Remove(const BuffData* buff) {
    const auto isBuff = [buff](const std::shared_ptr<BuffData>& b) { return b.get() == buff; };
    auto it = std::find_if(_buffs.begin(), _buffs.end(), isBuff);
    if (buff == nullptr || it == _buffs.end()) return false;
    // The removal effects may change the list, so keep the buff alive and look it up again.
    const std::shared_ptr<BuffData> keep = *it;
    keep->OnRemove();
    it = std::find_if(_buffs.begin(), _buffs.end(), isBuff);
    if (it != _buffs.end()) _buffs.erase(it);
    return true;
}

bool BuffGroup::Remove(int32_t id) { return Remove(Get(id)); }

BuffData* BuffGroup::Get(int32_t id) const {
    for (const auto& buff : _buffs) {
        if (buff->Id() == id) return buff.get();
    }
    return nullptr;
}

bool BuffGroup::IsAbnormal() const {
    return std::any_of(_buffs.begin(), _buffs.end(), [](const std::shared_ptr<BuffData>& b) {
        return b->Id() > kAbnormalStateIdFloor;
    });
}
