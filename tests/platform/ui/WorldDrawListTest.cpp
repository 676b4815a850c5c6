// What the world's renderers give the front end: which camera sees the world, in what order the
// renderers are drawn, and where their rectangles lie.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets/Texture.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/NodeTemplate.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/TextureRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/WorldDrawList.h"
#include "testing/UIFixture.h"

namespace {

using namespace platform;

class WorldDrawListTest : public UITest {
protected:
    // Makes a node with a 4 x 2 sprite whose pivot is at pixel (1, 1). Without a parent the node
    // is a root, and its place among the roots follows the order of the calls.
    static SpriteRenderer* Sprite(const std::string& name, int order,
                                  GameObject* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        SpriteRenderer* r = go->AddComponent<SpriteRenderer>();
        // Inside this class the plain name Sprite means the helper, so the asset type has to be
        // qualified.
        r->SetSprite(
            platform::Sprite::Create(Texture::Create("t", 4, 4), Rect(0, 0, 4, 2), {1, 1}));
        r->SetSortingOrder(order);
        return r;
    }

    static std::vector<std::string> Order() {
        std::vector<WorldDrawItem> items;
        WorldDrawList::Build(items);
        std::vector<std::string> names;
        for (const auto& item : items)
            names.push_back(item.renderer->GetGameObject().Name());
        return names;
    }
};

TEST_F(WorldDrawListTest, SortingOrderFirstThenHierarchyOrderDepthFirst) {
    Sprite("A", 2);
    SpriteRenderer* b = Sprite("B", 0);
    Sprite("B1", 2, &b->GetGameObject());
    Sprite("C", 0);
    Sprite("Hidden", 0)->GetGameObject().SetActive(false);
    Sprite("Off", 0)->SetEnabled(false);
    // B and C share order 0 and keep their hierarchy order. A and B1 share order 2, and A comes
    // first because its root precedes B's. A parent's order does not carry over to its child. The
    // inactive node and the disabled renderer give no item.
    EXPECT_EQ(Order(), (std::vector<std::string>{"B", "C", "A", "B1"}));
}

TEST_F(WorldDrawListTest, TheMainCameraIsTheLowestDepthCameraNoCanvasUses) {
    GameObject* root = NodeTemplate::Instantiate("Prefab/UI/UIRoot", nullptr);
    Camera* ui = root->Find("UICamera")->GetComponent<Camera>();
    // Only the UI camera: the world has no camera.
    EXPECT_EQ(WorldDrawList::MainCamera(), nullptr);

    Camera* far = GameObject::Create("Far")->AddComponent<Camera>();
    far->SetDepth(5);
    Camera* near = GameObject::Create("Near")->AddComponent<Camera>();
    near->SetDepth(-1);
    ui->SetDepth(-10);  // lower, but it shows the UI
    EXPECT_EQ(WorldDrawList::MainCamera(), near);
    // A disabled camera is passed over, so the choice falls to the next lowest depth, 5.
    near->SetEnabled(false);
    EXPECT_EQ(WorldDrawList::MainCamera(), far);
}

TEST_F(WorldDrawListTest, RectanglesFollowPivotFlipsScaleAndPosition) {
    // A 4 x 2 sprite with its pivot one pixel in from the lower-left corner.
    SpriteRenderer* r = Sprite("S", 0);
    EXPECT_EQ(r->LocalRect(), Rect(-1, -1, 4, 2));
    r->SetFlipX(true);
    // The flip mirrors the rectangle about the pivot: x from -1..3 becomes -3..1. The size stays
    // positive.
    EXPECT_EQ(r->LocalRect(), Rect(-3, -1, 4, 2));
    r->SetFlipY(true);
    EXPECT_EQ(r->LocalRect(), Rect(-3, -1, 4, 2));  // the pivot is halfway up

    GameObject* go = GameObject::Create("Q");
    go->GetTransform().SetPosition({10, 20, 0});
    go->GetTransform().SetLocalScale({2, 3, 1});
    TextureRenderer* quad = go->AddComponent<TextureRenderer>();
    quad->SetSize({4, 2});
    std::vector<WorldDrawItem> items;
    WorldDrawList::Build(items);
    // The sprite made above is still in the scene and comes first, so the quad is item 1.
    ASSERT_EQ(items.size(), 2u);
    const WorldDrawItem& q = items[1];
    EXPECT_EQ(q.rect, Rect(-2, -1, 4, 2));
    // Scale is applied before position: the local corner (-2, -1) times (2, 3) is (-4, -3), and
    // adding (10, 20) gives (6, 17). The opposite corner (2, 1) gives (14, 23) in the same way.
    EXPECT_EQ(q.worldCorners[0], Vector3(6, 17, 0));
    EXPECT_EQ(q.worldCorners[2], Vector3(14, 23, 0));
}

}  // namespace
