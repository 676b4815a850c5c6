/*
 * Hands out nodes by name, reusing an inactive instance before instantiating another under the
 * pooler's own node. Field data arrives as two parallel lists that OnFieldsChanged turns into
 * entries, and Get loads an entry's template only when it first has to make an instance. Instances
 * are held through weak references, so a node destroyed elsewhere simply drops out at the next
 * Get.
 */
#include "platform/scene/ObjectPooler.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/NodeTemplate.h"

namespace platform {

void ObjectPooler::AddTemplate(std::string name,
                               std::shared_ptr<const NodeTemplate> nodeTemplate) {
    if (Entry* e = Find(name)) {
        // Instances made from the previous template stay in the pool and are still handed out.
        e->nodeTemplate = std::move(nodeTemplate);
        return;
    }
    _entries.push_back({std::move(name), {}, std::move(nodeTemplate), {}});
}

void ObjectPooler::AddTemplatePath(std::string name, std::string path) {
    if (Entry* e = Find(name)) {
        e->path = std::move(path);
        // Dropping the loaded template makes the next instantiation load from the new path.
        e->nodeTemplate = nullptr;
        return;
    }
    _entries.push_back({std::move(name), std::move(path), nullptr, {}});
}

ObjectPooler::Entry* ObjectPooler::Find(std::string_view name) {
    for (Entry& e : _entries) {
        if (e.name == name) return &e;
    }
    return nullptr;
}

GameObject* ObjectPooler::Get(std::string_view name) {
    Entry* e = Find(name);
    if (e == nullptr) {
        Log::Warning("pooler: no template named \"" + std::string(name) + "\"");
        return nullptr;
    }
    // Pruning first lets the loop below dereference every remaining reference without a null
    // check.
    std::erase_if(e->instances, [](const WeakRef<GameObject>& i) {
        return i.Get() == nullptr || i->IsDestroying();
    });
    for (const WeakRef<GameObject>& i : e->instances) {
        // Nothing marks the node as taken, so until the caller activates it another Get returns
        // the same one.
        if (!i->ActiveSelf()) return i.Get();
    }
    if (!e->nodeTemplate && !e->path.empty()) e->nodeTemplate = NodeTemplate::Load(e->path);
    if (!e->nodeTemplate) {
        Log::Warning("pooler: the template of \"" + e->name + "\" cannot be loaded");
        return nullptr;
    }
    GameObject* made = e->nodeTemplate->Instantiate(&GetGameObject());
    if (made != nullptr) e->instances.emplace_back(made);
    return made;
}

int ObjectPooler::CountOf(std::string_view name) const {
    for (const Entry& e : _entries) {
        if (e.name != name) continue;
        return static_cast<int>(std::count_if(
            e.instances.begin(), e.instances.end(),
            [](const WeakRef<GameObject>& i) { return i.Get() != nullptr && !i->IsDestroying(); }));
    }
    return 0;
}

void ObjectPooler::VisitFields(FieldVisitor& v) {
    v.Field("names", _names);
    v.Field("templates", _paths);
}

void ObjectPooler::OnFieldsChanged() {
    if (_names.size() != _paths.size()) {
        Log::Warning("pooler: " + std::to_string(_names.size()) + " names for " +
                     std::to_string(_paths.size()) + " templates; the extra ones are left out");
    }
    // With three names and two paths, the third name gets no entry.
    const size_t n = std::min(_names.size(), _paths.size());
    for (size_t i = 0; i < n; ++i) AddTemplatePath(_names[i], _paths[i]);
}

}  // namespace platform
