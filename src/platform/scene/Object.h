// The root of every engine object (scene nodes and their components).
//
// An object is owned by one holder (its node, or its parent node, or the scene). Others keep a
// WeakRef, which reads null once the object is gone, so "was this node destroyed?" is always a
// safe question.
#pragma once

#include <cstdint>
#include <memory>

namespace platform {

class Object {
public:
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int64_t GetInstanceID() const { return _instanceId; }

protected:
    Object();

private:
    template <typename T>
    friend class WeakRef;

    std::shared_ptr<const Object*> _token;
    int64_t _instanceId;
};

// A non-owning reference that reads null after its object was destroyed.
template <typename T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* object) : _object(object) {
        if (object != nullptr) _token = static_cast<const Object*>(object)->_token;
    }

    T* Get() const { return _token.expired() ? nullptr : _object; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const WeakRef& o) const { return Get() == o.Get(); }

private:
    T* _object = nullptr;
    std::weak_ptr<const Object*> _token;
};

}  // namespace platform
