// The scrolling backdrop over sequences of frames: the world speed's rule, image layers that move
// and tile with their copy, texture layers that wrap their uv offset, scenery that moves with the
// world, and the spawner that draws, places and recycles pooled pieces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/PlatformTypes.h"
#include "platform/backdrop/ScenerySpawner.h"
#include "platform/backdrop/ScrollingImageLayer.h"
#include "platform/backdrop/ScrollingObject.h"
#include "platform/backdrop/ScrollingTextureLayer.h"
#include "platform/backdrop/WorldSpeedController.h"
#include "platform/base/Color.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/NodeTemplate.h"
#include "platform/scene/ObjectPooler.h"
#include "platform/scene/TimeScaleService.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "testing/PlatformFixture.h"

namespace {

using namespace platform;

constexpr float kDt = 1.0f / 60.0f;

class BackdropKitTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // Copied layers and pooled pieces are built by type name.
        RegisterPlatformTypes();
        _sink = Log::AddSink([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Warning)
                _warnings.emplace_back(text);
        });
        _scene = GameObject::CreateUI("Scene");
        _world = _scene->AddComponent<WorldSpeedController>();
        _world->SetMinSpeed(0.0f);
        _world->SetMaxSpeed(10.0f);
    }
    void TearDown() override {
        Log::RemoveSink(_sink);
        PlatformTest::TearDown();
    }

    // Sets a speed the rule leaves alone (at the maximum, no acceleration).
    void Steady(float speed) {
        _world->SetMaxSpeed(speed);
        _world->SetSpeed(speed);
        _world->SetAcceleration(0.0f);
    }

    GameObject* _scene = nullptr;
    WorldSpeedController* _world = nullptr;
    std::vector<std::string> _warnings;

private:
    int _sink = 0;
};

// --- The world speed -------------------------------------------------------------------------

TEST_F(BackdropKitTest, WorldSpeedFollowsItsRuleFrameByFrame) {
    struct Case {
        const char* what;
        float speed, acceleration, min, max;
        int frames;
        float expected;
    };
    const Case cases[] = {
        {"below the minimum: raised to it", -3.0f, 0.0f, 0.0f, 10.0f, 1, 0.0f},
        {"raised to a minimum above zero", 0.5f, 0.0f, 2.0f, 10.0f, 1, 2.0f},
        {"at the minimum acceleration does not start", 0.0f, 2.5f, 0.0f, 10.0f, 60, 0.0f},
        {"raised, then not between: still", -3.0f, 2.5f, 0.0f, 10.0f, 60, 0.0f},
        {"between: changes by acceleration x time", 5.0f, -2.5f, 0.0f, 10.0f, 30, 3.75f},
        {"slowing stops at the minimum", 5.0f, -2.5f, 0.0f, 10.0f, 180, 0.0f},
        {"speeding stops at the maximum", 8.0f, 5.0f, 0.0f, 10.0f, 60, 10.0f},
        {"at the maximum it holds", 10.0f, -2.5f, 0.0f, 10.0f, 60, 10.0f},
        {"set above the maximum it is kept", 12.0f, -2.5f, 0.0f, 10.0f, 60, 12.0f},
        {"no acceleration: steady", 5.0f, 0.0f, 0.0f, 10.0f, 60, 5.0f},
    };
    for (const Case& c : cases) {
        _world->SetSpeed(c.speed);
        _world->SetAcceleration(c.acceleration);
        _world->SetMinSpeed(c.min);
        _world->SetMaxSpeed(c.max);
        StepFrames(c.frames);
        EXPECT_NEAR(_world->Speed(), c.expected, 1e-4f) << c.what;
    }
}

TEST_F(BackdropKitTest, ASlowingWorldHaltsAtTheMinimumWithinItsTimeAndNeverRunsBackwards) {
    // A fight's start (5 slowing by 2.5 a second halts after 2 s), and slowings whose last step
    // would carry the speed past the minimum.
    struct Case {
        float min, acceleration;
        int haltedBy;  // frame
    };
    const Case cases[] = {{0.0f, -2.5f, 121}, {0.0f, -2.2f, 137}, {1.0f, -7.0f, 36}};
    for (const Case& c : cases) {
        _world->SetMinSpeed(c.min);
        _world->SetSpeed(5.0f);
        _world->SetAcceleration(c.acceleration);
        for (int frame = 1; frame <= 300; ++frame) {
            StepFrames(1);
            ASSERT_GE(_world->Speed(), c.min) << c.acceleration << " frame " << frame;
            if (frame >= c.haltedBy) {
                ASSERT_EQ(_world->Speed(), c.min) << c.acceleration << " frame " << frame;
            }
        }
    }
}

