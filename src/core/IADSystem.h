// The rewarded-advert service as the rest of the game sees it (Global::ADSys).
//
// ShowAD(index): index 0 shows the heir re-roll advert, any other index the relic equipment
// refresh advert. Nothing is returned: the outcome arrives later, on the main thread, as one of
// the typed events OnRewardADFinish_Role (19), OnRewardADFinish_Equip (20) or OnRewardADFailed
// (21).
#pragma once

#include <cstdint>

class IADSystem {
public:
    virtual ~IADSystem() = default;
    virtual void ShowAD(int32_t index) = 0;
};
