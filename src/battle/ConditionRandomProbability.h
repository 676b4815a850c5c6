// The condition "Condition.RandomProbability": a chance of `per` in ten thousand
// (Common::IsRandomRange): 10000 or more always holds, 0 or less never. Every answer draws one
// number.
#pragma once

#include <cstdint>

#include "battle/BehaviourKind.h"
#include "battle/ICondition.h"

namespace Battle::Condition {

class RandomProbability : public BehaviourKind<RandomProbability, ICondition> {
public:
    int32_t per = 0;

    bool GetResult(Battlefield* battle, IUnit* unit) override;
    void Fields(BehaviourReader& reader) override;
};

}  // namespace Battle::Condition
