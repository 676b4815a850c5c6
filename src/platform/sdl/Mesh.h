// Triangles to draw with one texture and one colour: positions in the drawn item's own space and
// texture coordinates in the texture's space (0 to 1, origin lower-left, y up). Built by
// MeshBuilder, turned into screen vertices by the scene renderer. Cleared and refilled per item,
// so its buffers are reused from frame to frame.
#pragma once

#include <vector>

#include "platform/base/Vector2.h"

namespace platform::sdl {

struct MeshVertex {
    Vector2 position;
    Vector2 uv;
};

struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    bool Empty() const { return indices.empty(); }
};

}  // namespace platform::sdl
