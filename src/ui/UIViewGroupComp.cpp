/*
 * Creates sub-views on demand by template path and switches between them. SetIndex retires the
 * current view, then either reuses the one in _views or takes a node from GameObjectPool and lets
 * CreateView put the registered type on it. Configs, nodes and views sit in three maps keyed by
 * the same path, so AddViewConfig has to come before SetIndex for that path.
 */
#include "ui/UIViewGroupComp.h"

#include <vector>

#include "core/GameObjectPool.h"
#include "core/UIHelper.h"
#include "ui/UIDuplicateKeyError.h"

using platform::GameObject;

void UIViewGroupComp::AddViewConfig(const std::string& assetName, std::type_index type) {
    if (_viewConfigs.Contains(assetName)) {
        throw UIDuplicateKeyError("a view is already registered for " + assetName);
    }
    _viewConfigs.Set(assetName, type);
}

void UIViewGroupComp::SetIndex(const std::string& assetName) {
    if (_currentView != nullptr) {
        _currentView->SetActive(false);
        _currentView->Disable();
    }
    if (std::shared_ptr<UIBaseView>* made = _views.Find(assetName); made != nullptr && *made) {
        (*made)->SetActive(true);
        (*made)->Enable();
        _currentView = made->get();
        return;
    }
    const std::type_index* type = _viewConfigs.Find(assetName);
    if (type == nullptr) return;

    GameObject* node = nullptr;
    // A node is remembered even when no view could be made on it, so a later attempt reuses it. If
    // the weak reference has gone null, a new node is fetched.
    if (const auto* kept = _viewGameObjectDic.Find(assetName)) node = kept->Get();
    if (node == nullptr) {
        node = GameObjectPool::Get(assetName, nullptr);
        if (node != nullptr) {
            if (GameObject* group = gameObject.Get()) UIHelper::SetUIPanelParent(group, node);
            _viewGameObjectDic.Set(assetName, node);
        }
    }
    std::shared_ptr<UIBaseView> view = CreateView(*type, node);
    _currentView = view.get();
    if (!view) return;
    // The view is not yet enabled or stored in _views here, so GetView for this path still returns
    // null inside onCreate.
    if (onCreate) onCreate(view.get());
    view->SetActive(true);
    view->Enable();
    _views.Set(assetName, view);
    // Takes the new view out of the child list that AddComp filled; _views already shares
    // ownership and keeps it alive.
    ClearComps();
}

void UIViewGroupComp::Disable() {
    if (_currentView != nullptr) {
        _currentView->SetActive(false);
        _currentView->Disable();
        _currentView = nullptr;
    }
    UIBaseComp::Disable();
}

void UIViewGroupComp::Destroy() {
    for (const auto& [path, view] : _views) {
        if (view) view->Destroy();
    }
    std::vector<std::string> paths;
    for (const auto& [path, node] : _viewGameObjectDic) {
        GameObjectPool::Put(path, node.Get());
        paths.push_back(path);
    }
    // Pools are cleared only after every node has been put back.
    for (const std::string& path : paths) {
        GameObjectPool::ClearPool(path);
    }
    // Their nodes are gone with the pools: nothing is shown again after this.
    _currentView = nullptr;
    _views.Clear();
    _viewGameObjectDic.Clear();
    UIBaseComp::Destroy();
}

std::shared_ptr<UIBaseView> UIViewGroupComp::CreateView(std::type_index type, GameObject* go) {
    if (go == nullptr) return nullptr;
    UIBaseComp* comp = AddComp(type, go);
    // AddComp returns a raw pointer, so the shared owner is read from the last slot and compared
    // with it before use.
    std::shared_ptr<BaseComp> held = SharedComp(CompCount() - 1);
    if (comp == nullptr || held.get() != comp) return nullptr;
    return std::dynamic_pointer_cast<UIBaseView>(held);
}
