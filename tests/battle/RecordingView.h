// A battle view for engine tests: it keeps a copy of every report, and lets a test act inside the
// damage report as the battle screen does.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "battle/DamageInfo.h"
#include "battle/IBattleView.h"

class RecordingView : public IBattleView {
public:
    void SetBuffEffectState(IUnit*, const std::string& effectName, bool state) override {
        buffEffects.push_back(effectName + (state ? ":on" : ":off"));
    }
    void SetEffectState(IUnit*, const std::string& path, bool state) override {
        effects.push_back(path + (state ? ":on" : ":off"));
    }
    void OnUsedSkill(ISkillReleaser*, int32_t isPassive) override {
        usedSkills.push_back(isPassive);
    }
    void SetAttackBehavior(IUnit*, bool isStopAttack) override {
        attackBehaviors.push_back(isStopAttack);
    }
    void OnTips(const std::string& text) override { tips.push_back(text); }
    void UpdatePlayerSkillLevel(int32_t slotIndex, int32_t level) override {
        skillLevels.push_back({slotIndex, level});
    }
    void OnShowEquipInfoPanel(int32_t equipId) override { shownEquips.push_back(equipId); }
    void OnShowSkillInfoPanel(int32_t skillId, int32_t level) override {
        shownSkills.emplace_back(skillId, level);
    }
    void OnDamage(const DamageInfo& record) override {
        DamageInfo copy = record;
        copy.Shields.clear();
        damages.push_back(copy);
        records.push_back(&record);
        if (onDamage) onDamage(record);
    }
    void UpdateBuff(const std::string& key, const std::string& iconPath, int32_t number) override {
        buffIcons.push_back(key + " " + iconPath + " " + std::to_string(number));
    }
    void HideBuff(const std::string& key) override { hiddenBuffs.push_back(key); }

    // Copies of the reported records, and the records themselves (to tell reuse from new ones).
    std::vector<DamageInfo> damages;
    std::vector<const DamageInfo*> records;
    std::function<void(const DamageInfo&)> onDamage;

    std::vector<std::string> buffEffects;
    std::vector<std::string> effects;
    std::vector<int32_t> usedSkills;
    std::vector<bool> attackBehaviors;
    std::vector<std::string> tips;
    std::vector<int32_t> shownEquips;
    std::vector<std::pair<int32_t, int32_t>> shownSkills;
    // {slot, level}
    std::vector<std::pair<int32_t, int32_t>> skillLevels;
    // "key iconPath number"
    std::vector<std::string> buffIcons;
    std::vector<std::string> hiddenBuffs;
};
