// The state of a piece on the card table (GameCard.h says what each change does).
#pragma once

enum class ECardState {
    eNone = 0,
    eInit = 1,
    eInPool = 2,
    eSelected = 3,
    eWaitCraft = 4,
    eConsume = 5,
    eInCrafting = 6,
};
