#include "ui/UIReset.h"

#include "core/CoreReset.h"
#include "ui/UIRoot.h"

void ResetUIForTests() {
    ResetCoreForTests();
    UIRoot::ResetForTests();
}
