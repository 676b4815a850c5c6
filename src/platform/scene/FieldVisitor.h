// The one list of a component's data fields, walked by whoever needs them: the node-template
// loader reads them from JSON, the node cloner copies them from a live component.
//
// A component lists its fields in VisitFields (Component.h), in a fixed order, each by the name
// data files use:
//
//   void VisitFields(FieldVisitor& v) override {
//       Graphic::VisitFields(v);
//       v.Field("fillAmount", _fillAmount);
//       v.Enum("type", _type, kTypeNames);
//       v.Reference("targetGraphic", _targetGraphic);
//   }
//
// A visitor may read a field (clone source), write it (template, clone target), or both; a
// field missing from the data keeps its value. After a visit that wrote fields, the component's
// OnFieldsChanged runs so it can refresh what it derives from them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Rect.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/scene/Object.h"

namespace platform {

class Font;
class GameObject;
class Sprite;
class Texture;

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    virtual void Field(std::string_view name, bool& value) = 0;
    virtual void Field(std::string_view name, int32_t& value) = 0;
    virtual void Field(std::string_view name, float& value) = 0;
    virtual void Field(std::string_view name, std::string& value) = 0;
    virtual void Field(std::string_view name, Vector2& value) = 0;
    virtual void Field(std::string_view name, Vector3& value) = 0;
    virtual void Field(std::string_view name, Color& value) = 0;
    virtual void Field(std::string_view name, Rect& value) = 0;
    virtual void Field(std::string_view name, std::vector<std::string>& value) = 0;
    virtual void Field(std::string_view name, std::shared_ptr<const Sprite>& value) = 0;
    virtual void Field(std::string_view name, std::shared_ptr<const Texture>& value) = 0;
    virtual void Field(std::string_view name, std::shared_ptr<const Font>& value) = 0;

    // An enumeration, written in data by the name at its index in names.
    template <typename E, size_t N>
    void Enum(std::string_view name, E& value, const std::array<std::string_view, N>& names) {
        static_assert(std::is_enum_v<E>);
        int32_t index = static_cast<int32_t>(value);
        EnumField(name, index, names);
        if (index >= 0 && static_cast<size_t>(index) < N) value = static_cast<E>(index);
    }

    // A reference to a node (T = GameObject) or to a component of type T on a node, written in
    // data as the node's path from the template root ("." for the root itself).
    template <typename T>
    void Reference(std::string_view name, WeakRef<T>& ref);

protected:
    struct ReferenceSlot {
        std::function<Object*()> get;
        std::function<void(Object*)> set;
        // What the reference takes from a node: the node itself or its component of type T.
        std::function<Object*(GameObject&)> pick;
    };

    virtual void EnumField(std::string_view name, int32_t& index,
                           std::span<const std::string_view> names) = 0;
    virtual void ReferenceField(std::string_view name, const ReferenceSlot& slot) = 0;
};

}  // namespace platform

#include "platform/scene/GameObject.h"

namespace platform {

template <typename T>
void FieldVisitor::Reference(std::string_view name, WeakRef<T>& ref) {
    ReferenceSlot slot;
    slot.get = [&ref]() -> Object* { return ref.Get(); };
    slot.set = [&ref](Object* o) { ref = WeakRef<T>(dynamic_cast<T*>(o)); };
    slot.pick = [](GameObject& node) -> Object* {
        if constexpr (std::is_same_v<T, GameObject>) {
            return &node;
        } else if constexpr (std::is_same_v<T, RectTransform>) {
            return node.GetRectTransform();
        } else {
            return node.GetComponent<T>();
        }
    };
    ReferenceField(name, slot);
}

}  // namespace platform
