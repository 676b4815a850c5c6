// A receiver of damage records that a battlefield may hold as its Damager. Nothing implements or
// calls it yet.
#pragma once

struct DamageInfo;

class IDamage {
public:
    virtual ~IDamage() = default;
    virtual void OnDamage(const DamageInfo& record) = 0;
};
