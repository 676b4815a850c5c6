#include "battle/TriggerInfo.h"

void TriggerInfo::OnTrigger() {
    if (_logic == nullptr) return;
    if (_logic->maxTriggerCount > 0 && triggerCount >= _logic->maxTriggerCount) return;
    ++triggerCount;
}

void TriggerInfo::Reset() { triggerCount = 0; }
