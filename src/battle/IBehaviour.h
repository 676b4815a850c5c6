// Every object a behaviour asset can hold: skill effects, buff effects, conditions and skill hooks.
// Assets are loaded once as prototypes and cloned for every skill and every buff that uses them, so
// each object can copy itself, and each lists its configured fields for the asset reader.
//
// Contract:
// - CloneBehaviour gives a new object of the same kind that shares nothing with this one. A clone
//   copies the object as it stands; prototypes never run, so the clones of an asset start with the
//   run-time state their kind starts with, and whatever a clone writes stays in that clone.
// - Fields names every configured field, in asset order, to the reader (BehaviourReader); fields
//   written only at run time are not named. A kind without fields names none.
#pragma once

#include <memory>

class BehaviourReader;

class IBehaviour {
public:
    virtual ~IBehaviour() = default;

    virtual std::unique_ptr<IBehaviour> CloneBehaviour() const = 0;
    virtual void Fields(BehaviourReader& /*reader*/) {}
};

// A clone of the object as its own type; null for null.
template <typename T>
std::shared_ptr<T> CloneOf(const T* source) {
    if (source == nullptr) return nullptr;
    std::unique_ptr<IBehaviour> copy = source->CloneBehaviour();
    T* typed = dynamic_cast<T*>(copy.get());
    if (typed == nullptr) return nullptr;
    copy.release();
    return std::shared_ptr<T>(typed);
}