TEST_F(BackdropKitTest, WorldSpeedCountsScaledTime) {
    _world->SetSpeed(5.0f);
    _world->SetAcceleration(-2.5f);
    TimeScaleService::SetSpeed(0.0f);
    StepFrames(60);
    EXPECT_FLOAT_EQ(_world->Speed(), 5.0f);
    TimeScaleService::SetSpeed(2.0f);
    StepFrames(30);  // 0.5 s of real time, 1 s of game time
    EXPECT_NEAR(_world->Speed(), 2.5f, 1e-4f);
}

// --- Scenery ---------------------------------------------------------------------------------

TEST_F(BackdropKitTest, SceneryMovesByItsSpeedTimesTheWorldSpeed) {
    GameObject* piece = GameObject::CreateUI("Rock", _scene);
    piece->GetTransform().SetLocalPosition({100.0f, 20.0f, 0.0f});
    auto* mover = piece->AddComponent<ScrollingObject>();
    mover->SetSpeed(3.0f);
    mover->SetDirection({-1.0f, 0.5f, 0.0f});

    Steady(10.0f);
    StepFrames(60);  // 30 units a second for 1 s
    Vector3 p = piece->GetTransform().LocalPosition();
    EXPECT_NEAR(p.x, 70.0f, 0.01f);
    EXPECT_NEAR(p.y, 35.0f, 0.01f);

    _world->SetSpeed(0.0f);
    StepFrames(60);
    EXPECT_EQ(piece->GetTransform().LocalPosition(), p);
}

TEST_F(BackdropKitTest, SceneryMovesWithThisFramesSpeedWhileTheWorldAccelerates) {
    // The mover is enabled before the controller would be in a scene built the other way round;
    // either way it moves with the speed the controller reached in the same frame.
    GameObject* root = GameObject::CreateUI("Other");
    GameObject* piece = GameObject::CreateUI("Shop", root);
    piece->AddComponent<ScrollingObject>()->SetSpeed(1.0f);
    auto* world = root->AddComponent<WorldSpeedController>();
    world->SetMaxSpeed(10.0f);
    world->SetSpeed(5.0f);
    world->SetAcceleration(-2.5f);

    float expected = 0.0f;
    for (int frame = 0; frame < 150; ++frame) {
        StepFrames(1);
        expected -= world->Speed() * kDt;
    }
    EXPECT_NEAR(piece->GetTransform().LocalPosition().x, expected, 0.01f);
    EXPECT_NEAR(expected, -5.0f, 0.1f);  // 5 slowing to 0 over 2 s covers 5
    EXPECT_TRUE(_warnings.empty());
}

TEST_F(BackdropKitTest, PartsWithoutAControllerWarnOnceAndStandStill) {
    GameObject* loose = GameObject::CreateUI("Loose");
    loose->GetTransform().SetLocalPosition({5.0f, 0.0f, 0.0f});
    loose->AddComponent<ScrollingObject>();
    StepFrames(10);
    EXPECT_EQ(loose->GetTransform().LocalPosition().x, 5.0f);
    ASSERT_EQ(_warnings.size(), 1u);
    EXPECT_NE(_warnings[0].find("Loose"), std::string::npos);
}

// --- Image layers ----------------------------------------------------------------------------

