// A screen component that wraps the one engine component of type T on its node: the base of the
// widget wrappers. Binding finds the component when none is held yet; a wrapper handed back to
// the object pool keeps what it held. Null while the node has no such component (or it is gone).
#pragma once

#include "platform/Object.h"
#include "ui/UIBaseComp.h"

template <typename T>
class UIEngineComp : public UIBaseComp {
protected:
    void InitProperties() override {
        if (!_engineComp) {
            platform::GameObject* go = gameObject.Get();
            _engineComp = go == nullptr ? nullptr : go->GetComponent<T>();
        }
    }

    platform::WeakRef<T> _engineComp;
};
