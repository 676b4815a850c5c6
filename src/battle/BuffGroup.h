// A unit's buffs, in the order they were added (one id may occur twice).
//
// Contract:
// - AddBuff enters the buff's effects and, for a buff that triggers at None, triggers it once, and
//   only then appends it: while its enter effects and its immediate trigger run, the buff is not
//   yet in the group.
// - Remove runs the buff's removal first and then takes it out of the list.
// - Adding by id creates the buff from the asset "Buffs/{id}" when the unit has none with that id;
//   an id without an asset adds nothing and gives null.
// - OnUpdate updates every buff that is in the group when the pass starts and is still in it, not
//   removed, when its turn comes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/AbnormalStateType.h"
#include "battle/BuffData.h"

class IUnit;

class BuffGroup {
public:
    // How AddBuffClashStrategy treats a buff the unit already has.
    static constexpr int32_t kClashReplace = 2;

    explicit BuffGroup(IUnit* user) : _user(user) {}

    void AddBuff(const std::shared_ptr<BuffData>& buff);
    // The unit's first buff with the id, or a new one from its asset (source Default) added; then
    // the clash strategy and the layers. The buff now in the group, or null without an asset.
    BuffData* AddBuff(int32_t id, const std::string& name, int32_t layers, int32_t clashStrategy);
    // The same, named after the blessing record of the same id.
    BuffData* AddBuff(int32_t id, int32_t layers, int32_t clashStrategy);
    // kClashReplace removes the buff and adds a new one of the same id and name from its asset;
    // any other value keeps it. Then the layers go to the buff now in the group.
    BuffData* AddBuffClashStrategy(BuffData* buff, int32_t layers, int32_t clashStrategy);
    // A buff of this group's kind with an empty configuration, not added: the caller fills its
    // configuration in and adds it.
    static std::shared_ptr<BuffData> Create(int32_t id, std::string name, IUnit* unit,
                                            BuffSource source);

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
    bool Contains(const BuffData* buff) const;
    // A copy of the list.
    std::vector<std::shared_ptr<BuffData>> Buffs() const { return _buffs; }
    // The list itself, for walks that copy it into a buffer of their own.
    const std::vector<std::shared_ptr<BuffData>>& BuffList() const { return _buffs; }
    void OnUpdate();
    IUnit* User() const { return _user; }

private:
    std::vector<std::shared_ptr<BuffData>> _buffs;
    IUnit* _user;
    // Reused by OnUpdate so a steady frame does not allocate.
    std::vector<std::shared_ptr<BuffData>> _updatePass;
};
