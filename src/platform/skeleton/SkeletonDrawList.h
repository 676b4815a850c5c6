// What the front end draws of skeleton figures, as textured quads (SkeletonDrawItem.h).
//
// - UI figures are graphics of the UI draw list (UIDrawList.h): where an item's graphic is a
//   SkeletonGraphic, AppendGraphic gives the figure's quads in place of the item's rectangle,
//   back to front (slots in draw order), corners in screen pixels like the item's own; the
//   batch's sorting order is kept.
// - World figures (SkeletonAnimation) draw through a camera: BuildWorld lists the quads of every
//   active, enabled, live world figure whose MeshRenderer is enabled, figures by sorting order
//   (ties in hierarchy order), corners in world units for the front end to project.
// A slot draws when it shows a region attachment with a texture. Both reuse out's capacity, so a
// steady frame does not allocate.
#pragma once

#include <vector>

#include "platform/skeleton/SkeletonDrawItem.h"
#include "platform/ui/UIDrawList.h"

namespace platform {

class Skeleton;

class SkeletonDrawList {
public:
    static void AppendGraphic(const UIDrawItem& item, std::vector<SkeletonDrawItem>& out);
    static void BuildWorld(std::vector<SkeletonDrawItem>& out);
};

}  // namespace platform
