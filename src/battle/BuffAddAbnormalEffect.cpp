/*
 * Hands one abnormal state to units through the battlefield. The unit given to the trigger
 * receives nothing by itself: mode 1 takes only its camp from it, yet both modes need it.
 */
#include "battle/BuffAddAbnormalEffect.h"

#include "battle/Battlefield.h"
#include "battle/BehaviourReader.h"
#include "battle/IUnit.h"

namespace Battle::Buff {

void AddAbnormalEffect::OnTrigger(Battlefield* battle, IUnit* unit, BuffData*) {
    if (battle == nullptr || unit == nullptr) return;
    if (mode == 1) {
        // Two pointers of capture keep the callback inside std::function's own storage.
        const CampType enemies = Battlefield::ToEnemyCampType(unit->Camp());
        battle->ForeachUnits(enemies, [this, battle](IUnit* enemy) {
            battle->AddAbnormalState(type, enemy, time, 0);
        });
    } else if (mode == 2) {
        if (IUnit* source = battle->DamageInfo().SourceUnit) {
            battle->AddAbnormalState(type, source, time, 0);
        }
    }
}

void AddAbnormalEffect::Fields(BehaviourReader& reader) {
    // A key left out of the asset keeps its default, so without "mode" the effect works as mode 1.
    reader.Field("type", type);
    reader.Field("time", time);
    reader.Field("mode", mode);
}

}  // namespace Battle::Buff
