// One frame of a 1,000-node UI drawn with SDL's software renderer on the portrait screen
// (1080 x 1920): under a design-size canvas, a full-screen background and 37 panels of 27 nodes
// each (sliced frames, plain colour boxes and Chinese labels); 1,001 nodes with the canvas.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/PlatformReset.h"
#include "platform/PlatformTypes.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture.h"
#include "platform/base/Paths.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/sdl/PngWriter.h"
#include "platform/sdl/SoftwareFrame.h"
#include "platform/tween/UIRuntime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using namespace platform;
namespace fs = std::filesystem;

// kCells counts the panel's own node too: 37 * 27 = 999, and the background makes 1,000.
constexpr int kPanels = 37;
constexpr int kCells = 27;

// A 24 x 24 frame picture with an 8-pixel border, written where the tree's sprite loads it.
std::shared_ptr<const Sprite> FrameSprite(const fs::path& dir) {
    // Row by row, four bytes a pixel: 24 * 24 * 4 = 2,304 bytes. Only the middle 8 x 8 pixels, x
    // and y from 8 to 15, get the inner colour.
    std::vector<uint8_t> rgba;
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 24; ++x) {
            bool border = x < 8 || y < 8 || x >= 16 || y >= 16;
            rgba.insert(rgba.end(), {static_cast<uint8_t>(border ? 200 : 60), 120,
                                     static_cast<uint8_t>(border ? 40 : 160), 255});
        }
    }
    // The asset root must already point at dir, because the texture is loaded by its path under
    // that root, without folder or extension.
    fs::create_directories(dir / "Bench");
    sdl::PngWriter::Write(dir / "Bench/Frame.png", 24, 24, rgba);
    return Sprite::Create(Texture::Load("Bench/Frame"), Rect(0, 0, 24, 24), {12, 12},
                          SpriteBorder{8, 8, 8, 8});
}

// Builds the tree under a new root canvas and returns the number of nodes, canvas included. The
// count is kept by hand, so a node added here needs its own increment.
int BuildTree(const std::shared_ptr<const Sprite>& frame) {
    GameObject* canvasNode = GameObject::CreateUI("Canvas");
    canvasNode->AddComponent<Canvas>();
    CanvasScaler* scaler = canvasNode->AddComponent<CanvasScaler>();
    scaler->SetScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // The same size as the frame drawn into, so the canvas scale is 1 and the positions below are
    // in screen pixels.
    scaler->SetReferenceResolution({1080, 1920});
    scaler->SetMatchWidthOrHeight(1.0f);
    int nodes = 1;
    GameObject* bg = GameObject::CreateUI("Bg", canvasNode);
    // Anchors at opposite corners with no extra size stretch the background over the whole canvas.
    bg->GetRectTransform()->SetAnchorMin({0, 0});
    bg->GetRectTransform()->SetAnchorMax({1, 1});
    bg->GetRectTransform()->SetSizeDelta({0, 0});
    bg->AddComponent<Image>()->SetColor(Color(0.1f, 0.1f, 0.15f, 1));
    ++nodes;
    const char* labels[] = {"攻击", "防御", "生命", "暴击", "闪避", "Lv.9"};
    for (int p = 0; p < kPanels; ++p) {
        GameObject* panel = GameObject::CreateUI("Panel" + std::to_string(p), canvasNode);
        RectTransform* r = panel->GetRectTransform();
        // Three columns at x = -340, 0 and 340, and rows 150 apart from y = -880. The last panel,
        // p = 36, falls in column 0 of row 12, at y = 12 * 150 - 880 = 920. The panel size of 330
        // x 140 leaves a gap of 10 both ways.
        r->SetAnchoredPosition(
            {static_cast<float>((p % 3) * 340 - 340), static_cast<float>((p / 3) * 150 - 880)});
        r->SetSizeDelta({330, 140});
        Image* box = panel->AddComponent<Image>();
        box->SetSprite(frame);
        box->SetType(Image::Type::Sliced);
        GridLayoutGroup* grid = panel->AddComponent<GridLayoutGroup>();
        grid->SetCellSize({36, 40});
        ++nodes;
        // One less than kCells, as the panel itself is the 27th node.
        for (int c = 0; c < kCells - 1; ++c) {
            GameObject* cell = GameObject::CreateUI(std::to_string(c), panel);
            // The kinds take turns, so 26 cells give 9 labels, 9 plain boxes and 8 sliced frames.
            if (c % 3 == 0) {
                Text* t = cell->AddComponent<Text>();
                t->SetFontSize(18);
                // c is a multiple of 3 here, so a panel shows two of the six labels in turn: panel
                // 0 uses entries 0 and 3, panel 1 uses 1 and 4.
                t->SetText(labels[(p + c) % 6]);
            } else if (c % 3 == 1) {
                cell->AddComponent<Image>()->SetColor(Color(0.3f, 0.6f, 0.9f, 0.8f));
            } else {
                Image* sliced = cell->AddComponent<Image>();
                sliced->SetSprite(frame);
                sliced->SetType(Image::Type::Sliced);
            }
            ++nodes;
        }
    }
    return nodes;
}

void BM_DrawOneFrameInSoftware(benchmark::State& state) {
    ResetPlatformForTests();
    RegisterPlatformTypes();
    UIRuntime::Start();
    // The process id keeps two runs at the same time out of each other's folder.
    const fs::path dir =
        fs::temp_directory_path() / ("kelvaro-draw-bench-" + std::to_string(::getpid()));
    const fs::path savedRoot = Paths::AssetRoot();
    // Must come before FrameSprite, which writes the picture into this folder and loads it back
    // through the asset root.
    Paths::SetAssetRoot(dir);
    {
        // The inner scope ends the frame's life before the folder is removed and the platform is
        // reset.
        sdl::SoftwareFrame frame(1080, 1920);
        int nodes = BuildTree(FrameSprite(dir));
        // The first layout is done here, outside the timed loop.
        Canvas::ForceUpdateCanvases();
        frame.Draw();  // glyphs and textures are made on the first frame
        for (auto _ : state)
            frame.Draw();
        state.counters["nodes"] = nodes;
    }
    // Puts back the root saved above, so nothing that runs later looks for assets in the removed
    // folder.
    Paths::SetAssetRoot(savedRoot);
    fs::remove_all(dir);
    ResetPlatformForTests();
}
BENCHMARK(BM_DrawOneFrameInSoftware)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
