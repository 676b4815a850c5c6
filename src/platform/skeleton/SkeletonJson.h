// Reads our skeleton file format (the files "Spine/..." + ".skel.json"):
//
//   { "atlases": ["Spine/UI/Monster/Red"],           optional: the sprite atlases of the
//                                                     regions, default the file's own path
//     "bones": [ { "name": "root" },
//                { "name": "body", "parent": "root", "x": 0, "y": 40,
//                  "rotation": 0, "scaleX": 1, "scaleY": 1 } ],   parents before children
//     "slots": [ { "name": "body", "bone": "body", "attachment": "body",
//                  "color": "#FFFFFFFF" } ],          in setup draw order, back to front
//     "skins": [ { "name": "default",
//                  "attachments": { "<slot>": { "<attachment>": {
//                      "region": "red_body",          the atlas sprite; default the
//                                                     attachment's name
//                      "x": 0, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1,
//                      "width": 96, "height": 80,     default the sprite's size
//                      "color": "#FFFFFF" } } } } ],
//     "events": [ "over" ],
//     "animations": { "<name>": {
//         "duration": 1.2,                            default the last key's time
//         "bones": { "<bone>": { "rotate": [ { "time": 0, "angle": 0, "curve": "stepped" } ],
//                                "translate": [ { "time": 0, "x": 0, "y": 0 } ],
//                                "scale": [ { "time": 0, "x": 1, "y": 1 } ] } },
//         "slots": { "<slot>": { "color": [ { "time": 0, "color": "#FFFFFFFF" } ],
//                                "attachment": [ { "time": 0, "name": "eye" } ] } },
//         "events": [ { "time": 1.2, "name": "over" } ] } } }
//
// Numbers left out take the defaults shown; "curve" is "linear" (default) or "stepped"; an
// attachment key with an empty or null name hides the slot. Keys are sorted by time.
// Anything else that does not fit (a missing name, an unknown bone, slot, region or event, a
// wrong kind of value) rejects the whole file, with the reason logged.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/assets/SpriteAtlas.h"
#include "platform/skeleton/SkeletonData.h"

namespace platform {

class SkeletonJson {
public:
    static std::shared_ptr<const SkeletonData> Read(
        const nlohmann::json& doc, std::string name,
        const std::vector<std::shared_ptr<const SpriteAtlas>>& atlases);
};

}  // namespace platform
