// Skeleton figures drawn with the software renderer: the test figure's solid-colour regions land
// where its slots are, and the hit flash's fill phase paints them toward white.
#include <gtest/gtest.h>

#include "platform/scene/Material.h"
#include "platform/sdl/SoftwareFrame.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Canvas.h"
#include "testing/SkeletonFixture.h"

namespace {

using namespace platform;
using platform::sdl::Rgba;
using platform::sdl::SoftwareFrame;

class SkeletonDrawTest : public SkeletonTest {};

TEST_F(SkeletonDrawTest, AUIFigureShowsItsSlotsAndFlashesWhite) {
    SoftwareFrame frame(1080, 1920);
    ASSERT_TRUE(frame.IsOpen());
    GameObject* canvas = MakeCanvas();
    GameObject* node = MakeNode("Figure", canvas, {0, 0}, {100, 100});
    auto* figure = node->AddComponent<SkeletonGraphic>();
    figure->SetSkeletonDataAsset(LoadFigure());
    figure->Initialize(true);
    StepFrames(1);
    frame.Draw();
    // On the node's pivot the eye ("b", green) is drawn over the body ("a", red, the same
    // size); the hand (green) is 20 units right; around them the cleared screen shows.
    EXPECT_EQ(frame.PixelAt(540, 960), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(frame.PixelAt(560, 960), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(frame.PixelAt(600, 960), (Rgba{0, 0, 0, 255}));

    figure->GetMaterial()->SetFloat("_FillPhase", 1.0f);
    frame.Draw();
    EXPECT_EQ(frame.PixelAt(540, 960), (Rgba{255, 255, 255, 255}));
    figure->GetMaterial()->SetFloat("_FillPhase", 0.5f);
    frame.Draw();
    Rgba half = frame.PixelAt(560, 960);
    EXPECT_NEAR(half.r, 128, 2);
    EXPECT_NEAR(half.g, 255, 1);
    EXPECT_NEAR(half.b, 128, 2);
}

}  // namespace
