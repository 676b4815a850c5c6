#include "run/RunDirectorView.h"

#include <utility>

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

// The director is not wired into this system yet: without it every decision reads as none.
const QuarnConfig::MonsterEliteUp* RunDirectorView::GetEliteUp() {
    return EliteUpOverride() ? EliteUpOverride()() : nullptr;
}

std::string RunDirectorView::GetBattleShopId() {
    return ShopOverride() ? ShopOverride()() : std::string();
}

void RunDirectorView::SetForTests(EliteUpSource eliteUp, ShopSource shop) {
    EliteUpOverride() = std::move(eliteUp);
    ShopOverride() = std::move(shop);
}

void RunDirectorView::ResetForTests() {
    SetForTests({}, {});
}
