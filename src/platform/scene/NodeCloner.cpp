/*
 * Copies a subtree in passes that share one Copy: list the source nodes, create the nodes under an
 * inactive root, add components, replay fields, run the field hooks, then give the root its active
 * flag. The remap gathers source-to-copy pairs for nodes, transforms and components along the way.
 * It has to be complete before the first replay, or a reference to an object later in the tree
 * would miss its copy.
 */
#include "platform/scene/NodeCloner.h"

#include <utility>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/TypeFactory.h"
#include "platform/base/TypeName.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/FieldRecorder.h"
#include "platform/scene/GameObject.h"

namespace platform {
namespace {

// Both lists keep creation order, parents before their children; remap is keyed by the source
// object.
struct Copy {
    std::vector<std::pair<const GameObject*, GameObject*>> nodes;
    std::vector<std::pair<Component*, Component*>> components;
    FieldRecorder::Remap remap;
};

// The source subtree in pre-order, each with the index of its parent, taken before anything is
// created: the copy may go under a node of the source subtree itself.
void Snapshot(const GameObject& node, int parent,
              std::vector<std::pair<const GameObject*, int>>& out) {
    // A node takes its index before its children do. A root with children A and B, and C under A,
    // gives the parents root -1, A 0, C 1, B 0.
    int index = static_cast<int>(out.size());
    out.emplace_back(&node, parent);
    for (const auto& child : node.Children()) Snapshot(*child, index, out);
}

GameObject* CopyNode(const GameObject& src, GameObject* parent, bool isRoot, Copy& copy) {
    const RectTransform* srcRect = src.GetRectTransform();
    GameObject* dst = srcRect ? GameObject::CreateUI(src.Name(), parent)
                              : GameObject::Create(src.Name(), parent);
    // With the root inactive, nodes below can take their own flags at once without becoming active
    // in the scene.
    dst->SetActive(isRoot ? false : src.ActiveSelf());
    const Transform& st = src.GetTransform();
    Transform& dt = dst->GetTransform();
    dt.SetLocalRotation(st.LocalRotation());
    dt.SetLocalScale(st.LocalScale());
    if (srcRect != nullptr) {
        RectTransform& r = *dst->GetRectTransform();
        r.SetAnchorMin(srcRect->AnchorMin());
        r.SetAnchorMax(srcRect->AnchorMax());
        r.SetSizeDelta(srcRect->SizeDelta());
        r.SetPivot(srcRect->Pivot());
        r.SetAnchoredPosition3D(srcRect->AnchoredPosition3D());
    } else {
        dt.SetLocalPosition(st.LocalPosition());
    }
    // Node and transform are separate keys, so a reference to either finds its copy.
    copy.remap[&src] = dst;
    copy.remap[&st] = &dt;
    copy.nodes.emplace_back(&src, dst);
    return dst;
}

void CopyComponents(const GameObject& src, GameObject& dst, Copy& copy) {
    std::vector<Component*> parts;
    src.GetComponents(parts);
    for (size_t i = 1; i < parts.size(); ++i) {  // the transform is copied with the node
        Component* c = parts[i];
        const auto* entry = TypeFactory<Component>::Find(std::type_index(typeid(*c)));
        if (entry == nullptr) {
            Log::Warning("copy of node '" + src.Name() + "': component type " +
                         TypeName(typeid(*c)) + " is not registered and is left out");
            continue;
        }
        Component* d = dst.AddComponent(entry->type);
        if (d == nullptr) continue;
        auto* sb = dynamic_cast<Behaviour*>(c);
        auto* db = dynamic_cast<Behaviour*>(d);
        if (sb != nullptr && db != nullptr) db->SetEnabled(sb->Enabled());
        copy.remap[c] = d;
        copy.components.emplace_back(c, d);
    }
}

}  // namespace

GameObject* NodeCloner::Clone(const GameObject& original, GameObject* parent) {
    Copy copy;
    std::vector<std::pair<const GameObject*, int>> sources;
    Snapshot(original, -1, sources);
    for (const auto& [src, parentIndex] : sources) {
        // Each round appends one entry to copy.nodes, so an index into sources is valid there too,
        // and the parent's copy already exists.
        GameObject* under =
            parentIndex < 0 ? parent : copy.nodes[static_cast<size_t>(parentIndex)].second;
        CopyNode(*src, under, parentIndex < 0, copy);
    }
    GameObject* root = copy.nodes.front().second;
    for (auto& [src, dst] : copy.nodes) CopyComponents(*src, *dst, copy);
    for (auto& [src, dst] : copy.components) {
        FieldRecorder::Replay(*dst, FieldRecorder::Record(*src), copy.remap);
    }
    // A separate loop, so that a hook looking at another copied component finds its fields already
    // replayed.
    for (auto& [src, dst] : copy.components) dst->OnFieldsChanged();
    root->SetActive(original.ActiveSelf());
    return root;
}

}  // namespace platform