class ImageLayerBackdropKitTest : public BackdropKitTest {
protected:
    // A layer whose tile is 100 wide (times scale) at anchored (x0, 0).
    ScrollingImageLayer* Layer(float speed, Vector2 direction, float scale = 1.0f,
                               float x0 = 0.0f) {
        GameObject* layer = GameObject::CreateUI("Hills", _scene);
        GameObject* tile = GameObject::CreateUI("Tile", layer);
        tile->GetRectTransform()->SetSizeDelta({100.0f, 40.0f});
        tile->GetRectTransform()->SetAnchoredPosition({x0, 0.0f});
        tile->GetTransform().SetLocalScale({scale, scale, 1.0f});
        tile->AddComponent<Image>()->SetColor(Color(0.2f, 0.6f, 0.3f, 1.0f));
        auto* l = layer->AddComponent<ScrollingImageLayer>();
        l->SetSpeed(speed);
        l->SetDirection(direction);
        return l;
    }
    static float X(GameObject* node) { return node->GetRectTransform()->AnchoredPosition().x; }
    static float Y(GameObject* node) { return node->GetRectTransform()->AnchoredPosition().y; }
};

TEST_F(ImageLayerBackdropKitTest, StartingCopiesTheTileBesideItOnTheSideItMovesAwayFrom) {
    ScrollingImageLayer* left = Layer(1.0f, {-1.0f, 0.0f});
    ScrollingImageLayer* right = Layer(1.0f, {1.0f, 0.0f});
    Steady(0.0f);
    StepFrames(1);
    ASSERT_NE(left->Copy(), nullptr);
    EXPECT_EQ(left->GetGameObject().ChildCount(), 2);
    EXPECT_FLOAT_EQ(X(left->Copy()), 100.0f);
    EXPECT_FLOAT_EQ(X(right->Copy()), -100.0f);
    // The copy shows what the tile shows.
    Image* copied = left->Copy()->GetComponent<Image>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->GetColor(), left->Tile()->GetComponent<Image>()->GetColor());
    EXPECT_EQ(left->Copy()->GetRectTransform()->SizeDelta(), (Vector2{100.0f, 40.0f}));
}

TEST_F(ImageLayerBackdropKitTest, TheTileMovesByLayerSpeedTimesWorldSpeedAndWrapsWithItsCopy) {
    struct Case {
        const char* what;
        float speed;
        Vector2 direction;
        float scale;
        float x0;
        // After 0.5 s, 1 s and 2.5 s at world speed 5.
        float tileX[3];
        float copyX[3];
    };
    const Case cases[] = {
        // 50 a second to the left, length 100.
        {"left", 10.0f, {-1.0f, 0.0f}, 1.0f, 0.0f, {-25.0f, -50.0f, -25.0f}, {75.0f, 50.0f, 75.0f}},
        {"right", 10.0f, {1.0f, 0.0f}, 1.0f, 0.0f, {25.0f, 50.0f, 25.0f}, {-75.0f, -50.0f, -75.0f}},
        // Twice the scale, twice the length: 2.5 s of 50 a second is 125, short of one wrap.
        {"scaled",
         10.0f,
         {-1.0f, 0.0f},
         2.0f,
         0.0f,
         {-25.0f, -50.0f, -125.0f},
         {175.0f, 150.0f, 75.0f}},
        {"from its own start",
         10.0f,
         {-1.0f, 0.0f},
         1.0f,
         30.0f,
         {5.0f, -20.0f, 5.0f},
         {105.0f, 80.0f, 105.0f}},
    };
    for (const Case& c : cases) {
        ScrollingImageLayer* layer = Layer(c.speed, c.direction, c.scale, c.x0);
        Steady(0.0f);
        StepFrames(1);  // starts, makes its copy
        Steady(5.0f);
        const int frames[3] = {30, 30, 90};
        for (int i = 0; i < 3; ++i) {
            StepFrames(frames[i]);
            EXPECT_NEAR(X(layer->Tile()), c.tileX[i], 0.05f) << c.what << " step " << i;
            EXPECT_NEAR(X(layer->Copy()), c.copyX[i], 0.05f) << c.what << " step " << i;
            EXPECT_FLOAT_EQ(Y(layer->Tile()), 0.0f) << c.what;
        }
        GameObject::DestroyImmediate(&layer->GetGameObject());
    }
}

