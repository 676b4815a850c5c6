// A world-space renderer: something a scene node shows in the world (not on a canvas), seen
// through the main camera (WorldDrawList.h). Sprites and textured quads derive from it.
//
// Renderers are drawn by increasing sortingOrder; equal orders keep hierarchy order, so a later
// sibling is in front. What is drawn is the picture multiplied by the colour.
#pragma once

#include <cstdint>

#include "platform/base/Color.h"
#include "platform/base/Rect.h"
#include "platform/scene/Behaviour.h"

namespace platform {

class Renderer : public Behaviour {
public:
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    Color GetColor() const { return _color; }
    void SetColor(Color c) { _color = c; }

    // The drawn rectangle in the node's own space (world units before the node's scale).
    virtual Rect LocalRect() const = 0;

    Renderer* AsRenderer() override { return this; }
    void VisitFields(FieldVisitor& visitor) override;

protected:
    Renderer() = default;

private:
    int32_t _sortingOrder = 0;
    Color _color = Color::White();
};

}  // namespace platform
