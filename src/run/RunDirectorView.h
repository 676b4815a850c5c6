// What the battle system reads of the run director's latest decision: the elite power-up of the
// next wave and the battle shop to open between fights. A missing director, or one without a
// decision yet, reads as zeros: no power-up and no shop.
//
// Tests stand in for the director with SetForTests; ResetForTests goes back to no decision.
#pragma once

#include <functional>
#include <string>

namespace QuarnConfig {
class MonsterEliteUp;
}

class RunDirectorView {
public:
    using EliteUpSource = std::function<const QuarnConfig::MonsterEliteUp*()>;
    using ShopSource = std::function<std::string()>;

    // The MonsterEliteUp row the decision's enemy action names; null for none.
    static const QuarnConfig::MonsterEliteUp* GetEliteUp();
    // The shop id of the decision's shop action; empty for none.
    static std::string GetBattleShopId();

    static void SetForTests(EliteUpSource eliteUp, ShopSource shop);
    static void ResetForTests();
};
