// The events of the typed bus (EventDispatcher), values 0 to 21. The argument list of each event
// is declared beside it in EventSignature.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

enum class EventsType : int16_t {
    OnMoveBg = 0,
    OnEnemyAttack = 1,
    OnPlayerAttack = 2,
    OnBattleEnd = 3,
    OnReplaceSkill = 4,
    OnRecoverHpMp = 5,
    OnBuyShop = 6,
    OnCheckBless = 7,
    OnCheckBag = 8,
    OnRefreshRoleSkeleton = 9,
    OnClickGene = 10,
    OnBattleNpcAnimator = 11,
    OnShowBattleBtn = 12,
    OnSellingClick = 13,
    OnSceneShake = 14,
    PauseBattle = 15,
    AbandonBattle = 16,
    OnDrawNewSkillCard = 17,
    OnClickEquipedItem = 18,
    OnRewardADFinish_Role = 19,
    OnRewardADFinish_Equip = 20,
    OnRewardADFailed = 21,
};

inline constexpr size_t kEventsTypeCount = 22;

// The enumerator's name ("OnMoveBg"); a value without a name gives its number.
std::string EventsTypeName(EventsType type);
