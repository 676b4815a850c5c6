// One decision of the run director: the card, enemy and shop actions, each 0 for nothing or 1
// to 10. The look-ups read the director's action tables by position (MLAgentAction rows
// "card_action", "elite_action", "shop_action"; position n for action n, the entry's key is not
// consulted). An action of 0 (or below) looks nothing up and gives none; so does a missing row
// or configuration; a position past the end of the row gives none with the configuration's
// error "Action Value not found! ...".
#pragma once

#include <cstdint>
#include <string>

namespace QuarnConfig {
class MonsterEliteUp;
}  // namespace QuarnConfig

class SimpleAgent {
public:
    SimpleAgent() = default;
    SimpleAgent(int32_t playerCardAction, int32_t enemyAction, int32_t battleShopAction)
        : PlayerCardAction(playerCardAction),
          EnemyAction(enemyAction),
          BattleShopAction(battleShopAction) {}

    int32_t PlayerCardAction = 0;
    int32_t EnemyAction = 0;
    int32_t BattleShopAction = 0;

    // The next room is an elite room.
    bool FindEliteEnemy() const { return EnemyAction != 0; }
    // The elite power-up of the next normal waves; null when none.
    const QuarnConfig::MonsterEliteUp* GetEliteUp() const;
    // The extra card package's id; null when none.
    const std::string* DropRandomCardId() const;
    // The battle shop to open, only when a LevelShop row of that id exists; null otherwise.
    const std::string* GetBattleShopId() const;

    bool operator==(const SimpleAgent&) const = default;
};
