// A shield met by a damage. Shields register themselves in the damage record's Shields list while
// the damage is being prepared and must stay alive until that damage has been computed.
#pragma once

#include <cstdint>

struct DamageInfo;

class IShield {
public:
    virtual ~IShield() = default;

    // What the shield can still absorb.
    virtual int32_t Residue() const = 0;
    // The damage absorbed this amount: the shield lowers its residue by it.
    virtual void Reduce(DamageInfo& record, int32_t amount) = 0;
};
