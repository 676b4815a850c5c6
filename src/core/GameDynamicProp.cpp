/*
 * Reads the current game state through one IGameStateSource shared by all instances and packs it
 * into analytics properties. The value getters first check a gate, a loaded save or a started
 * battle, and give 0 or an empty text when it is closed, so they can be called before a source is
 * set. GetDynamicSuperProperties combines their results with a few values read from the source
 * directly.
 */
#include "core/GameDynamicProp.h"

namespace {

// Player value ids of the data store (Server.PropertyId) read here.
constexpr int32_t kGold = 1;
constexpr int32_t kRank = 4;
constexpr int32_t kRankNum = 5;
constexpr int32_t kPulseNum = 7;
constexpr int32_t kBattleNum = 10;
constexpr int32_t kDifficultyRate = 12;

// The pointer is borrowed: nothing here deletes it, so the source must stay alive until SetSource
// replaces or clears it.
const IGameStateSource*& Source() {
    static const IGameStateSource* source = nullptr;
    return source;
}

}  // namespace

void GameDynamicProp::SetSource(const IGameStateSource* source) { Source() = source; }
const IGameStateSource* GameDynamicProp::GetSource() { return Source(); }
void GameDynamicProp::ResetForTests() { Source() = nullptr; }

bool GameDynamicProp::IsSaveLoaded() const { return Source() != nullptr && Source()->IsSaveLoaded(); }

bool GameDynamicProp::IsInBattle() const {
    return Source() != nullptr && Source()->HasBattlefield() && Source()->IsBattleStarted();
}

// Does not ask whether the battle has started, so it can hold while IsInBattle is false.
bool GameDynamicProp::HasHeroInBattlefield() const {
    return Source() != nullptr && Source()->HasBattlefield() && Source()->HasHeroUnit();
}

std::string GameDynamicProp::GetUserId() const {
    return IsSaveLoaded() ? Source()->CachedUserId() : std::string();
}

int32_t GameDynamicProp::GetSeniority() const { return IsInBattle() ? Source()->HeroSeniority() : 0; }
int32_t GameDynamicProp::GetLevel() const { return IsInBattle() ? Source()->HeroLevel() : 0; }
int32_t GameDynamicProp::GetRaceId() const { return IsInBattle() ? Source()->HeroRaceId() : 0; }
// Gold is a player value like pulse and rank, yet it reads 0 outside battle, while those two need
// only a loaded save.
int32_t GameDynamicProp::GetGold() const { return IsInBattle() ? Source()->PlayerValue(kGold) : 0; }
int32_t GameDynamicProp::GetPulse() const {
    return IsSaveLoaded() ? Source()->PlayerValue(kPulseNum) : 0;
}
int32_t GameDynamicProp::GetRank() const { return IsSaveLoaded() ? Source()->PlayerValue(kRank) : 0; }
int32_t GameDynamicProp::GetMaxRank() const {
    return IsSaveLoaded() ? Source()->PlayerValue(kRankNum) : 0;
}
int32_t GameDynamicProp::GetCardCount() const { return IsInBattle() ? Source()->CardCount() : 0; }
int32_t GameDynamicProp::GetCardPackageCount() const {
    return IsInBattle() ? Source()->CardPackageCount() : 0;
}

std::string GameDynamicProp::GetEquipSlot(int32_t slot) const {
    return IsInBattle() ? Source()->HeroEquipSlotName(slot) : std::string();
}

AnalyticsProperties GameDynamicProp::GetDynamicSuperProperties() const {
    const IGameStateSource* s = Source();
    bool withHero = HasHeroInBattlefield();
    AnalyticsProperties p = AnalyticsProperties::object();
    p["userid"] = GetUserId();
    p["seniority"] = GetSeniority();
    p["pulse"] = GetPulse();
    // Needs only a source, not a loaded save, unlike pulse and rank.
    p["battlenum"] = s ? s->PlayerValue(kBattleNum) : 0;
    p["maxrank"] = GetMaxRank();
    p["rank"] = GetRank();
    p["race"] = GetRaceId();
    p["difficulty"] = s ? s->PlayerValue(kDifficultyRate) : 0;
    p["gold"] = GetGold();
    p["cardcount"] = GetCardCount();
    p["cardpackagecount"] = GetCardPackageCount();
    // withHero is true only when a source is set, so s needs no null test of its own here.
    p["skillcardcount"] = withHero ? s->SkillCardCount() : 0;
    p["eliteroomcount"] = withHero ? s->EliteRoomCount() : 0;
    // The cast drops the fraction: 0.5 gives 50 and 0.756 gives 75.
    p["hp"] = withHero ? static_cast<int32_t>(s->PlayerRoleHp() * 100.0f) : 0;
    return p;
}
