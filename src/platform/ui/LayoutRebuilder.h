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
// Canvases run a pass over every canvas tree once per frame (UIRuntime.h); code that must read
// the result in the same step (a background fitted to texts just set) rebuilds at once.
#pragma once

#include "platform/scene/RectTransform.h"

namespace platform {

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace platform
