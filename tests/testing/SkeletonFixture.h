// A fixture for the skeleton runtime: a scratch asset root holding a small test figure
// "Test/Figure" (three bones, three slots, two skins, four animations) over a 64 x 32 atlas whose
// regions are solid colours, so poses, events and pixels can be checked by hand.
//
//   bones: root (0, 0); arm on root at (10, 0); hand on arm at (10, 0)
//   slots, back to front: s_body on root shows "body"; s_hand on hand shows "hand";
//                         s_eye on root shows "eye"
//   atlas regions: "a" 16 x 16 red at (0, 0); "b" 16 x 16 green at (16, 0);
//                  "c" 32 x 32 blue at (32, 0)
//   skins: default (body a, hand b, eye b, eye_closed a); blue (body c)
//   animations: wave 1 s (arm turns 0 -> 90, "step" at 0, "over" at 1);
//               once 0.5 s (arm moves 0 -> 10 in x, eye closed, body fades to red, "over" at
//               0.5); stepped 1 s (arm 0, then 45 from 0.5); idle 1 s (no keys)
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/skeleton/SkeletonDataAsset.h"
#include "testing/TempAssets.h"
#include "testing/TestPng.h"
#include "testing/UIFixture.h"

class SkeletonTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        _assets.emplace();
        WriteAtlas();
        WriteSkeleton("Test/Figure", Figure());
    }
    void TearDown() override {
        _assets.reset();
        UITest::TearDown();
    }

    static nlohmann::json Figure() {
        return nlohmann::json::parse(R"({
          "bones": [ {"name": "root"}, {"name": "arm", "parent": "root", "x": 10},
                     {"name": "hand", "parent": "arm", "x": 10} ],
          "slots": [ {"name": "s_body", "bone": "root", "attachment": "body"},
                     {"name": "s_hand", "bone": "hand", "attachment": "hand"},
                     {"name": "s_eye", "bone": "root", "attachment": "eye"} ],
          "skins": [
            {"name": "default", "attachments": {
               "s_body": {"body": {"region": "a"}},
               "s_hand": {"hand": {"region": "b"}},
               "s_eye": {"eye": {"region": "b"}, "eye_closed": {"region": "a"}} }},
            {"name": "blue", "attachments": {"s_body": {"body": {"region": "c"}}}} ],
          "events": ["over", "step"],
          "animations": {
            "wave": {"duration": 1,
                     "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}},
                     "events": [{"time": 0, "name": "step"}, {"time": 1, "name": "over"}]},
            "once": {"duration": 0.5,
                     "bones": {"arm": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.5, "x": 10, "y": 0}]}},
                     "slots": {"s_eye": {"attachment": [{"time": 0, "name": "eye_closed"}]},
                               "s_body": {"color": [{"time": 0, "color": "#FFFFFFFF"},
                                                    {"time": 0.5, "color": "#FF0000FF"}]}},
                     "events": [{"time": 0.5, "name": "over"}]},
            "stepped": {"duration": 1,
                        "bones": {"arm": {"rotate": [{"time": 0, "angle": 0, "curve": "stepped"},
                                                     {"time": 0.5, "angle": 45}]}}},
            "idle": {"duration": 1}
          } })");
    }

    void WriteAtlas() const {
        std::vector<uint8_t> px(64 * 32 * 4, 0);
        auto fill = [&](int x0, int y0, int w, int h, uint8_t r, uint8_t g, uint8_t b) {
            // Rectangles count y from the bottom; rows run from the top.
            for (int y = y0; y < y0 + h; ++y) {
                for (int x = x0; x < x0 + w; ++x) {
                    size_t at = (static_cast<size_t>(31 - y) * 64 + x) * 4;
                    px[at] = r;
                    px[at + 1] = g;
                    px[at + 2] = b;
                    px[at + 3] = 255;
                }
            }
        };
        fill(0, 0, 16, 16, 255, 0, 0);
        fill(16, 0, 16, 16, 0, 255, 0);
        fill(32, 0, 32, 32, 0, 0, 255);
        _assets->Write("Test/Figure.png", testing_png::EncodeRgba(64, 32, px));
        _assets->Write("Test/Figure.atlas.json", R"({"sprites": [
            {"name": "a", "rect": [0, 0, 16, 16]}, {"name": "b", "rect": [16, 0, 16, 16]},
            {"name": "c", "rect": [32, 0, 32, 32]} ]})");
    }

    // A skeleton file at path whose regions come from the test atlas.
    void WriteSkeleton(const std::string& path, nlohmann::json doc) const {
        if (!doc.contains("atlases")) doc["atlases"] = {"Test/Figure"};
        _assets->Write(path + ".skel.json", doc.dump());
    }

    static std::shared_ptr<const platform::SkeletonDataAsset> LoadFigure() {
        return platform::SkeletonDataAsset::Load("Test/Figure");
    }

    std::optional<TempAssets> _assets;
};
