// What a component on a collider's node hears from the overlap pass (Physics2D.h): the other
// collider of a pair that began or ended overlapping. Only active, enabled behaviours hear it.
#pragma once

namespace platform {

class BoxCollider2D;

class ITriggerHandler2D {
public:
    virtual ~ITriggerHandler2D() = default;
    virtual void OnTriggerEnter2D(BoxCollider2D& other) = 0;
    virtual void OnTriggerExit2D(BoxCollider2D& other) = 0;
};

}  // namespace platform
