/*
 * Collects the nodes whose layout or drawing changed until someone takes them. A flag on the node
 * keeps it from being listed twice between two takes; taking clears the flag, so the next change
 * lists the node again. Layout and drawing have separate lists and flags, and hierarchy changes
 * only raise a counter.
 */
#include "platform/scene/NodeChanges.h"

#include <algorithm>

#include "platform/scene/GameObject.h"

namespace platform {
namespace {

struct ChangeState {
    std::vector<WeakRef<GameObject>> layout;
    std::vector<WeakRef<GameObject>> draw;
    size_t layoutPruneAt = 256;
    size_t drawPruneAt = 256;
    uint64_t hierarchy = 0;
};

ChangeState& State() {
    static ChangeState state;
    return state;
}

// Nodes that were marked and then destroyed leave empty entries; when nobody takes the marks
// (a headless run without a UI), drop those now and then so the list stays as long as the
// number of live marked nodes.
void Push(std::vector<WeakRef<GameObject>>& list, size_t& pruneAt, GameObject& node) {
    if (list.size() >= pruneAt) {
        std::erase_if(list, [](const WeakRef<GameObject>& r) { return !r; });
        // The next prune waits until the list doubles: 300 survivors give 600, while 50 give the
        // floor of 256. This keeps a list of mostly live nodes from being scanned on each push.
        pruneAt = std::max<size_t>(256, list.size() * 2);
    }
    list.emplace_back(&node);
}

// Flags are cleared before the caller handles the nodes, so a change made during handling is
// recorded for the next take. The pointers in out are raw and hold only while their nodes live.
void TakeFrom(std::vector<WeakRef<GameObject>>& list, bool GameObject::*flag,
              std::vector<GameObject*>& out) {
    out.clear();
    for (const WeakRef<GameObject>& ref : list) {
        GameObject* node = ref.Get();
        if (node == nullptr)
            continue;
        node->*flag = false;
        out.push_back(node);
    }
    list.clear();
}

}  // namespace

void NodeChanges::LayoutChanged(GameObject& node) {
    if (node._layoutMarked)
        return;
    node._layoutMarked = true;
    ChangeState& s = State();
    Push(s.layout, s.layoutPruneAt, node);
}

void NodeChanges::DrawChanged(GameObject& node) {
    if (node._drawMarked)
        return;
    node._drawMarked = true;
    ChangeState& s = State();
    Push(s.draw, s.drawPruneAt, node);
}

void NodeChanges::Changed(GameObject& node) {
    LayoutChanged(node);
    DrawChanged(node);
}

// A part without a node has nothing to mark, so its change is dropped.
void NodeChanges::LayoutChanged(const Component& part) {
    if (part._gameObject != nullptr)
        LayoutChanged(*part._gameObject);
}

void NodeChanges::DrawChanged(const Component& part) {
    if (part._gameObject != nullptr)
        DrawChanged(*part._gameObject);
}

void NodeChanges::Changed(const Component& part) {
    if (part._gameObject != nullptr)
        Changed(*part._gameObject);
}

void NodeChanges::HierarchyChanged() {
    ++State().hierarchy;
}

void NodeChanges::TakeLayout(std::vector<GameObject*>& out) {
    TakeFrom(State().layout, &GameObject::_layoutMarked, out);
}

void NodeChanges::TakeDraw(std::vector<GameObject*>& out) {
    TakeFrom(State().draw, &GameObject::_drawMarked, out);
}

uint64_t NodeChanges::HierarchyGeneration() {
    return State().hierarchy;
}

void NodeChanges::ResetForTests() {
    ChangeState& s = State();
    // Flags must be cleared along with the lists: a node left marked but unlisted would have its
    // later changes ignored.
    for (auto* list : {&s.layout, &s.draw}) {
        for (const WeakRef<GameObject>& ref : *list) {
            if (GameObject* node = ref.Get())
                node->_layoutMarked = node->_drawMarked = false;
        }
        list->clear();
    }
    s.layoutPruneAt = s.drawPruneAt = 256;
    // Raised, not zeroed, so a generation remembered from before the reset no longer matches.
    ++s.hierarchy;
}

}  // namespace platform
