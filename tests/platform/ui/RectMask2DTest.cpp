// Masks as the drawing list and hit-testing see them: what lies below an enabled mask is clipped
// to the mask's screen rectangle, nested masks to their intersection, and a disabled mask clips
// nothing.
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/UIDrawList.h"
#include "testing/UIFixture.h"

namespace {

using namespace platform;

class RectMask2DTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        _canvas = MakeCanvas();
        _back = MakeNode("Back", _canvas, {0, 0}, {1080, 1920});
        _back->AddComponent<Image>();
        // A 200 x 200 mask at the centre (440..640 x 860..1060) over a 400 x 400 image.
        _mask = MakeNode("Mask", _canvas, {0, 0}, {200, 200});
        _maskComp = _mask->AddComponent<RectMask2D>();
        _inside = MakeNode("Inside", _mask, {0, 0}, {400, 400});
        _inside->AddComponent<Image>();
        StepFrames(1);
    }

    const UIDrawItem* ItemOf(const GameObject* node) {
        UIDrawList::Build(_items);
        for (const UIDrawItem& item : _items) {
            if (&item.graphic->GetGameObject() == node) return &item;
        }
        return nullptr;
    }

    GameObject* _canvas = nullptr;
    GameObject* _back = nullptr;
    GameObject* _mask = nullptr;
    RectMask2D* _maskComp = nullptr;
    GameObject* _inside = nullptr;
    std::vector<UIDrawItem> _items;
};

TEST_F(RectMask2DTest, WhatLiesBelowAMaskIsClippedToItAndTakesHitsOnlyInsideIt) {
    const UIDrawItem* item = ItemOf(_inside);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->clipped);
    EXPECT_EQ(item->clipRect, Rect(440, 860, 200, 200));
    EXPECT_FALSE(ItemOf(_back)->clipped);

    EXPECT_EQ(EventSystem::Raycast({540, 960}), _inside);
    EXPECT_EQ(EventSystem::Raycast({700, 960}), _back) << "outside the mask the image is not hit";

    _maskComp->SetEnabled(false);
    EXPECT_FALSE(ItemOf(_inside)->clipped);
    EXPECT_EQ(EventSystem::Raycast({700, 960}), _inside);
}

TEST_F(RectMask2DTest, NestedMasksClipToTheirIntersection) {
    // An inner mask 200 x 200 moved 100 right and up: 540..740 x 960..1160.
    GameObject* inner = MakeNode("Inner", _mask, {100, 100}, {200, 200});
    inner->AddComponent<RectMask2D>();
    GameObject* deep = MakeNode("Deep", inner, {0, 0}, {400, 400});
    deep->AddComponent<Image>();
    const UIDrawItem* item = ItemOf(deep);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->clipRect, Rect(540, 960, 100, 100));

    // Masks that do not overlap leave nothing.
    inner->GetRectTransform()->SetAnchoredPosition({500, 0});
    item = ItemOf(deep);
    EXPECT_EQ(item->clipRect.width, 0.0f);
    EXPECT_NE(EventSystem::Raycast({940, 960}), deep);
}

}  // namespace
