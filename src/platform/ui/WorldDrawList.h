// Every world-space renderer that is drawn (Renderer.h), back to front, and the camera that sees
// them.
//
// The main camera is the enabled camera of lowest depth (ties: hierarchy order) that no root
// canvas uses as its worldCamera: the UI camera shows the UI, the main camera the world. Without
// such a camera the world is not drawn. Items go by sortingOrder, ties in hierarchy order
// (depth-first, a node before its children); only enabled renderers on active nodes are listed.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "platform/base/Rect.h"
#include "platform/base/Vector3.h"

namespace platform {

class Camera;
class Renderer;

struct WorldDrawItem {
    Renderer* renderer = nullptr;
    int sortingOrder = 0;
    size_t hierarchyIndex = 0;  // place in the depth-first walk, which breaks ties
    Rect rect;                  // the renderer's LocalRect
    // The rectangle's corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> worldCorners;
};

class WorldDrawList {
public:
    static Camera* MainCamera();
    // Replaces out's contents (its capacity is kept).
    static void Build(std::vector<WorldDrawItem>& out);
};

}  // namespace platform
