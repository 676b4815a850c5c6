/*
 * Keeps a unit's buffs under shared ownership and runs their enter, trigger, update and removal
 * steps around changes to the list. Adding by id looks for an existing buff first, creates one if
 * there is none, and then passes through the clash strategy, which also hands out the layers.
 * Effects may call back into the group while it works, so Remove searches again after the removal
 * effects and OnUpdate walks a copy instead of the live list.
 */
#include "battle/BuffGroup.h"

#include <algorithm>

#include "battle/IUnit.h"
#include "config/CfgBless.h"
#include "config/ConfigManager.h"

void BuffGroup::AddBuff(const std::shared_ptr<BuffData>& buff) {
    if (!buff) return;
    buff->OnEnter();
    const BuffConfigData* config = buff->ConfigLogic();
    if (config != nullptr && config->triggerTiming == EventType::None && buff->User() != nullptr) {
        buff->OnTrigger(buff->User()->Battle());
    }
    _buffs.push_back(buff);
}

BuffData* BuffGroup::AddBuff(int32_t id, const std::string& name, int32_t layers,
                             int32_t clashStrategy) {
    BuffData* buff = Get(id);
    if (buff == nullptr) {
        std::shared_ptr<BuffData> created =
            BuffData::CreateBuff(id, name, _user, BuffSource::Default);
        if (!created) return nullptr;
        AddBuff(created);
        // The raw pointer stays valid after created goes out of scope, because AddBuff has just
        // put a shared owner into _buffs.
        buff = created.get();
    }
    return AddBuffClashStrategy(buff, layers, clashStrategy);
}

BuffData* BuffGroup::AddBuff(int32_t id, int32_t layers, int32_t clashStrategy) {
    const CfgBless* bless = ConfigManager::GetCfg<CfgBless>(id, false);
    return AddBuff(id, bless != nullptr ? bless->name : std::string(), layers, clashStrategy);
}

BuffData* BuffGroup::AddBuffClashStrategy(BuffData* buff, int32_t layers, int32_t clashStrategy) {
    if (buff == nullptr) return nullptr;
    if (clashStrategy == kClashReplace) {
        const int32_t id = buff->Id();
        const std::string name = buff->Name();
        // The group may hold the last reference, so id and name are copied out before this call.
        // If no new buff can then be created, the old one is already gone and the caller gets
        // null.
        Remove(buff);
        std::shared_ptr<BuffData> created =
            BuffData::CreateBuff(id, name, _user, BuffSource::Default);
        if (!created) return nullptr;
        AddBuff(created);
        buff = created.get();
    }
    // Layers are added to what the buff has: 2 present and 3 given make 5. After a replacement the
    // count starts from the new buff's own layers.
    buff->SetLayer(buff->Layer() + layers);
    return buff;
}

std::shared_ptr<BuffData> BuffGroup::Create(int32_t id, std::string name, IUnit* unit,
                                            BuffSource source) {
    return BuffData::CreateBuff(id, std::move(name), BuffConfigData(), unit, source);
}

bool BuffGroup::Remove(const BuffData* buff) {
    const auto isBuff = [buff](const std::shared_ptr<BuffData>& b) { return b.get() == buff; };
    auto it = std::find_if(_buffs.begin(), _buffs.end(), isBuff);
    if (buff == nullptr || it == _buffs.end()) return false;
    // The removal effects may change the list, so keep the buff alive and look it up again.
    const std::shared_ptr<BuffData> keep = *it;
    keep->OnRemove();
    it = std::find_if(_buffs.begin(), _buffs.end(), isBuff);
    // A nested call made by the removal effects may have erased the buff already; the result is
    // still true.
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

bool BuffGroup::Contains(const BuffData* buff) const {
    return std::any_of(_buffs.begin(), _buffs.end(),
                       [buff](const std::shared_ptr<BuffData>& b) { return b.get() == buff; });
}

void BuffGroup::OnUpdate() {
    // Most frames no buff has anything to do; the pass below, which holds every buff, runs only
    // when one has, so a steady frame touches no reference count.
    const auto needsUpdate = [](const std::shared_ptr<BuffData>& b) { return b->NeedsUpdate(); };
    if (std::none_of(_buffs.begin(), _buffs.end(), needsUpdate)) return;
    // A nested update (a buff updating its unit) gets a buffer of its own.
    std::vector<std::shared_ptr<BuffData>> pass;
    // Taking the spare buffer leaves _updatePass empty, so a nested call cannot overwrite the list
    // being walked here.
    pass.swap(_updatePass);
    pass.assign(_buffs.begin(), _buffs.end());
    for (const std::shared_ptr<BuffData>& buff : pass) {
        // An earlier buff's update may have removed this one. The pass still keeps the object
        // alive, so it can be asked, and a buff that removes itself during its update is not
        // destroyed under its own call.
        if (!buff->IsRemoved() && Contains(buff.get())) buff->OnUpdate();
    }
    // Clearing drops the references at once but keeps the capacity, which the swap then hands back
    // for the next pass.
    pass.clear();
    _updatePass.swap(pass);
}
