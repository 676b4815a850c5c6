/*
 * Turns property names into ids and looks values up by id, with a default for unset ones.
 */
#include "platform/scene/Material.h"

#include "platform/base/NameHash.h"

namespace platform {

int32_t Material::PropertyToID(std::string_view name) {
    return NameHash(name);
}

// Looks up without inserting, so HasFloat stays false after a read.
float Material::GetFloat(int32_t id) const {
    auto it = _floats.find(id);
    return it == _floats.end() ? 0.0f : it->second;
}

Color Material::GetColor(int32_t id) const {
    auto it = _colors.find(id);
    return it == _colors.end() ? Color::White() : it->second;
}

}  // namespace platform
