/*
 * Plays battle rounds without any screen, in fixed time steps. The battle's cells get stat sets
 * owned here, and each unit becomes a figure with a time for its next hit. A due figure attacks
 * through the battle; damage comes back through OnDamage, which passes it on as lost HP, and a
 * stat set reaching 0 removes its unit. When a camp is cleared, the round-end callback sets the
 * outcome that stops the loop. Call Open first, then Fight, with NextWave before each further
 * Fight, and Close at the end.
 */
#include "testing/HeadlessFight.h"

#include <algorithm>

#include "battle/Battlefield.h"
#include "battle/DamageInfo.h"
#include "battle/PropertyId.h"
#include "battle/SkillData.h"
#include "battle/SkillGroup.h"
#include "core/BattleEventTriggerArgs.h"
#include "core/MEventSystem.h"
#include "core/Observable.h"
#include "platform/base/Delegate.h"
#include "platform/scene/FrameDriver.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/stats/StatSet.h"
#include "run/BattleSystem.h"
#include "run/CellData.h"
#include "run/KelvaroUnit.h"

namespace {

constexpr const char* kFigureStats = "Stats/Figure";
// Seconds of delay per cell index before a monster's first hit, so that a row does not strike at
// once.
constexpr double kMonsterStagger = 0.3;
// A share of the swing interval, not seconds: the hit lands 40% into the swing.
constexpr double kHeroHitAt = 0.4;

double Interval(float speed) {
    // The floor avoids a division by zero: speed 2 gives 0.5 s, while speed 0 gives about 100 s.
    return 1.0 / std::max(0.01f, speed);
}

}  // namespace

HeadlessFight::HeadlessFight(BattleSystem& battle, float step, float limitSeconds)
    : _battle(battle), _step(step), _limit(limitSeconds) {
    // The root is added only when absent, so a test fixture's own or an earlier fight's is shared.
    if (platform::Scene::FindRoot("Observable") == nullptr)
        platform::GameObject::Create("Observable")->AddComponent<Observable>();
}

HeadlessFight::~HeadlessFight() {
    // The round-end callback holds a pointer to this object, so it must be removed before the
    // object goes.
    Close();
}

void HeadlessFight::Open() {
    _enemyCleared = 0;
    _playerCleared = 0;
    _battle.InitBattlefield();
    _battle.Battlefield()->SetView(this);
    _battle.onRoundEnd = [this](CampType camp) {
        if (camp == CampType::Enemy) {
            ++_enemyCleared;
            _outcome = Outcome::Won;
        } else if (camp == CampType::Player) {
            ++_playerCleared;
            _outcome = Outcome::Lost;
        }
    };
    _battle.DicCellData.clear();
    _battle.RefreshPlayerInfo(true);
    _battle.RefreshEnemyInfo(true);
    BindCamp(1);
    BindCamp(2);
}

void HeadlessFight::NextWave() {
    // Only the enemy camp is bound anew; the hero's cells keep the stat sets they already have.
    _battle.OnEndRound();
    _battle.RefreshEnemyInfo(false);
    BindCamp(2);
}

void HeadlessFight::Close() {
    // The battlefield is cleared while the stat sets its cells point to still exist; they are
    // freed afterwards. The destructor repeats all this after an explicit Close, so each step must
    // bear a second run.
    _battle.ClearBattlefield();
    _battle.onRoundEnd = nullptr;
    _figures.clear();
    _enemyStats.clear();
    _heroStats.clear();
}

void HeadlessFight::BindCamp(int32_t campKey) {
    const CampType camp = campKey == 1 ? CampType::Player : CampType::Enemy;
    std::vector<std::unique_ptr<platform::StatSet>> sets;
    for (const std::shared_ptr<CellData>& cell : _battle.DicCellData[campKey]) {
        std::unique_ptr<platform::StatSet> stats = platform::StatSet::FromAsset(kFigureStats);
        const int32_t index = cell->Index;
        // The cell's death handling: the figure at 0 HP reports once, while it still stands.
        stats->AddOnHealthChange(platform::Delegate<float>([this, camp, index](float value) {
            // The unit must still be found, so a further report at 0 HP after the removal does
            // nothing.
            if (value > 0.0f || _battle.FindUnit(camp, index) == nullptr)
                return;
            _battle.RemoveItemData(camp, index);
        }));
        cell->InitStats(stats.get());
        // The cell keeps a raw pointer. Moving the owner into the list leaves the stat set at its
        // address, so that pointer stays good.
        sets.push_back(std::move(stats));
    }
    // The old wave's sets go only once the new cells hold theirs.
    (campKey == 1 ? _heroStats : _enemyStats) = std::move(sets);
}

