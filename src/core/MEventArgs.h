// The payload of the string-keyed bus (MEventSystem): the base of every event-argument object.
// It holds nothing; a handler converts it to the kind its key carries.
#pragma once

class MEventArgs {
public:
    virtual ~MEventArgs() = default;
};
