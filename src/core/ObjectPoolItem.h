// The contract of an object the ObjectPool hands out and takes back.
#pragma once

#include <any>
#include <vector>

// The untyped arguments of a hand-out; their meaning belongs to the object's class.
using PoolArgs = std::vector<std::any>;

class ObjectPoolItem {
public:
    virtual ~ObjectPoolItem() = default;

    // Each time the pool hands the object out, a new object included.
    virtual void OnReusing(const PoolArgs& args) = 0;
    // Each time the object is handed back.
    virtual void OnRetrieve() = 0;
};
