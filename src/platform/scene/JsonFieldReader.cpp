/*
 * Fills a component's fields from one JSON object as the component names them in its VisitFields.
 * Each call looks its key up through Take, which also notes the key as used, then checks the
 * value's kind before assigning, so a bad value leaves the field as it was. References to nodes
 * cannot be settled during the walk: they go onto the caller's list, and Resolve later points them
 * at live objects. ReportUnusedKeys belongs after the visit, because it compares the object's keys
 * with those taken so far.
 */
#include "platform/scene/JsonFieldReader.h"

#include "platform/assets/Font.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/assets/Texture.h"
#include "platform/base/JsonValues.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"

namespace platform {

// Keeps references to object and pending, not copies, so both must outlive the reader; where
// becomes the prefix of its warnings.
JsonFieldReader::JsonFieldReader(const nlohmann::json& object, std::string where,
                                 std::vector<PendingReference>& pending)
    : _object(object), _where(std::move(where)), _pending(pending) {}

// Returns a pointer into the object, or null when the key is absent; a JSON null counts as
// present. The key is marked used even if its value then proves wrong, so a bad value gives one
// warning about its kind and not a second one as an unknown key.
const nlohmann::json* JsonFieldReader::Take(std::string_view name) {
    auto it = _object.find(name);
    if (it == _object.end()) return nullptr;
    _used.emplace(name);
    return &*it;
}

void JsonFieldReader::Wrong(std::string_view name, const char* expected) const {
    Log::Warning(_where + ": field \"" + std::string(name) + "\" should be " + expected);
}

void JsonFieldReader::Field(std::string_view name, bool& value) {
    const auto* v = Take(name);
    if (v == nullptr) return;
    if (v->is_boolean()) {
        value = v->get<bool>();
    } else {
        Wrong(name, "true or false");
    }
}

void JsonFieldReader::Field(std::string_view name, int32_t& value) {
    const auto* v = Take(name);
    if (v == nullptr) return;
    // The kind is tested first because get throws on a value that is not a number. The range is
    // compared in 64 bits before narrowing, so 3000000000 is refused instead of wrapping to a
    // negative; 5.0 is refused too, being stored as a floating-point number.
    bool fits = v->is_number_integer() && v->get<int64_t>() >= INT32_MIN &&
                v->get<int64_t>() <= INT32_MAX;
    if (fits) {
        value = v->get<int32_t>();
    } else {
        Wrong(name, "a 32-bit integer");
    }
}

void JsonFieldReader::Field(std::string_view name, float& value) {
    const auto* v = Take(name);
    if (v == nullptr) return;
    // The condition tests whether a conversion came back, not the number itself, so 0 is assigned
    // like any other value.
    if (auto f = JsonValues::Float(*v)) {
        value = *f;
    } else {
        Wrong(name, "a number");
    }
}

void JsonFieldReader::Field(std::string_view name, std::string& value) {
    const auto* v = Take(name);
    if (v == nullptr) return;
    if (v->is_string()) {
        value = v->get<std::string>();
    } else {
        Wrong(name, "a text");
    }
}

void JsonFieldReader::Field(std::string_view name, Vector2& value) {
    const auto* v = Take(name);
    if (v == nullptr) return;
    if (auto r = JsonValues::ToVector2(*v)) {
        value = *r;
    } else {
        Wrong(name, "[x, y]");
    }
}

void JsonFieldReader::Field(std::string_view name, Vector3& value) {
    const auto* v = Take(name);
    if (v == nullptr) return;
    if (auto r = JsonValues::ToVector3(*v)) {
        value = *r;
    } else {
        Wrong(name, "[x, y, z]");
    }
}

void JsonFieldReader::Field(std::string_view name, Color& value) {
    const auto* v = Take(name);
    if (v == nullptr) return;
    if (auto r = JsonValues::ToColor(*v)) {
        value = *r;
    } else {
        Wrong(name, "\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]");
    }
}

void JsonFieldReader::Field(std::string_view name, Rect& value) {
    const auto* v = Take(name);
    if (v == nullptr) return;
    if (auto r = JsonValues::ToRect(*v)) {
        value = *r;
    } else {
        Wrong(name, "[x, y, width, height]");
    }
}

void JsonFieldReader::Field(std::string_view name, std::vector<std::string>& value) {
    const auto* v = Take(name);
    if (v == nullptr) return;
    bool ok = v->is_array();
    // All elements are checked before the field is touched: ["a", 3] leaves the old list whole
    // instead of half replaced. An empty array passes and empties the list.
    if (ok) {
        for (const auto& e : *v) ok = ok && e.is_string();
    }
    if (!ok) {
        Wrong(name, "a list of texts");
        return;
    }
    value.clear();
    for (const auto& e : *v) value.push_back(e.get<std::string>());
}

void JsonFieldReader::Field(std::string_view name, std::shared_ptr<const Sprite>& value) {
    const auto* v = Take(name);
    if (v == nullptr) return;
    // An explicit null clears the sprite, while an absent key has already returned above and keeps
    // it.
    if (v->is_null()) {
        value = nullptr;
        return;
    }
    if (v->is_string()) {
        auto sprite = Sprite::Load(v->get_ref<const std::string&>());
        if (!sprite) {
            Log::Warning(_where + ": no sprite '" + v->get<std::string>() + "'");
            return;
        }
        value = sprite;
        return;
    }
    // Both keys are checked with contains first, because indexing a const JSON object with a
    // missing key is undefined behaviour.
    if (v->is_object() && v->contains("atlas") && (*v)["atlas"].is_string() &&
        v->contains("name") && (*v)["name"].is_string()) {
        std::string atlasPath = (*v)["atlas"].get<std::string>();
        std::string spriteName = (*v)["name"].get<std::string>();
        auto atlas = SpriteAtlas::Load(atlasPath);
        // A missing atlas and a sprite missing from it end in the same warning, which names both.
        auto sprite = atlas ? atlas->GetSprite(spriteName) : nullptr;
        if (!sprite) {
            Log::Warning(_where + ": no sprite '" + spriteName + "' in atlas '" + atlasPath + "'");
            return;
        }
        value = sprite;
        return;
    }
    Wrong(name, "a sprite path or {\"atlas\": path, \"name\": sprite}");
}

void JsonFieldReader::Field(std::string_view name, std::shared_ptr<const Texture>& value) {
    const auto* v = Take(name);
    if (v == nullptr) return;
    if (v->is_null()) {
        value = nullptr;
    } else if (!v->is_string()) {
        Wrong(name, "a texture path");
    } else if (auto texture = Texture::Load(v->get_ref<const std::string&>())) {
        value = texture;
    } else {
        Log::Warning(_where + ": no texture '" + v->get<std::string>() + "'");
    }
}

void JsonFieldReader::Field(std::string_view name, std::shared_ptr<const Font>& value) {
    const auto* v = Take(name);
    if (v == nullptr) return;
    if (v->is_null()) {
        value = nullptr;
    } else if (!v->is_string()) {
        Wrong(name, "a font path");
    } else if (auto font = Font::Load(v->get_ref<const std::string&>())) {
        value = font;
    } else {
        Log::Warning(_where + ": no font '" + v->get<std::string>() + "'");
    }
}

void JsonFieldReader::EnumField(std::string_view name, int32_t& index,
                                std::span<const std::string_view> names) {
    const auto* v = Take(name);
    if (v == nullptr) return;
    // The match is exact, including case. With names {"Simple", "Sliced"}, the text "Sliced" sets
    // index to 1; the number 1 is not accepted in its place.
    if (v->is_string()) {
        for (size_t i = 0; i < names.size(); ++i) {
            if (names[i] == v->get_ref<const std::string&>()) {
                index = static_cast<int32_t>(i);
                return;
            }
        }
    }
    // Reached both by an unknown name and by a value that is not text. The index is still what
    // Enum passed in, so Enum writes the old value back.
    std::string options;
    for (std::string_view n : names) options += (options.empty() ? "" : ", ") + std::string(n);
    Log::Warning(_where + ": field \"" + std::string(name) + "\" should be one of " + options);
}

// A null needs no node and is applied at once; a path waits in the list, since its node may not
// exist yet. The slot is copied, but its functions hold the component's WeakRef by reference, so
// the component must stay alive until Resolve has run.
void JsonFieldReader::ReferenceField(std::string_view name, const ReferenceSlot& slot) {
    const auto* v = Take(name);
    if (v == nullptr) return;
    if (v->is_null()) {
        slot.set(nullptr);
    } else if (v->is_string()) {
        std::string where = _where + ": field \"" + std::string(name) + "\"";
        _pending.push_back({slot, v->get<std::string>(), std::move(where)});
    } else {
        Wrong(name, "a node path (\".\" for the root)");
    }
}

void JsonFieldReader::ReportUnusedKeys() const {
    for (auto it = _object.begin(); it != _object.end(); ++it) {
        // The key "type" is exempt because it is not a field and so need not have gone through
        // Take.
        if (it.key() == "type" || _used.count(it.key()) != 0) continue;
        Log::Warning(_where + ": no field \"" + it.key() + "\"");
    }
}

// Works from the list alone, so one call can settle what several readers recorded. An entry that
// fails is logged and skipped; its field keeps its value and the rest still resolve.
void JsonFieldReader::Resolve(GameObject& root, const std::vector<PendingReference>& pending) {
    for (const PendingReference& p : pending) {
        GameObject* node = p.path == "." ? &root : root.Find(p.path);
        if (node == nullptr) {
            Log::Warning(p.where + ": no node '" + p.path + "' in the template");
            continue;
        }
        Object* target = p.slot.pick(*node);
        if (target == nullptr) {
            Log::Warning(p.where + ": node '" + p.path + "' has no component of the field's type");
            continue;
        }
        p.slot.set(target);
    }
}

}  // namespace platform
