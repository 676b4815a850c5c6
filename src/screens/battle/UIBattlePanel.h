// The battle screen (Battle, Background layer, "Battle/UIBattlePanel"): the driver of a run's
// fights and the battle engine's only view.
//
// A run: opening builds the hero's camp and the first wave and, after the battle tutorial (the
// stage "newbie_battle_ui", played once per save), starts the first fight. A fight: the save is
// written, the battle clock starts, "on_round_start" and "round_start"; 2 s later the figures
// start, the monsters 0.3 s apart, and the engine's round begins. A won fight is wound up 0.5 s
// later (loot gold, elite roll, Rank, the relic check), and 0.1 s after that the card packages
// are dealt and the battle system routes to the shop or the next fight. A lost run shows the
// "GameOver" notice for 2 s, sends "game_end", opens the settlement, keeps the worn equipment in
// the hidden "Relic" collection and closes the panel.
//
// Rules of the screen, beyond the steps:
// - One fight is wound up once and one run ended once: later round-end reports of a wound-up
//   fight and a second game over are logged and ignored. A wrap-up that finds no living hero
//   unit ends the run as lost (difficulty -1). Once the run has ended, the pending steps (the 2 s
//   start, the wrap-up, the routing, the spirit's arrival, the starting card) do nothing.
// - Pause reports nest: only the first pause and the last resume act, a resume never counts
//   below 0, the count starts at 0 at each opening, and hiding the panel undoes a pause still in
//   force. Timers made while paused start paused (HoldIfPaused).
// - Engine damage on a monster is shown, tallied and then taken off its HP (OnEnemyHurt); the HP
//   writes of either camp raise no number of their own, so each hit shows one number.
// - The engine's reward requests carry the id's decimal text; the skill request's continuation
//   runs once: after the slot choice, or when the reward dialog closes with no replacement begun.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/CampType.h"
#include "battle/DamageInfo.h"
#include "battle/IBattleView.h"
#include "platform/inventory/ItemInfo.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/Task.h"
#include "ui/UIBasePanel.h"
#include "ui/UIItemGrid.h"

class BattleNpc;
class BattleNpcAnimator;
class BattleSystem;
class CardWorldManager;
class CellData;
class ICardWorldDataProvider;
class ICardWorldListener;
class IUnit;
class MEventArgs;
class PlayerView;
class UIBattleHudView;
class UIButtonComp;
class UICellItem;
class UITextComp;

namespace Server {
class Relics;
}

class UIBattlePanel : public UIBasePanel<>, public IBattleView {
public:
    enum class RoomType { Rest = 0, ReplaceSkill = 1, Fight = 2 };
    static RoomType roomType;

    static constexpr const char* kRelicsSprite = "Prefab/Effect/RelicsSprite";
    static constexpr const char* kRelicsNameColor = "FFC753";
    static constexpr const char* kTutorialStage = "newbie_battle_ui";
    static constexpr const char* kDefaultNewbieCard = "card_10005";
    static constexpr float kStartSeconds = 2.0f;
    static constexpr float kStaggerSeconds = 0.3f;
    static constexpr float kWrapUpSeconds = 0.5f;
    static constexpr float kRoutingSeconds = 0.1f;
    static constexpr float kGameOverSeconds = 2.0f;

    UIBattlePanel();
    ~UIBattlePanel() override;

    // The id of a timer just made, paused when the battle is paused now.
    static int64_t HoldIfPaused(int64_t timerId);
    static bool IsBattlePaused() { return s_pauseDepth > 0; }

    void Enable() override;
    void Disable() override;
    void OnRefresh() override;

    // Read-only to others.
    PlayerView* GetPlayerView() const { return _playerView; }
    UIBattleHudView* HudView() const { return hudView; }
    BattleNpcAnimator* NpcAnimator() const { return npcAnimator; }
    CardWorldManager* CardWorld() const { return mCardWorld.Get(); }
    UICellItem* Cell(CampType camp, int32_t index) const;
    int64_t StartAttackTimer() const { return _startAttackTimer; }
    int64_t BattleTimer() const { return _battleTimeId; }
    bool RunEnded() const { return _runEnded; }

    void StartBattle();
    void RefreshPlayerHp(int32_t attackHp);
    bool OnShowTips(MEventArgs* args);
    void ShowCardDesc(const std::string& cardId, bool show);
    void TryPlayerAutoUseSkill();
    bool IsEndBattle(int32_t index) const { return index == -1; }

