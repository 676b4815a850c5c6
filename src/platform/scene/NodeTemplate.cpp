/*
 * Turns JSON text into a kept document and builds node trees from it. Instantiate creates all
 * nodes under an inactive root, then adds components and reads their fields, resolves the
 * references gathered on the way, runs the field hooks and activates the root last. A Build
 * carries the state of one such run between the steps, so the template itself stays unchanged and
 * can be instantiated again. Bad input below the top level costs only the value, component or
 * subtree concerned.
 */
#include "platform/scene/NodeTemplate.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "platform/assets/Resources.h"
#include "platform/base/JsonValues.h"
#include "platform/base/Log.h"
#include "platform/base/Quaternion.h"
#include "platform/base/TypeFactory.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/JsonFieldReader.h"

namespace platform {

// Owns the parsed document; a Build points into it instead of copying parts of it.
struct NodeTemplate::Data {
    nlohmann::json root;
};

namespace {

// The root has depth 0, so depth 64 is still built and a node at 65 is dropped with its subtree.
// This also bounds the recursion of CreateNodes.
constexpr int kMaxDepth = 64;

// The JSON pointers are borrowed from the template's document, so a Build must not outlive the
// template.
struct Build {
    std::string templateName;
    GameObject* root = nullptr;
    std::vector<std::pair<GameObject*, const nlohmann::json*>> nodes;  // pre-order
    std::vector<JsonFieldReader::PendingReference> pending;
};

// The node by its path from the instance's root ("Root/Body/Icon"), so a message names the one
// node meant even where names repeat.
std::string NodeWhere(const Build& b, const GameObject& node) {
    std::string path = node.Name();
    const GameObject* at = &node;
    // Stopping at the instance's root leaves the names of the nodes it was placed under out of the
    // path.
    while (at != b.root) {
        const Transform* parent = at->GetTransform().Parent();
        if (parent == nullptr) break;
        at = &parent->GetGameObject();
        path = at->Name() + "/" + path;
    }
    return "template '" + b.templateName + "', node '" + path + "'";
}

// Keys that are absent leave the rectangle's defaults in place. The value is checked before the
// key, so an unknown key holding a number is reported as a bad pair, not as an unknown field.
void ApplyRect(RectTransform& rect, const nlohmann::json& r, const std::string& where) {
    if (!r.is_object()) {
        Log::Warning(where + ": \"rect\" should be an object");
        return;
    }
    for (auto it = r.begin(); it != r.end(); ++it) {
        auto v = JsonValues::ToVector2(it.value());
        if (!v) {
            Log::Warning(where + ": rect field \"" + it.key() + "\" should be [x, y]");
            continue;
        }
        if (it.key() == "anchorMin") {
            rect.SetAnchorMin(*v);
        } else if (it.key() == "anchorMax") {
            rect.SetAnchorMax(*v);
        } else if (it.key() == "anchoredPosition") {
            rect.SetAnchoredPosition(*v);
        } else if (it.key() == "sizeDelta") {
            rect.SetSizeDelta(*v);
        } else if (it.key() == "pivot") {
            rect.SetPivot(*v);
        } else {
            Log::Warning(where + ": no rect field \"" + it.key() + "\"");
        }
    }
}

// Creates the node and its subtree (no components yet).
GameObject* CreateNodes(const nlohmann::json& j, GameObject* parent, int depth, Build& b) {
    // Null drops this node and all below it; the caller's loop goes on with the next sibling.
    if (!j.is_object()) {
        Log::Warning("template '" + b.templateName + "': a node should be an object");
        return nullptr;
    }
    if (depth > kMaxDepth) {
        Log::Warning("template '" + b.templateName + "': nodes nest too deep");
        return nullptr;
    }
    std::string name = "Node";
    if (j.contains("name")) {
        if (j["name"].is_string()) {
            name = j["name"].get<std::string>();
        } else {
            Log::Warning("template '" + b.templateName + "': \"name\" should be a text");
        }
    }
    // The key alone decides: a "rect" that is not an object still makes a UI node, with default
    // values and a warning from ApplyRect.
    bool ui = j.contains("rect");
    GameObject* node = ui ? GameObject::CreateUI(name, parent) : GameObject::Create(name, parent);
    // The root stays inactive until the whole instance is built.
    if (depth == 0) {
        node->SetActive(false);
        b.root = node;
    }
    // Needs b.root, which is set just above for the root itself, because the path walk ends there.
    std::string where = NodeWhere(b, *node);
    Transform& t = node->GetTransform();
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        const auto& v = it.value();
        if (key == "name" || key == "components" || key == "children" || key == "rect") continue;
        if (key == "active") {
            if (v.is_boolean()) {
                // For the root only the type is checked here; Instantiate applies the value at the
                // end.
                if (depth > 0) node->SetActive(v.get<bool>());
            } else {
                Log::Warning(where + ": \"active\" should be true or false");
            }
        } else if (key == "position" || key == "rotation" || key == "scale") {
            auto vec = JsonValues::ToVector3(v);
            if (!vec) {
                Log::Warning(where + ": \"" + key + "\" should be [x, y, z]");
            } else if (key == "position") {
                t.SetLocalPosition(*vec);
            } else if (key == "rotation") {
                t.SetLocalRotation(Quaternion::Euler(*vec));
            } else {
                t.SetLocalScale(*vec);
            }
        } else {
            Log::Warning(where + ": no node field \"" + key + "\"");
        }
    }
    if (ui) {
        // A UI node's x and y come from its rectangle alone.
        RectTransform& rect = *node->GetRectTransform();
        // A "position" read above went through the local position into the anchored one, so x and
        // y are cleared and z is kept: [10, 20, 5] leaves (0, 0, 5). This must come before
        // ApplyRect, or it would wipe the template's own anchoredPosition.
        rect.SetAnchoredPosition3D({0.0f, 0.0f, t.LocalPosition().z});
        ApplyRect(rect, j["rect"], where);
    }
    // Added before the children are visited, which keeps the list in pre-order.
    b.nodes.emplace_back(node, &j);
    if (j.contains("children")) {
        if (!j["children"].is_array()) {
            Log::Warning(where + ": \"children\" should be a list");
        } else {
            for (const auto& child : j["children"]) CreateNodes(child, node, depth + 1, b);
        }
    }
    return node;
}

// Adds one node's components in list order and reads their fields. A bad entry is skipped and the
// rest still load.
void AddComponents(GameObject& node, const nlohmann::json& j, Build& b,
                   std::vector<Component*>& added) {
    if (!j.contains("components")) return;
    std::string where = NodeWhere(b, node);
    const auto& list = j["components"];
    if (!list.is_array()) {
        Log::Warning(where + ": \"components\" should be a list");
        return;
    }
    for (const auto& c : list) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
            Log::Warning(where + ": a component needs a \"type\"");
            continue;
        }
        const std::string& type = c["type"].get_ref<const std::string&>();
        const auto* entry = TypeFactory<Component>::Find(type);
        if (entry == nullptr) {
            Log::Warning(where + ": no component type '" + type + "'");
            continue;
        }
        Component* component = node.AddComponent(entry->type);
        if (component == nullptr) continue;
        // The readers of all components share b.pending, since a reference may name a node or
        // component that has not been built yet.
        JsonFieldReader reader(c, where + ", " + type, b.pending);
        component->VisitFields(reader);
        // Only after VisitFields is it known which keys the component asked for.
        reader.ReportUnusedKeys();
        added.push_back(component);
    }
}

}  // namespace

