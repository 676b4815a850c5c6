// Writes a component's fields from a JSON object of a node template (detail header of the
// template loader, NodeTemplate.h). A field missing from the object keeps its value; a value of
// the wrong kind, an unknown enumeration name, a missing asset and a key that names no field are
// logged as warnings and change nothing. References are only recorded here and resolved once
// every node and component of the instance exists.
#pragma once

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/scene/FieldVisitor.h"

namespace platform {

class JsonFieldReader : public FieldVisitor {
public:
    struct PendingReference {
        ReferenceSlot slot;
        std::string path;
        std::string where;
    };

    JsonFieldReader(const nlohmann::json& object, std::string where,
                    std::vector<PendingReference>& pending);

    void Field(std::string_view name, bool& value) override;
    void Field(std::string_view name, int32_t& value) override;
    void Field(std::string_view name, float& value) override;
    void Field(std::string_view name, std::string& value) override;
    void Field(std::string_view name, Vector2& value) override;
    void Field(std::string_view name, Vector3& value) override;
    void Field(std::string_view name, Color& value) override;
    void Field(std::string_view name, Rect& value) override;
    void Field(std::string_view name, std::vector<std::string>& value) override;
    void Field(std::string_view name, std::shared_ptr<const Sprite>& value) override;
    void Field(std::string_view name, std::shared_ptr<const Texture>& value) override;
    void Field(std::string_view name, std::shared_ptr<const Font>& value) override;

    // Warns about every key of the object that no field read (but "type").
    void ReportUnusedKeys() const;

    // Resolves recorded references against the instance's root node.
    static void Resolve(GameObject& root, const std::vector<PendingReference>& pending);

protected:
    void EnumField(std::string_view name, int32_t& index,
                   std::span<const std::string_view> names) override;
    void ReferenceField(std::string_view name, const ReferenceSlot& slot) override;

private:
    const nlohmann::json* Take(std::string_view name);
    void Wrong(std::string_view name, const char* expected) const;

    const nlohmann::json& _object;
    std::string _where;
    std::vector<PendingReference>& _pending;
    std::set<std::string, std::less<>> _used;
};

}  // namespace platform
