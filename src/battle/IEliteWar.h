// An elite fight installed on a battlefield by an event option's command text. While installed,
// the next enemy wave is built from it: one monster per id of MonsterIds, in cell order, an elite
// where MonsterEliteState is true, scaled by the generate-monster template GenerateId. When the
// fight ends, the battle system shows option OptionId and then calls OnBattleFinish.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class IEliteWar {
public:
    virtual ~IEliteWar() = default;
    virtual const std::vector<std::string>& MonsterIds() const = 0;
    virtual std::vector<bool> MonsterEliteState() const = 0;
    virtual int32_t GenerateId() const = 0;
    virtual int32_t OptionId() const = 0;
    // A win runs the fight's win command; either way the battlefield then forgets the fight.
    virtual void OnBattleFinish(bool isPlayerWin) = 0;
};
