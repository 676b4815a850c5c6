// A screen component that subscribes to the event buses while it is enabled. Enabling runs the
// children first and then RegisterEvents; disabling runs UnregisterEvents first and then the
// children, so a view's handlers never run while its children are disabled. Subscribe and
// unsubscribe in the two hooks, always as a pair.
#pragma once

#include "ui/UIBaseComp.h"

class UIBaseView : public UIBaseComp {
public:
    void Enable() override;
    void Disable() override;

protected:
    virtual void RegisterEvents() {}
    virtual void UnregisterEvents() {}
};
