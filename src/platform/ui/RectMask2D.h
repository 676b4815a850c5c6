// Clips the UI below its node to the node's rectangle: graphics of the node and of its subtree
// are drawn only inside it and take pointer hits only inside it. The clip is the rectangle's
// screen-aligned bounds, so it suits unrotated UI; nested masks clip to their intersection.
// It works while it is enabled and its node is active; it draws nothing itself.
#pragma once

#include "platform/scene/Behaviour.h"

namespace platform {

class RectMask2D : public Behaviour {
public:
    bool NeedsRectTransform() const override { return true; }
};

}  // namespace platform
