// What changed on the scene's nodes since the UI last looked, so that a steady frame lays out,
// fits and lists for drawing only what changed (the canvases and layouts of the UI layer read
// it; this layer only records).
//
// Two marks per node, each kept once until taken:
// - layout: the node's layout inputs changed (its rectangle, its layout parts, its children or
//   their order, its activity, a part enabled or disabled, a text or sprite that sizes it);
// - draw: what is drawn of it changed (its placement or rectangle, its activity, its order, a
//   drawn property of a graphic).
// The transform, the rectangle, the node and the behaviour setters mark on their own when a value
// really changes; a component with more drawn or layout state of its own marks through these.
// A mark on a node that is then destroyed is dropped. Main thread only.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace platform {

class Component;
class GameObject;

class NodeChanges {
public:
    static void LayoutChanged(GameObject& node);
    static void DrawChanged(GameObject& node);
    // Both marks.
    static void Changed(GameObject& node);
    // The same for the node a component is on; nothing while it is on none (a constructor).
    static void LayoutChanged(const Component& part);
    static void DrawChanged(const Component& part);
    static void Changed(const Component& part);
    // A component's setter: writes the field and, when the value really changed, marks the
    // component's node (both marks).
    template <typename V>
    static void Write(const Component& part, V& field, V value) {
        if (field == value)
            return;
        field = std::move(value);
        Changed(part);
    }
    // A node moved to another parent or among its siblings: the order of what was there before
    // changed. (Adding and destroying nodes mark their parents instead.)
    static void HierarchyChanged();

    // The live nodes marked since the last take, each once, in marking order; their marks are
    // cleared, so a change made after the take marks the node again.
    static void TakeLayout(std::vector<GameObject*>& out);
    static void TakeDraw(std::vector<GameObject*>& out);
    // Counts hierarchy changes; compare two readings to see whether any happened in between.
    static uint64_t HierarchyGeneration();

    static void ResetForTests();
};

}  // namespace platform