TEST_F(ImageLayerBackdropKitTest, ThePairCoversTheTilesSpanOnEveryFrameOfALongWalk) {
    ScrollingImageLayer* layer = Layer(7.3f, {-1.0f, 0.0f});
    Steady(0.0f);
    StepFrames(1);
    _world->SetMaxSpeed(10.0f);
    _world->SetSpeed(9.0f);
    _world->SetAcceleration(-0.7f);
    for (int frame = 0; frame < 3000; ++frame) {
        StepFrames(1);
        const float tile = X(layer->Tile());
        const float copy = X(layer->Copy());
        ASSERT_GT(tile, -100.0f - 1e-3f) << "frame " << frame;
        ASSERT_LE(tile, 1e-3f) << "frame " << frame;
        ASSERT_NEAR(copy - tile, 100.0f, 1e-3f) << "frame " << frame;
    }
}

TEST_F(ImageLayerBackdropKitTest, VerticalLayersTileAlongY) {
    ScrollingImageLayer* layer = Layer(4.0f, {0.0f, -1.0f});
    Steady(0.0f);
    StepFrames(1);
    EXPECT_FLOAT_EQ(Y(layer->Copy()), 40.0f);
    Steady(5.0f);
    StepFrames(150);  // 20 a second for 2.5 s: 50, one wrap of 40 and 10 more
    EXPECT_NEAR(Y(layer->Tile()), -10.0f, 0.05f);
    EXPECT_NEAR(Y(layer->Copy()), 30.0f, 0.05f);
    EXPECT_FLOAT_EQ(X(layer->Tile()), 0.0f);
}

TEST_F(ImageLayerBackdropKitTest, ACopiedLayerKeepsItsCopyAndMakesNoThird) {
    ScrollingImageLayer* layer = Layer(10.0f, {-1.0f, 0.0f});
    Steady(0.0f);
    StepFrames(1);
    GameObject* again = GameObject::Instantiate(layer->GetGameObject(), _scene);
    StepFrames(1);
    EXPECT_EQ(again->ChildCount(), 2);
    auto* second = again->GetComponent<ScrollingImageLayer>();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Copy(), again->GetChild(1));
}

TEST_F(ImageLayerBackdropKitTest, ALayerWithoutATileWarnsAndStandsStill) {
    GameObject* empty = GameObject::CreateUI("Empty", _scene);
    empty->AddComponent<ScrollingImageLayer>();
    Steady(5.0f);
    StepFrames(5);
    EXPECT_EQ(empty->ChildCount(), 0);
    ASSERT_EQ(_warnings.size(), 1u);
    EXPECT_NE(_warnings[0].find("Empty"), std::string::npos);
}

// --- Texture layers --------------------------------------------------------------------------

TEST_F(BackdropKitTest, TextureLayersShiftTheirUvOffsetAndWrapAtOne) {
    struct Case {
        const char* what;
        Vector2 direction;
        Rect startUv;
        int frames;  // at 0.5 repeats a second
        Vector2 expected;
    };
    const Case cases[] = {
        {"half a repeat", {1.0f, 0.0f}, {0.0f, 0.0f, 2.0f, 1.0f}, 60, {0.5f, 0.0f}},
        {"past one: wraps", {1.0f, 0.0f}, {0.0f, 0.0f, 2.0f, 1.0f}, 180, {0.5f, 0.0f}},
        {"backwards: wraps below zero",
         {-1.0f, 0.0f},
         {0.25f, 0.0f, 1.0f, 1.0f},
         60,
         {0.75f, 0.0f}},
        {"both axes", {1.0f, 1.0f}, {0.75f, 0.25f, 1.0f, 1.0f}, 60, {0.25f, 0.75f}},
    };
    for (const Case& c : cases) {
        GameObject* sky = GameObject::CreateUI("Sky", _scene);
        auto* image = sky->AddComponent<RawImage>();
        image->SetUvRect(c.startUv);
        auto* layer = sky->AddComponent<ScrollingTextureLayer>();
        layer->SetSpeed(0.1f);
        layer->SetDirection(c.direction);
        Steady(5.0f);
        float lowest = 1.0f, highest = 0.0f;
        for (int f = 0; f < c.frames; ++f) {
            StepFrames(1);
            lowest = std::min({lowest, image->UvRect().x, image->UvRect().y});
            highest = std::max({highest, image->UvRect().x, image->UvRect().y});
        }
        const Rect uv = image->UvRect();
        EXPECT_NEAR(uv.x, c.expected.x, 1e-3f) << c.what;
        EXPECT_NEAR(uv.y, c.expected.y, 1e-3f) << c.what;
        EXPECT_EQ(uv.width, c.startUv.width) << c.what;
        EXPECT_EQ(uv.height, c.startUv.height) << c.what;
        EXPECT_GE(lowest, 0.0f) << c.what;
        EXPECT_LT(highest, 1.0f) << c.what;
        GameObject::DestroyImmediate(sky);
    }
}

