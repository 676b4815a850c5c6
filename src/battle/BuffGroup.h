// A unit's buffs, in the order they were added (one id may occur twice).
//
// AddBuff enters the buff's effects and, for a buff that triggers at None, triggers it once, and
// only then appends it: while its enter effects and its immediate trigger run, the buff is not yet
// in the group. Remove runs the buff's removal first and then takes it out of the list.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/AbnormalStateType.h"
#include "battle/BuffData.h"

class IUnit;

class BuffGroup {
public:
    explicit BuffGroup(IUnit* user) : _user(user) {}

    void AddBuff(const std::shared_ptr<BuffData>& buff);
    // False when the buff is not in the group.
    bool Remove(const BuffData* buff);
    // Removes the first buff with the id.
    bool Remove(int32_t id);
    // The first buff with the id, or null.
    BuffData* Get(int32_t id) const;
    bool IsHasBuff(int32_t id) const { return Get(id) != nullptr; }
    bool IsAbnormalState(AbnormalStateType state) const {
        return IsHasBuff(static_cast<int32_t>(state));
    }
    // True when any buff is an abnormal state (an id above 12000).
    bool IsAbnormal() const;
    // A copy of the list.
    std::vector<std::shared_ptr<BuffData>> Buffs() const { return _buffs; }
    // The list itself, for walks that copy it into a buffer of their own.
    const std::vector<std::shared_ptr<BuffData>>& BuffList() const { return _buffs; }
    IUnit* User() const { return _user; }

private:
    std::vector<std::shared_ptr<BuffData>> _buffs;
    IUnit* _user;
};
