/*
 * Gives each object its own instance id, counted from 1, and its liveness token.
 */
#include "platform/scene/Object.h"

namespace platform {
namespace {

int64_t NextInstanceId() {
    static int64_t next = 0;
    return ++next;
}

}  // namespace

Object::Object() : _token(std::make_shared<const Object*>(this)), _instanceId(NextInstanceId()) {}

}  // namespace platform
