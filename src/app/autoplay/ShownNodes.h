// The UI nodes a player can see at this moment, with where they are on the screen: every active
// node under a root canvas (the canvas's own node included), in hierarchy order, whose
// rectangle covers some of the screen. A capture's .json lists them, so a check of the picture
// can find a node's pixels by its name.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Rect.h"

struct ShownNode {
    std::string name;
    // Node names from the scene's top down to this node, joined by "/".
    std::string path;
    // Screen pixels, origin bottom-left: the bounds of the rectangle's four corners.
    platform::Rect rect;
};

class ShownNodes {
public:
    static std::vector<ShownNode> List();
    // {"nodes": [{"name": ..., "path": ..., "rect": [x, y, width, height]}, ...]}
    static std::string ToJson(const std::vector<ShownNode>& nodes);
};
