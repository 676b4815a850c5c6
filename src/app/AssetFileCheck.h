// The resource-file part of `kelvaro --check-content`: what the game loads by path besides its
// tables, read and built as the game would, headless. It reports, in this order:
// - Settings/Defaults: it must be a JSON object whose values are texts;
// - every node template under Prefab/: it must read, and instantiate without a warning (an
//   unknown component type or field, a bad value, a sprite, texture or font that is not there,
//   a reference to no node), each warning naming the template and the node by its path;
// - every PNG those templates named: it must decode;
// - every picture the shipped package manifest lists: its file must be there, match its entry
//   and decode.
// Instances are built under an inactive holder, so no component wakes, and destroyed after.
// The component types must be registered first (the caller registers them as the game does).
#pragma once

#include <vector>

#include "config/ContentIssue.h"

class AssetFileCheck {
public:
    static std::vector<ContentIssue> Run();
};
