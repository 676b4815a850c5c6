// The pooled root of every system and screen component. Holds nothing; subclasses clear their
// per-use state in the two pool hooks.
#pragma once

#include "core/ObjectPoolItem.h"

class BaseComp : public ObjectPoolItem {
public:
    void OnRetrieve() override {}
    void OnReusing(const PoolArgs& args) override { (void)args; }
};
