// The wrapper of a node's button widget. Its click action is the one action the button runs; it
// may be null, and a wrapper handed back to the object pool keeps it.
#pragma once

#include <functional>

#include "platform/Button.h"
#include "ui/UIEngineComp.h"

class UIButtonComp : public UIEngineComp<platform::Button> {
public:
    std::function<void()> onClick;
};
