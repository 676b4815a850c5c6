// Whole fights without a window, standing in for the battle screen's panel and cells: the view
// of the engine, the figures' attack clocks, the cells' stats and their health reports, and the
// panel's one-second clock. Tests and the fight benchmark drive the real battle system with it.
//
// - Open: the battle screen's opening: the battlefield, this view, the round-end callback, both
//   camps with each cell bound to a stat set made from the shipped figure definitions ("Stats/
//   Figure"). A cell whose "Hp" falls to 0 or below reports its death (RemoveItemData).
// - Fight: starts the round at once and steps the frame driver at a fixed step until a camp is
//   empty (Won, Lost) or the game-time limit has passed (Unfinished). Each figure attacks through
//   BattleSystem::Attack every 1/max(0.01, speed) s of game time: the hero and the boss on the
//   hero's attack speed, the hero's hit 0.4/speed into its interval, monsters on their own
//   "AttackSpeedReal", hitting at once, started 0.3 s apart by cell. Each second: the hero's HP
//   report of 0, "on_delay_1s", and a tap on each ready hero skill.
// - Engine damage is routed as the panel does: on the hero's cell through OnPlayerHurt, on a
//   monster cell into the damage tally and onto the monster (RefreshEnemyHurt, OnEnemyHurt).
// - NextWave: a won fight's end (OnEndRound) and the next wave, its cells bound.
// - Close: the battle screen's closing (ClearBattlefield).
// A clock (the Observable behaviour) is made when the scene has none. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/CampType.h"
#include "battle/IBattleView.h"

class BattleSystem;

namespace platform {
class StatSet;
}

class HeadlessFight : public IBattleView {
public:
    enum class Outcome { None, Won, Lost, Unfinished };

    static constexpr float kDefaultStep = 1.0f / 30.0f;
    static constexpr float kDefaultLimit = 300.0f;

    explicit HeadlessFight(BattleSystem& battle, float step = kDefaultStep,
                           float limitSeconds = kDefaultLimit);
    ~HeadlessFight() override;
    HeadlessFight(const HeadlessFight&) = delete;
    HeadlessFight& operator=(const HeadlessFight&) = delete;

    void Open();
    Outcome Fight();
    void NextWave();
    void Close();

    // Game seconds the last fight ran.
    double FightSeconds() const { return _time; }
    // How often onRoundEnd was called since Open, by camp.
    int EnemyCleared() const { return _enemyCleared; }
    int PlayerCleared() const { return _playerCleared; }
    int SkillTaps() const { return _skillTaps; }

    // IBattleView
    void SetBuffEffectState(IUnit*, const std::string&, bool) override {}
    void SetEffectState(IUnit*, const std::string&, bool) override {}
    void OnUsedSkill(ISkillReleaser*, int32_t) override {}
    void SetAttackBehavior(IUnit*, bool) override {}
    void OnTips(const std::string&) override {}
    void UpdatePlayerSkillLevel(int32_t, int32_t) override {}
    void OnShowEquipInfoPanel(int32_t) override {}
    void OnShowSkillInfoPanel(int32_t, int32_t) override {}
    void OnDamage(const DamageInfo& record) override;
    void UpdateBuff(const std::string&, const std::string&, int32_t) override {}
    void HideBuff(const std::string&) override {}

private:
    struct Figure {
        CampType camp = CampType::Player;
        int32_t index = 0;
        // The hero and the boss: on the hero's attack speed.
        bool onHeroSpeed = false;
        // Game time of the next hit.
        double nextHit = 0.0;
    };

    void BindCamp(int32_t campKey);
    void StartFigures();
    void StepFigures();
    void OnSecond();
    float HeroSpeed() const;
    float MonsterSpeed(int32_t index) const;

    BattleSystem& _battle;
    float _step;
    float _limit;
    double _time = 0.0;
    double _secondTimer = 0.0;
    Outcome _outcome = Outcome::None;
    int _enemyCleared = 0;
    int _playerCleared = 0;
    int _skillTaps = 0;
    std::vector<Figure> _figures;
    std::vector<std::unique_ptr<platform::StatSet>> _heroStats;
    std::vector<std::unique_ptr<platform::StatSet>> _enemyStats;
};
