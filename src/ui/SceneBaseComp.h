// A scene panel (SceneBaseCompBase) that takes an argument of type T; the argument stays until it
// is set again.
#pragma once

#include <utility>

#include "ui/IUIPanel.h"
#include "ui/SceneBaseCompBase.h"

template <typename T>
class SceneBaseComp : public SceneBaseCompBase, public virtual IUIPanel<T> {
public:
    T arg{};

    T GetArg() const override { return arg; }
    void SetArg(T value) override { arg = std::move(value); }
};
