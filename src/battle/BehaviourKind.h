// The base of every concrete behaviour kind: it implements CloneBehaviour by copying the concrete
// object, so a kind only has to be copyable.
//
//   class ToxinEffect : public BehaviourKind<ToxinEffect, IBuffEffect> { ... };
//   class ShieldEffect : public BehaviourKind<ShieldEffect, ISkillEffect, IBuffEffect> { ... };
//
// Every interface derives virtually from IBehaviour, so an object that serves two families is one
// behaviour.
#pragma once

#include <memory>

#include "battle/IBehaviour.h"

template <typename Self, typename... Interfaces>
class BehaviourKind : public Interfaces... {
public:
    std::unique_ptr<IBehaviour> CloneBehaviour() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
};
