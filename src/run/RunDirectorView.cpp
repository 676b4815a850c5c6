/*
 * Answers from an installed test source when there is one, and otherwise from the current decision
 * of CardAgentBrain. The two sources are function-local statics, created on first use, and an
 * empty std::function means no override.
 */
#include "run/RunDirectorView.h"

#include <utility>

#include "run/CardAgentBrain.h"
#include "run/SimpleAgent.h"

namespace {

RunDirectorView::EliteUpSource& EliteUpOverride() {
    static RunDirectorView::EliteUpSource source;
    return source;
}

RunDirectorView::ShopSource& ShopOverride() {
    static RunDirectorView::ShopSource source;
    return source;
}

}  // namespace

// CurrentDecision is all zeros without a director or a decision, and zeros look nothing up.
const QuarnConfig::MonsterEliteUp* RunDirectorView::GetEliteUp() {
    if (EliteUpOverride())
        return EliteUpOverride()();
    return CardAgentBrain::CurrentDecision().GetEliteUp();
}

std::string RunDirectorView::GetBattleShopId() {
    if (ShopOverride())
        return ShopOverride()();
    const std::string* shop = CardAgentBrain::CurrentDecision().GetBattleShopId();
    // Copied into a string of the caller's own, with null turned into an empty id.
    return shop != nullptr ? *shop : std::string();
}

void RunDirectorView::SetForTests(EliteUpSource eliteUp, ShopSource shop) {
    EliteUpOverride() = std::move(eliteUp);
    ShopOverride() = std::move(shop);
}

void RunDirectorView::ResetForTests() {
    // Empty functions test false, so both look-ups return to the real decision.
    SetForTests({}, {});
}