    // The engine view (IBattleView).
    void SetBuffEffectState(IUnit* unit, const std::string& buffEffectName, bool state) override;
    void SetEffectState(IUnit* unit, const std::string& path, bool state) override;
    void OnUsedSkill(ISkillReleaser* releaser, int32_t isPassive) override;
    void SetAttackBehavior(IUnit* unit, bool state) override;
    void OnTips(const std::string& tips) override;
    void UpdatePlayerSkillLevel(int32_t index, int32_t level) override;
    void OnShowEquipInfoPanel(int32_t id) override;
    void OnShowSkillInfoPanel(int32_t id, int32_t level) override;
    void OnDamage(const DamageInfo& info) override;
    void UpdateBuff(const std::string& key, const std::string& iconPath, int32_t num) override;
    void HideBuff(const std::string& key) override;

    UICellItem* GetUnitCellItem(IUnit* unit) const;
    void ShowSkillEffect(CampType camp, int32_t index, int32_t skillId);
    void SetAttackBehavior(CampType camp, int32_t index, bool isStopAttack);
    void OnCellHealthChange(UICellItem* item, float value);
    void OnCellHealthGetModify(UICellItem* item, float value);
    void ShakeScene();

protected:
    bool IsBlackBg() const override { return false; }
    void InitProperties() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

private:
    // Set-up and the run (UIBattlePanel.cpp).
    void RefreshPlayer(bool isInit);
    void RefreshEnemy(bool isInit);
    void RefreshLevelNumber();
    void PlayRoleMove(bool isMove);
    void OnFirstStart();
    void DealStartingCard();
    void StartAttack();
    void OnStartAttack();
    platform::Task<> DaleyEnemyAttack();
    void StartTiming();
    void StopTiming();
    void OnTiming();
    void ForGrids(const std::function<void(UICellItem*)>& action) const;
    // Makes the card table's provider and listener, the card adapter (UIBattlePanelCardWorld.cpp).
    void InstallCardWorldAdapters(CardWorldManager& cardWorld);

    // The end of fights and of the run (UIBattlePanelRounds.cpp).
    void OnRoundEndCallback(CampType loseCampType);
    void EnemyEndBattle();
    void AddLevelPrice();
    void CheckRelics();
    void OnRelicsSpiritArrived(std::shared_ptr<Server::Relics> relic);
    void ReceiveEquipAwards(std::optional<platform::ItemInfo> pick);
    void OnSelectRelicsCallback();
    void SkipSelectSkill();
    void StopBattle();
    void ClearBattle();
    platform::Task<> OnGameOver(bool isClearance);
    void SaveEquipRelics();
    void EmptyRelicCollection();

    // Typed events.
    void OnMoveBg(bool isMove);
    void OnRecoverHpMp(float hp, float mp);
    void OnRefreshRoleSkeleton();
    void OnBattleNpcAnimator(BattleNpc* npc);
    void OnShowBattleBtn(bool show);
    void OnPauseBattleEvent(bool isPause);
    void OnAbandonBattleEvent();

    // The engine view's halves (UIBattlePanelView.cpp).
    void OnPlayerAttack(int32_t index, int32_t amount, bool isCrit);
    void OnEnemyAttack(int32_t index, int32_t amount);
    void ShowNumber(UICellItem* cell, const DamageInfo& info);

    UIItemGrid<UICellItem>* _meCampItemGrid = nullptr;
    UIItemGrid<UICellItem>* _enemyCampItemGrid = nullptr;
    BattleSystem* _system = nullptr;
    std::vector<std::shared_ptr<CellData>> _player;
    std::vector<std::shared_ptr<CellData>> _enemy;
    UIButtonComp* _startBtn = nullptr;
    platform::WeakRef<platform::GameObject> _gameOverTips;
    platform::WeakRef<platform::GameObject> _eliteSign;
    PlayerView* _playerView = nullptr;
    UITextComp* _modelIndex = nullptr;
    platform::WeakRef<platform::GameObject> _effectItem;
    UITextComp* _skillName = nullptr;
    UITextComp* _skillEffect = nullptr;
    BattleNpcAnimator* npcAnimator = nullptr;
    platform::WeakRef<platform::Transform> posTransform;
    UIBattleHudView* hudView = nullptr;
    platform::WeakRef<CardWorldManager> mCardWorld;
    std::unique_ptr<ICardWorldDataProvider> _cardDataProvider;
    std::unique_ptr<ICardWorldListener> _cardListener;
    int64_t _startAttackTimer = 0;
    int64_t _battleTimeId = 0;

    // The run's guards.
    bool _runEnded = false;
    bool _fightWoundUp = false;
    static int s_pauseDepth;
    // Changes with each opening, so a step left from an earlier run knows it is stale.
    uint64_t _runSerial = 0;
    std::shared_ptr<char> _alive = std::make_shared<char>();
};
