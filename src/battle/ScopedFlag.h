// Holds a re-entry guard set for the life of a call and clears it when the call ends, also when it
// ends by an error, so one failure cannot leave the battlefield dropping every later event or
// queueing every later damage.
#pragma once

class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : _flag(flag) { _flag = true; }
    ~ScopedFlag() { _flag = false; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& _flag;
};
