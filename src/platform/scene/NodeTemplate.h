// A node template: a tree of nodes with their components and fields, instantiated into the
// scene as often as needed. Templates are JSON files loaded by resource path
// ("Prefab/UI/UIRoot" -> assets/Prefab/UI/UIRoot.json). Each node is an object:
//
//   { "name": "Box",                 default "Node"
//     "active": true,                default true
//     "position": [x, y, z],         local position; on a node with "rect" only z counts
//     "rotation": [x, y, z],         local Euler angles in degrees
//     "scale": [x, y, z],
//     "rect": { "anchorMin": [x, y], "anchorMax": [x, y], "anchoredPosition": [x, y],
//               "sizeDelta": [w, h], "pivot": [x, y] },   makes the node a UI node
//     "components": [ { "type": "Image", "color": "#FFFFFF", "sprite": "UI/Common/Icon/gold" } ],
//     "children": [ ...nodes... ] }
//
// A component is named by its type's name in TypeFactory<Component> ("type", so no field may
// take that name: an image's kind is "imageType") and lists its fields by the names its
// VisitFields gives them (FieldVisitor.h). References to nodes or components are node
// paths from the template's root ("." is the root). Sprites are paths, or
// { "atlas": "Atlas/Armor", "name": "1001_body" }; textures and fonts are paths.
//
// Instantiating builds the whole tree first, sets every field and resolves references, and only
// then activates the root (when the template says it is active), so every component exists
// before any of them wakes: hooks then run as for any node that becomes active (Behaviour.h).
// Unknown component types, unknown keys and bad values are logged as warnings, each naming the
// template and the node by its path from the root ("Root/Body/Icon"), and skipped.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {

class GameObject;

class NodeTemplate {
public:
    ~NodeTemplate();

    // Null when the path names no template file; a file that is not a template object logs an
    // error and gives null.
    static std::shared_ptr<const NodeTemplate> Load(std::string_view path);
    // From JSON text; name says where it came from in messages.
    static std::shared_ptr<const NodeTemplate> Parse(std::string_view json, std::string name);
    // A convenience: Load, then Instantiate; null when there is no template.
    static GameObject* Instantiate(std::string_view path, GameObject* parent);

    const std::string& Name() const { return _name; }
    // A new instance under parent (or a new scene root).
    GameObject* Instantiate(GameObject* parent = nullptr) const;

private:
    struct Data;
    NodeTemplate();

    std::string _name;
    std::unique_ptr<Data> _data;
};

}  // namespace platform