TEST_F(BackdropKitTest, ATextureLayerWithoutARawImageWarnsAndStandsStill) {
    GameObject* bare = GameObject::CreateUI("Bare", _scene);
    bare->AddComponent<ScrollingTextureLayer>();
    Steady(5.0f);
    StepFrames(5);
    ASSERT_EQ(_warnings.size(), 1u);
    EXPECT_NE(_warnings[0].find("Bare"), std::string::npos);
}

// --- The spawner -----------------------------------------------------------------------------

constexpr const char* kPiece = R"({
    "name": "Bush",
    "rect": { "sizeDelta": [40, 30] },
    "components": [
        { "type": "Image", "color": "#336633" },
        { "type": "ScrollingObject", "speed": 20, "direction": [-1, 0, 0] }
    ]
})";

class SpawnerBackdropKitTest : public BackdropKitTest {
protected:
    // Spawns at x 500 every 10 world units, which at world speed 5 is every 2 s; a piece moves
    // 100 a second, so it leaves the bounds (x from -500 to 500) after 10 s.
    ScenerySpawner* Spawner() {
        GameObject* node = GameObject::CreateUI("Bushes", _scene);
        auto* pooler = node->AddComponent<ObjectPooler>();
        pooler->AddTemplate("bush", NodeTemplate::Parse(kPiece, "bush"));
        auto* s = node->AddComponent<ScenerySpawner>();
        s->SetPool("bush");
        s->SetInterval(10.0f);
        s->SetSpawnPosition({500.0f, 0.0f, 0.0f});
        s->SetBounds(Rect(-500.0f, -100.0f, 1000.0f, 200.0f));
        s->SetSizeRange(0.5f, 1.5f);
        s->SetRotationRange(-30.0f, 30.0f);
        return s;
    }
    static ObjectPooler& Pooler(ScenerySpawner* s) {
        return *s->GetGameObject().GetComponent<ObjectPooler>();
    }
    // Size and turn of every piece out now, in order.
    static std::vector<std::pair<float, float>> Draws(ScenerySpawner* s) {
        std::vector<std::pair<float, float>> out;
        for (const auto& ref : s->Active()) {
            float turn = ref->GetTransform().LocalEulerAngles().z;
            if (turn > 180.0f)
                turn -= 360.0f;
            out.emplace_back(ref->GetTransform().LocalScale().x, turn);
        }
        return out;
    }
};

TEST_F(SpawnerBackdropKitTest, PiecesComeAtTheIntervalOfWorldTravelWithSizeAndTurnInBounds) {
    ScenerySpawner* spawner = Spawner();
    Steady(5.0f);
    StepFrames(60 * 9);  // 9 s: spawns at 2, 4, 6 and 8 s
    ASSERT_EQ(spawner->Active().size(), 4u);
    for (const auto& [size, turn] : Draws(spawner)) {
        EXPECT_GE(size, 0.5f);
        EXPECT_LE(size, 1.5f);
        EXPECT_GE(turn, -30.01f);
        EXPECT_LE(turn, 30.01f);
    }
    // They came out at the spawn point and moved on from there: the newest, 1 s old, is 100 in.
    EXPECT_NEAR(spawner->Active().back()->GetTransform().LocalPosition().x, 400.0f, 2.5f);
    for (const auto& ref : spawner->Active()) {
        EXPECT_TRUE(ref->ActiveSelf());
        EXPECT_EQ(ref->Parent(), &spawner->GetGameObject());
    }

    // A world that stands still spawns nothing.
    _world->SetSpeed(0.0f);
    StepFrames(600);
    EXPECT_EQ(spawner->Active().size(), 4u);
}

