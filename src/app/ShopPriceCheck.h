// The battle-shop part of `kelvaro --check-content`: a product of type Skill or Equip must cost at
// least what the reward dialog pays for turning anything its items can draw into gold (a skill
// 100, equipment its Equip row's price). A cheaper one would let the player buy, convert and
// repeat for gold.
//
// Reads the table set the content check built (nothing when it did not build). An equipment
// item without an Equip row is reported too, since its conversion gold is unknown.
#pragma once

#include <vector>

#include "config/ContentIssue.h"

class ShopPriceCheck {
public:
    static constexpr int kSkillConversionGold = 100;

    static std::vector<ContentIssue> Run();
};
