// The setup pose of one bone of a skeleton: where it sits in its parent's space. Rotation is in
// degrees counter-clockwise; units are the skeleton's (one unit is one canvas unit or one world
// unit, as the figure is drawn).
#pragma once

#include <cstdint>
#include <string>

namespace platform {

struct BoneData {
    int32_t index = 0;
    std::string name;
    int32_t parent = -1;  // index of the parent bone; -1 for the root
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
};

}  // namespace platform