TEST_F(SpawnerBackdropKitTest, PiecesThatLeaveTheBoundsAreRecycledAndTheirNodesReused) {
    ScenerySpawner* spawner = Spawner();
    Steady(5.0f);
    // Over a long walk at most six pieces are out at once (a spawn every 2 s, 10 s inside). A
    // piece is put away in the frame after the one that took it out, so it may stand one
    // frame's move (100 / 60) beyond the bounds.
    size_t most = 0;
    for (int second = 0; second < 120; ++second) {
        StepFrames(60);
        most = std::max(most, spawner->Active().size());
        for (const auto& ref : spawner->Active()) {
            const float x = ref->GetTransform().LocalPosition().x;
            ASSERT_GE(x, -500.0f - 100.0f / 60.0f - 0.01f) << "second " << second;
            ASSERT_LE(x, 500.0f) << "second " << second;
        }
    }
    EXPECT_LE(most, 6u);
    EXPECT_GE(most, 5u);
    // The pool made no more nodes than were ever out at once, plus the one freed in the frame
    // its successor came.
    EXPECT_LE(Pooler(spawner).CountOf("bush"), 7);
    int inactive = 0;
    for (int i = 0; i < spawner->GetGameObject().ChildCount(); ++i)
        inactive += spawner->GetGameObject().GetChild(i)->ActiveSelf() ? 0 : 1;
    EXPECT_EQ(inactive + static_cast<int>(spawner->Active().size()),
              Pooler(spawner).CountOf("bush"));
}

TEST_F(SpawnerBackdropKitTest, TheSameSeedDrawsTheSameSizesAndTurns) {
    auto run = [this](uint64_t seed) {
        Random::InitState(seed);
        ScenerySpawner* spawner = Spawner();
        Steady(5.0f);
        StepFrames(60 * 9);
        auto draws = Draws(spawner);
        GameObject::DestroyImmediate(&spawner->GetGameObject());
        return draws;
    };
    const auto first = run(7);
    const auto again = run(7);
    const auto other = run(8);
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
    // The draws differ from piece to piece.
    EXPECT_NE(first[0], first[1]);
}

TEST_F(SpawnerBackdropKitTest, APieceSomeoneElsePutAwayIsFreeForTheNextSpawn) {
    ScenerySpawner* spawner = Spawner();
    Steady(5.0f);
    StepFrames(60 * 3);  // one out since 2 s
    ASSERT_EQ(spawner->Active().size(), 1u);
    GameObject* first = spawner->Active()[0].Get();
    first->SetActive(false);
    StepFrames(60 * 2);  // the spawn at 4 s takes it again
    ASSERT_EQ(spawner->Active().size(), 1u);
    EXPECT_EQ(spawner->Active()[0].Get(), first);
    EXPECT_NEAR(first->GetTransform().LocalPosition().x, 400.0f, 2.5f);  // out since 4 s
    EXPECT_EQ(Pooler(spawner).CountOf("bush"), 1);
}

TEST_F(SpawnerBackdropKitTest, WithoutAPoolerOrWithABadIntervalItWarnsAndSpawnsNothing) {
    struct Case {
        const char* what;
        bool pooler;
        float interval;
    };
    const Case cases[] = {{"no pooler", false, 10.0f},
                          {"zero interval", true, 0.0f},
                          {"negative interval", true, -5.0f}};
    for (const Case& c : cases) {
        _warnings.clear();
        GameObject* node = GameObject::CreateUI("Stones", _scene);
        if (c.pooler) {
            node->AddComponent<ObjectPooler>()->AddTemplate("bush",
                                                            NodeTemplate::Parse(kPiece, "bush"));
        }
        auto* s = node->AddComponent<ScenerySpawner>();
        s->SetPool("bush");
        s->SetInterval(c.interval);
        s->SetEnabled(false);
        s->SetEnabled(true);  // the check runs when it is enabled with its settings
        Steady(5.0f);
        StepFrames(600);
        EXPECT_TRUE(s->Active().empty()) << c.what;
        EXPECT_EQ(node->ChildCount(), 0) << c.what;
        EXPECT_FALSE(_warnings.empty()) << c.what;
        GameObject::DestroyImmediate(node);
    }
}

}  // namespace