// Constructor and destructor are defined here because unique_ptr needs the complete Data to delete
// it.
NodeTemplate::NodeTemplate() : _data(std::make_unique<Data>()) {}
NodeTemplate::~NodeTemplate() = default;

std::shared_ptr<const NodeTemplate> NodeTemplate::Load(std::string_view path) {
    auto text = Resources::Load(path, ResourceKind::Template);
    if (!text) return nullptr;
    return Parse(*text, std::string(path));
}

std::shared_ptr<const NodeTemplate> NodeTemplate::Parse(std::string_view json, std::string name) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // either, so the check below catches both cases.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (!doc.is_object()) {
        Log::Error("template '" + name + "' is not a JSON object");
        return nullptr;
    }
    // The constructor is private, which rules out make_shared.
    std::shared_ptr<NodeTemplate> t(new NodeTemplate());
    t->_name = std::move(name);
    t->_data->root = std::move(doc);
    return t;
}

// Parses the template anew on each call; to make many instances, keep the result of Load and call
// the member function.
GameObject* NodeTemplate::Instantiate(std::string_view path, GameObject* parent) {
    auto t = Load(path);
    return t ? t->Instantiate(parent) : nullptr;
}

GameObject* NodeTemplate::Instantiate(GameObject* parent) const {
    Build b;
    b.templateName = _name;
    GameObject* root = CreateNodes(_data->root, parent, 0, b);
    if (root == nullptr) return nullptr;
    std::vector<Component*> added;
    // Every node's components must exist before Resolve, as a reference may point forward in the
    // tree.
    for (auto& [node, j] : b.nodes) AddComponents(*node, *j, b, added);
    JsonFieldReader::Resolve(*root, b.pending);
    // Runs after Resolve, so the hooks see references as well as plain fields.
    for (Component* c : added) c->OnFieldsChanged();
    const auto& r = _data->root;
    // A missing or non-boolean "active" counts as true. The contains test has to come first:
    // operator[] on a const document must not be given a missing key.
    bool active = !r.contains("active") || !r["active"].is_boolean() || r["active"].get<bool>();
    root->SetActive(active);
    return root;
}

}  // namespace platform
