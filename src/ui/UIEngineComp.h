// A screen component that wraps the one engine component of type T on its node: the base of the
// widget wrappers. Binding finds the component when none is held yet; a wrapper handed back to
// the object pool keeps what it held. Null while the node has no such component (or it is gone).
#pragma once

#include <string>
#include <string_view>

#include "platform/base/Log.h"
#include "platform/base/TypeName.h"
#include "platform/scene/Object.h"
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

    // The wrapped component; null after a warning that names the operation which needed it.
    T* Require(std::string_view operation) const {
        T* comp = _engineComp.Get();
        if (comp == nullptr) {
            platform::Log::Warning(platform::TypeName(typeid(*this)) + "." +
                                   std::string(operation) + ": no " +
                                   platform::TypeName(typeid(T)) + " on its node");
        }
        return comp;
    }

    platform::WeakRef<T> _engineComp;
};
