// A component that sets rectangles during a layout pass: layout groups set their children,
// size fitters set their own node. Horizontal runs before vertical; on one node, fitters run
// before groups (LayoutRebuilder.h).
#pragma once

namespace platform {

class ILayoutController {
public:
    virtual ~ILayoutController() = default;

    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // Fitters control their own node and run first on it.
    virtual bool ControlsSelf() const { return false; }
};

}  // namespace platform
