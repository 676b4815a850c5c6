// A pool of scene nodes by template name: a scene component that holds named node templates
// (NodeTemplate.h) and the instances it made of them.
//
// Get(name) returns an instance of that template that is not active in itself, else makes a
// new one under the pooler's node; the caller places and activates it. An instance is free
// again as soon as it is deactivated: there is no put. Instances destroyed meanwhile are
// skipped and forgotten. An unknown name, or a template that cannot be loaded, logs a warning
// and gives null.
//
// In templates the pooler lists its templates as two lists of the same length, "names" and
// "templates" (resource paths, loaded at the first Get of each).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace platform {

class GameObject;
class NodeTemplate;

class ObjectPooler : public Component {
public:
    void AddTemplate(std::string name, std::shared_ptr<const NodeTemplate> nodeTemplate);
    void AddTemplatePath(std::string name, std::string path);

    GameObject* Get(std::string_view name);
    // Live instances of the name, free or not.
    int CountOf(std::string_view name) const;

    void VisitFields(FieldVisitor& visitor) override;
    void OnFieldsChanged() override;

private:
    struct Entry {
        std::string name;
        std::string path;
        std::shared_ptr<const NodeTemplate> nodeTemplate;
        std::vector<WeakRef<GameObject>> instances;
    };
    Entry* Find(std::string_view name);

    std::vector<std::string> _names;
    std::vector<std::string> _paths;
    std::vector<Entry> _entries;
};

}  // namespace platform
