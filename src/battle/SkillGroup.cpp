/*
 * Keeps a unit's skills in fixed slots and creates them through SkillData::CreateSkill for that
 * unit. Both Add overloads end in Set, the one place that fills a slot. Slots hold shared
 * references, while Set, Get and GetByIndex hand out plain pointers that own nothing.
 */
#include "battle/SkillGroup.h"

#include "platform/base/Log.h"

namespace {

bool IsSlot(int32_t slot) { return slot >= 0 && slot < SkillGroup::kSlotCount; }

}  // namespace

SkillData* SkillGroup::Set(int32_t id, int32_t slot, int32_t level) {
    if (!IsSlot(slot)) return nullptr;
    // Created before the slot is touched, so a failure keeps the old skill.
    std::shared_ptr<SkillData> skill = SkillData::CreateSkill(id, slot, _user);
    if (!skill) return nullptr;
    skill->SetLevel(level);
    _dataArray[static_cast<size_t>(slot)] = skill;
    return skill.get();
}

std::shared_ptr<SkillData> SkillGroup::CreateSingleSkill(int32_t id, int32_t level) {
    // The index -1 marks a skill outside the slots; the caller's reference alone keeps it alive at
    // first.
    std::shared_ptr<SkillData> skill = SkillData::CreateSkill(id, -1, _user);
    if (skill) skill->SetLevel(level);
    return skill;
}

void SkillGroup::Add(int32_t id, int32_t slot, int32_t level) {
    // The check covers every slot, not just the one asked for.
    if (Get(id) != nullptr) {
        platform::Log::Info("已经存在相同的SkillId: " + std::to_string(id));
        return;
    }
    Set(id, slot, level);
}

void SkillGroup::Add(int32_t id) {
    const int32_t slot = FindEmptyIndex();
    if (slot < 0) {
        platform::Log::Info("技能已经满了");
        return;
    }
    Set(id, slot, 1);
}

int32_t SkillGroup::FindEmptyIndex() const {
    for (int32_t slot = 0; slot < kSlotCount; ++slot) {
        if (!_dataArray[static_cast<size_t>(slot)]) return slot;
    }
    return -1;
}

bool SkillGroup::Remove(int32_t slot) {
    if (!IsSlot(slot)) return false;
    std::shared_ptr<SkillData>& skill = _dataArray[static_cast<size_t>(slot)];
    // OnRemove runs while the slot still holds the skill; an already empty slot also answers true.
    if (skill) skill->OnRemove();
    skill.reset();
    return true;
}

SkillData* SkillGroup::Get(int32_t id) const {
    for (const std::shared_ptr<SkillData>& skill : _dataArray) {
        // Scans from slot 0 up, so of two skills with one id the lower slot answers.
        if (skill && skill->Id() == id) return skill.get();
    }
    return nullptr;
}

// The temporary reference ends here, so the pointer is good only while the slot or another holder
// keeps the skill.
SkillData* SkillGroup::GetByIndex(int32_t slot) const { return Share(slot).get(); }

std::shared_ptr<SkillData> SkillGroup::Share(int32_t slot) const {
    if (!IsSlot(slot)) return nullptr;
    return _dataArray[static_cast<size_t>(slot)];
}

void SkillGroup::ResetCd() {
    for (const std::shared_ptr<SkillData>& skill : _dataArray) {
        if (skill) skill->ResetCd();
    }
}

void SkillGroup::Refresh() {
    for (const std::shared_ptr<SkillData>& skill : _dataArray) {
        if (skill) skill->Refresh();
    }
}

void SkillGroup::Clear() {
    for (std::shared_ptr<SkillData>& skill : _dataArray) skill.reset();
}
