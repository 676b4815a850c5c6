// Runs layout passes over a tree of UI nodes: layout groups place their children and fitters
// size their nodes (ILayoutController), from the sizes layout elements ask for
// (ILayoutElement).
//
// A pass over a subtree (its active nodes, in child order):
//   1. every element's CalculateLayoutInputHorizontal, children before parents;
//   2. every controller's SetLayoutHorizontal, parents before children (on one node, fitters
//      before groups);
//   3. and 4. the same for the vertical axis,
// so widths are known before heights (a wrapped text's height follows its width).
//
// Canvases lay out once per frame (UIRuntime.h) what changed since the last frame: every node
// whose layout was marked (NodeChanges.h: a rectangle, a layout part, a text or a sprite that
// sizes it, its children, its activity) has the subtree of its layout root passed again. The
// layout root is the topmost node reached from it through parents with an enabled layout
// controller, never above its root canvas; nested roots go with the outer one. The result is
// the one a pass over the whole canvas tree would give, since nothing outside a layout root's
// subtree reads what the pass writes, and a pass whose writes change something marks those
// nodes again, so the next frame passes them once more until nothing moves (as a pass every
// frame would). Code that must read the result in the same step (a background fitted to texts
// just set) rebuilds at once.
#pragma once

#include "platform/scene/RectTransform.h"

namespace platform {

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    // Marks the node's layout for the next canvas update.
    static void MarkLayoutForRebuild(RectTransform& rect);
    // Passes the layout roots of every node marked since the last call, inside root canvases
    // (Canvas::ForceUpdateCanvases); nodes outside every canvas are laid out only on request.
    static void RebuildMarked();
};

}  // namespace platform
