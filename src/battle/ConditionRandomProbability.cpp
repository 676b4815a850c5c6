/*
 * Answers by a fresh random draw, so asking twice can give two results; per 2500 holds about one
 * time in four.
 */
#include "battle/ConditionRandomProbability.h"

#include "battle/BehaviourReader.h"
#include "data/Common.h"

namespace Battle::Condition {

bool RandomProbability::GetResult(Battlefield*, IUnit*) {
    return Common::IsRandomRange(static_cast<float>(per));
}

void RandomProbability::Fields(BehaviourReader& reader) { reader.Field("per", per); }

}  // namespace Battle::Condition
