// The untyped view of one entry of the player-data store: its value, boxed, so the store can walk
// entries without knowing their type.
#pragma once

#include <any>

namespace Server {

class IBindableProperty {
public:
    virtual ~IBindableProperty() = default;

    virtual std::any GetValue() const = 0;
};

}  // namespace Server
