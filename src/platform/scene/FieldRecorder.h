// Copies a component's fields to another component of the same type (detail header of the node
// cloner): Record reads every field of the source in VisitFields order, Replay writes them, in
// the same order, into the copy. References to objects of the cloned subtree are redirected to
// their copies through the remap table; references outside it are kept.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/FieldVisitor.h"

namespace platform {

class FieldRecorder {
public:
    using Value = std::variant<bool, int32_t, float, std::string, Vector2, Vector3, Color, Rect,
                               std::vector<std::string>, std::shared_ptr<const Sprite>,
                               std::shared_ptr<const Texture>, std::shared_ptr<const Font>,
                               Object*>;
    using Remap = std::map<const Object*, Object*>;

    // Visits the source's fields only to read them.
    static std::vector<Value> Record(Component& source);
    static void Replay(Component& target, std::vector<Value> values, const Remap& remap);
};

}  // namespace platform
