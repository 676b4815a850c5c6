#include "ui/UIBaseComp.h"

#include <memory>
#include <utility>

#include "platform/InvalidCastError.h"
#include "platform/Log.h"
#include "platform/TypeName.h"
#include "ui/UIButtonComp.h"
#include "ui/UISkeletonAnimationComp.h"
#include "ui/UISkeletonComp.h"

using platform::GameObject;
using platform::RectTransform;
using platform::Transform;

void UIBaseComp::Awake(GameObject* go) {
    gameObject = go;
    rectTransform = go == nullptr ? nullptr : go->GetRectTransform();
    if (go == nullptr) {
        platform::Log::Warning(platform::TypeName(typeid(*this)) + ": bound to no node");
        return;
    }
    InitProperties();
}

void UIBaseComp::Enable() {
    ForComps<UIBaseComp>([](UIBaseComp* c) { c->Enable(); });
}

void UIBaseComp::Disable() {
    ForComps<UIBaseComp>([](UIBaseComp* c) { c->Disable(); });
}

void UIBaseComp::Destroy() {
    ForComps<UIBaseComp>([](UIBaseComp* c) { c->Destroy(); });
}

void UIBaseComp::SetActive(bool active) {
    GameObject* go = gameObject.Get();
    if (go == nullptr) {
        platform::Log::Warning(platform::TypeName(typeid(*this)) + ": SetActive without a node");
        return;
    }
    go->SetActive(active);
}

bool UIBaseComp::ActiveSelf() const {
    const GameObject* go = gameObject.Get();
    return go != nullptr && go->ActiveSelf();
}

GameObject* UIBaseComp::FindGameObject(std::string_view path) const {
    return FindGameObject(rectTransform.Get(), path);
}

GameObject* UIBaseComp::FindGameObject(const Transform* trans, std::string_view path) {
    if (trans == nullptr) return nullptr;
    Transform* found = trans->Find(path);
    return found == nullptr ? nullptr : &found->GetGameObject();
}

RectTransform* UIBaseComp::FindRectTransform(std::string_view path) const {
    GameObject* go = FindGameObject(path);
    if (go == nullptr) return nullptr;
    RectTransform* rect = go->GetRectTransform();
    if (rect == nullptr) {
        throw platform::InvalidCastError("node '" + std::string(path) +
                                         "' has no layout rectangle");
    }
    return rect;
}

std::vector<GameObject*> UIBaseComp::FindGameObjectChildCount(std::string_view path) const {
    std::vector<GameObject*> children;
    GameObject* go = FindGameObject(path);
    if (go == nullptr) return children;
    children.reserve(static_cast<size_t>(go->ChildCount()));
    for (int i = 0; i < go->ChildCount(); ++i) children.push_back(go->GetChild(i));
    return children;
}

UIBaseComp* UIBaseComp::AddComp(std::optional<std::type_index> type, GameObject* go,
                                const PoolArgs& args) {
    if (go == nullptr || !type) return nullptr;
    std::shared_ptr<ObjectPoolItem> item = ObjectPool::Get(*type, args);
    std::shared_ptr<UIBaseComp> comp = std::dynamic_pointer_cast<UIBaseComp>(item);
    if (!comp) {
        throw platform::InvalidCastError("type " + platform::TypeName(*type) +
                                         " is not a UIBaseComp");
    }
    BaseContainer::AddComp(std::shared_ptr<BaseComp>(comp));
    comp->Awake(go);
    return comp.get();
}

UIButtonComp* UIBaseComp::AddButtonComp(std::string_view path, std::function<void()> action,
                                        const PoolArgs& args) {
    return AddButtonComp(FindGameObject(path), std::move(action), args);
}

UIButtonComp* UIBaseComp::AddButtonComp(GameObject* go, std::function<void()> action,
                                        const PoolArgs& args) {
    UIButtonComp* button = AddComp<UIButtonComp>(go, args);
    if (button != nullptr && action) button->onClick = std::move(action);
    return button;
}

UISkeletonComp* UIBaseComp::AddSkeletonComp(std::string_view path) {
    return AddComp<UISkeletonComp>(path);
}

UISkeletonAnimationComp* UIBaseComp::AddSkeletonAnimationComp(std::string_view path) {
    return AddComp<UISkeletonAnimationComp>(path);
}
