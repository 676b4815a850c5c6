// A buff effect that also has state to start over: the buff calls Reset at its reset timing, after
// its own layers and trigger count went back to 0 and its timers stopped.
#pragma once

class IBuffReset {
public:
    virtual ~IBuffReset() = default;

    virtual void Reset() = 0;
};
