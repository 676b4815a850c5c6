/*
 * Turns an event value into its name through a table indexed by that value, as the bus needs for
 * its duplicate registration error.
 */
#include "core/EventsType.h"

std::string EventsTypeName(EventsType type) {
    // The order must follow the enumerator values: entry 4 names value 4.
    static const char* const kNames[kEventsTypeCount] = {
        "OnMoveBg",
        "OnEnemyAttack",
        "OnPlayerAttack",
        "OnBattleEnd",
        "OnReplaceSkill",
        "OnRecoverHpMp",
        "OnBuyShop",
        "OnCheckBless",
        "OnCheckBag",
        "OnRefreshRoleSkeleton",
        "OnClickGene",
        "OnBattleNpcAnimator",
        "OnShowBattleBtn",
        "OnSellingClick",
        "OnSceneShake",
        "PauseBattle",
        "AbandonBattle",
        "OnDrawNewSkillCard",
        "OnClickEquipedItem",
        "OnRewardADFinish_Role",
        "OnRewardADFinish_Equip",
        "OnRewardADFailed",
    };
    const int value = static_cast<int>(type);
    // The sign is tested before the cast to size_t; -1 gives "-1" and 22 gives "22".
    if (value < 0 || static_cast<size_t>(value) >= kEventsTypeCount) return std::to_string(value);
    return kNames[value];
}