HeadlessFight::Outcome HeadlessFight::Fight() {
    _outcome = Outcome::None;
    _time = 0.0;
    _secondTimer = 0.0;
    _battle.OnStartRound();
    BattleEventTriggerArgs start("on_round_start");
    MEventSystem::getInstance().fire("on_round_start", &start);
    // Hits are timed after the round-start calls, so an attack speed changed by them already
    // counts for the first hit.
    StartFigures();
    while (_outcome == Outcome::None) {
        if (_time >= _limit) {
            _outcome = Outcome::Unfinished;
            break;
        }
        platform::FrameDriver::Step(_step);
        _time += _step;
        for (const auto& stats : _heroStats)
            stats->Tick(_step);
        _secondTimer += _step;
        if (_secondTimer >= 1.0) {
            // Subtracting keeps the remainder: with steps of 0.3 s the fourth reaches 1.2 and
            // leaves 0.2 towards the next second. At most one second is handled per step, so steps
            // should stay below 1 s.
            _secondTimer -= 1.0;
            OnSecond();
        }
        StepFigures();
    }
    return _outcome;
}

void HeadlessFight::StartFigures() {
    _figures.clear();
    for (const auto& [campKey, cells] : _battle.DicCellData) {
        for (const std::shared_ptr<CellData>& cell : cells) {
            if (cell->unit == nullptr)
                continue;
            Figure figure;
            figure.camp = campKey == 1 ? CampType::Player : CampType::Enemy;
            figure.index = cell->Index;
            // The hero and the boss swing on the hero's speed; monsters hit on their own.
            figure.onHeroSpeed = cell->RoleInfo.has_value();
            if (figure.onHeroSpeed) {
                const float speed = HeroSpeed();
                // One full interval passes before the first swing: at speed 2 the hit comes at 0.5
                // + 0.2 = 0.7 s, the next at 1.2 s.
                figure.nextHit = Interval(speed) + kHeroHitAt * Interval(speed);
            } else {
                // For index 2 at speed 1 this gives 0.6 + 1.0 = 1.6 s.
                figure.nextHit =
                    kMonsterStagger * cell->Index + Interval(MonsterSpeed(cell->Index));
            }
            _figures.push_back(figure);
        }
    }
}

void HeadlessFight::StepFigures() {
    for (Figure& figure : _figures) {
        // A fast figure can hit several times within one step, and each hit checks anew that the
        // fight is still on.
        while (_outcome == Outcome::None && _time >= figure.nextHit) {
            if (_battle.FindUnit(figure.camp, figure.index) == nullptr) {
                // A fallen figure is put off beyond the time limit instead of being erased, which
                // would disturb the loop over the list.
                figure.nextHit = _limit + 1.0;
                break;
            }
            const float speed = figure.onHeroSpeed ? HeroSpeed() : MonsterSpeed(figure.index);
            _battle.Attack(figure.camp, figure.index);
            // Adding to the due time, not to the current time, keeps the step size from slowing
            // the rhythm. The speed was read before the attack, so a change made by it counts from
            // the following hit.
            figure.nextHit += Interval(speed);
        }
        if (_outcome != Outcome::None)
            return;
    }
}

void HeadlessFight::OnSecond() {
    // A hurt of 0 takes no HP but can still end the round, hence the check that follows.
    _battle.OnPlayerHurt(0);
    if (_outcome != Outcome::None)
        return;
    BattleEventTriggerArgs tick("on_delay_1s");
    MEventSystem::getInstance().fire("on_delay_1s", &tick);
    IUnit* hero = _battle.Player();
    if (hero == nullptr)
        return;
    // The outcome is checked before each slot because a skill can finish the fight.
    for (int32_t slot = 0; slot < 4 && _outcome == Outcome::None; ++slot) {
        SkillData* skill = hero->SkillGroup()->GetByIndex(slot);
        if (skill == nullptr || skill->IsInCd())
            continue;
        if (_battle.UseSkillIsPlayer(slot))
            ++_skillTaps;
    }
}

float HeadlessFight::HeroSpeed() const {
    IUnit* hero = _battle.Player();
    return hero != nullptr ? hero->GetProperty(Battle::PropertyId::ATTACK_SPEED) : 0.0f;
}

float HeadlessFight::MonsterSpeed(int32_t index) const {
    IUnit* unit = _battle.FindUnit(CampType::Enemy, index);
    return unit != nullptr ? unit->GetProperty(Battle::PropertyId::ATTACK_SPEED) : 0.0f;
}

void HeadlessFight::OnDamage(const DamageInfo& record) {
    const auto* unit = dynamic_cast<const KelvaroUnit*>(record.DmgUnit);
    if (unit == nullptr || record.isHeal || record.Damage <= 0)
        return;
    // The index is copied first, since the hurt reported below can bring the unit to 0 HP and
    // remove it.
    const int32_t index = unit->CellData().Index;
    if (unit->Camp() == CampType::Player) {
        // On the player's side only damage to cell 2 is passed on as lost HP.
        if (index == 2)
            _battle.OnPlayerHurt(record.Damage);
        return;
    }
    _battle.RefreshEnemyHurt(record.Damage);
    _battle.OnEnemyHurt(index, record.Damage);
}
