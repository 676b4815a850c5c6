// A graphic that outlines its node's rectangle: a stroke of the given width (in the node's own
// units, so it follows the node's scale), inside the rectangle's edges, in the graphic's colour.
// Shown while the graphic is enabled; it takes its place in the UI draw list like any graphic
// (UIDrawList.h: after its node's earlier siblings, under its later ones). It never catches
// pointer events unless told to.
//
// The desktop front end strokes it; headless its state (colour, width, shown) is all there is.
#pragma once

#include "platform/ui/Graphic.h"

namespace platform {

class OutlineShape : public Graphic {
public:
    OutlineShape();

    float Width() const { return _width; }
    // Widths below 0 count as 0 (nothing is drawn).
    void SetWidth(float width);
    bool IsShown() const { return Enabled(); }

    void VisitFields(FieldVisitor& visitor) override;
    void OnFieldsChanged() override { SetWidth(_width); }

private:
    float _width = 4.0f;
};

}  // namespace platform
