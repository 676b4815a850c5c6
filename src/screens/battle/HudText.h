// One floating number of the battle screen (the item template "Prefab/UI/Battle/Item/
// UIHudTextItem", label "Hp"). PlayTween plays it over a unit's node and completes when it has
// finished, 0.75 s of game time later:
// - font: "HealFont" for a heal, else "CritFont" for a critical hit, else "SkillFont" for damage
//   of a skill or buff, else "NormalFont"; white, the amount in decimal;
// - it starts at scale 0 on the unit's position, moved by (x, 30) with x drawn from -34 to 33;
// - it grows to 1 in 0.15 s (in-out-back), shakes its rotation for 0.15 s and waits 0.3 s;
// - it fades to alpha 0.3 while rising by 90 units, both in 0.3 s, and waits 0.3 s.
// A number whose node goes away part-way ends early.
#pragma once

#include "battle/DamageInfo.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/Task.h"
#include "ui/UIBaseComp.h"

class UITextComp;

class HudText : public UIBaseComp {
public:
    static constexpr float kScaleSeconds = 0.15f;
    static constexpr float kHoldSeconds = 0.3f;
    static constexpr float kRiseSeconds = 0.3f;
    static constexpr float kRise = 90.0f;
    static constexpr float kLift = 30.0f;

    // The font of a record, by the rule above.
    static const char* FontFor(const DamageInfo& info);

    platform::Task<> PlayTween(DamageInfo info, platform::Transform* unitTransform);

    UITextComp* Label() const { return _uIText; }

protected:
    void InitProperties() override;

private:
    UITextComp* _uIText = nullptr;
};
