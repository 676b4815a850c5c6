// The item views: the slot-collection view follows its inventory, a click reaches the modules
// of a filled slot only, and the one-item view shows and clears an item.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "InventoryFixture.h"
#include "platform/PlatformTypes.h"
#include "platform/assets/Sprite.h"
#include "platform/base/TypeFactory.h"
#include "platform/inventory/ItemSlotCollectionView.h"
#include "platform/inventory/ItemView.h"
#include "platform/inventory/ItemViewModule.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/NodeTemplate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "testing/TempAssets.h"
#include "testing/TestPng.h"

namespace {

using platform::GameObject;
using platform::ItemInfo;
using platform::ItemSlotCollectionView;
using platform::ItemView;
using platform::Sprite;

// Every hook call, as "set sword", "clear", "click sword".
class RecordingModule : public platform::ItemViewModule {
public:
    void OnClear(ItemView&) override { calls.push_back("clear"); }
    // Reads the item name straight from the info, so it counts on this hook being called only with
    // an item set. The last test checks that an info without one arrives as "clear" instead.
    void OnSetValue(ItemView&, const ItemInfo& info) override {
        calls.push_back("set " + info.item->Name());
    }
    void OnClick(ItemView&, const ItemInfo& info) override {
        // The id is added because two items can share a name: a click then proves which item was
        // passed on, not just which kind.
        calls.push_back("click " + info.item->Name() + "#" + std::to_string(info.item->Id()));
    }
    // Kept in call order, so a comparison with a whole vector also catches extra, missing or
    // swapped hook calls.
    std::vector<std::string> calls;
};

class InventoryViewTest : public InventoryFixture {
protected:
    void SetUp() override {
        InventoryFixture::SetUp();
        platform::RegisterPlatformTypes();
        // The name must match the "type" string in the JSON templates below, since that is how a
        // template node gets this module.
        platform::TypeFactory<platform::Component>::Register<RecordingModule>("RecordingModule");
        // 4 pixels wide, 4 high and 4 channels make 64 bytes, each set to 200. The icons look
        // alike, so the tests tell them apart by sprite object, not by picture.
        const std::vector<uint8_t> pixels(4 * 4 * 4, 200);
        // No file is written for "potion"; the last test depends on that for its item without an
        // icon.
        for (const char* name : {"sword", "axe", "helm"})
            _assets.Write(std::string("UI/Test/") + name + ".png",
                          testing_png::EncodeRgba(4, 4, pixels));
    }

    // The icon a view shows: its sprite when the icon is on, null when it is hidden.
    static const Sprite* Shown(const ItemView* view) {
        const platform::Image* icon = view->Icon();
        // A disabled icon counts as showing nothing even if it still holds a sprite, so a null
        // result means hidden or without a sprite.
        return icon->Enabled() ? icon->GetSprite().get() : nullptr;
    }
    // The result is compared by address with what a view shows, which works only as long as
    // loading one path twice yields the same sprite object.
    static const Sprite* IconOf(const char* name) {
        return Sprite::Load(std::string("UI/Test/") + name).get();
    }

    TempAssets _assets;
};

TEST_F(InventoryViewTest, TheSlotCollectionViewShowsEachSlotAndFollowsAddsAndRemoves) {
    auto sword = Make("sword");
    // Added before the view exists, so the sword can only appear if Bind draws what the collection
    // already holds and doesn't just wait for later events.
    hero->Add("Equipped", sword);
    GameObject* root = GameObject::CreateUI("Box/Equip");
    auto* view = root->AddComponent<ItemSlotCollectionView>();
    view->Bind(hero, "Equipped");
    ASSERT_NE(view->SlotView("Weapons"), nullptr);
    ASSERT_NE(view->SlotView("Head"), nullptr);
    // The test places no slot nodes of its own. After Bind each slot has to be reachable as a
    // child named after it, and that child's view must be the one SlotView returns.
    EXPECT_EQ(root->Find("Weapons")->GetComponent<ItemView>(), view->SlotView("Weapons"));
    EXPECT_EQ(Shown(view->SlotView("Weapons")), IconOf("sword"));
    // Without this check the comparison above would also pass when the icon failed to load, as
    // null would equal null.
    ASSERT_NE(IconOf("sword"), nullptr);
    EXPECT_EQ(Shown(view->SlotView("Head")), nullptr);

    // No slot is named here: the helm has to find its way to "Head" by itself, while AddToSlot
    // further down names its slot.
    hero->Add("Equipped", Make("helm"));
    EXPECT_EQ(Shown(view->SlotView("Head")), IconOf("helm"));
    hero->RemoveFromSlot("Equipped", "Weapons");
    EXPECT_EQ(Shown(view->SlotView("Weapons")), nullptr);
    EXPECT_EQ(view->SlotView("Weapons")->Info(), nullptr);
    hero->AddToSlot("Equipped", "Weapons", Make("axe"));
    EXPECT_EQ(Shown(view->SlotView("Weapons")), IconOf("axe"));

    hero->Add("Secondary", Make("potion"));  // another collection's change redraws the same
    EXPECT_EQ(Shown(view->SlotView("Weapons")), IconOf("axe"));

    // Destroyed at once rather than later, so the listener counts can be read on the next lines. A
    // listener left behind would be called on a dead view at the hero's next change. Neither root
    // nor view may be used from here on.
    GameObject::DestroyImmediate(root);
    EXPECT_EQ(hero->OnItemAdded().ListenerCount(), 0u) << "a destroyed view leaves the events";
    EXPECT_EQ(hero->OnItemRemoved().ListenerCount(), 0u);
}

TEST_F(InventoryViewTest, AClickOnAFilledSlotCallsItsModuleAndOnAnEmptySlotNothing) {
    // The template gives each slot its own node with a module, as a screen would place it.
    auto box = platform::NodeTemplate::Parse(R"({"name": "Equip", "rect": {},
      "components": [{"type": "ItemSlotCollectionView"}],
      "children": [
        {"name": "Weapons", "rect": {}, "components": [{"type": "Image"}, {"type": "Button"},
                                                        {"type": "ItemView"},
                                                        {"type": "RecordingModule"}]},
        {"name": "Head", "rect": {}, "components": [{"type": "Image"}, {"type": "Button"},
                                                     {"type": "ItemView"},
                                                     {"type": "RecordingModule"}]}]})",
                                             "test");
    ASSERT_NE(box, nullptr);
    GameObject* root = box->Instantiate();
    auto* view = root->GetComponent<ItemSlotCollectionView>();
    ASSERT_NE(view, nullptr);
    auto sword = Make("sword");
    hero->Add("Equipped", sword);
    view->Bind(hero, "Equipped");
    auto* weapons = root->Find("Weapons")->GetComponent<RecordingModule>();
    auto* head = root->Find("Head")->GetComponent<RecordingModule>();
    // Binding may already have made the modules record the first drawing of their slots. Both
    // lists are emptied so that what follows holds clicks only.
    weapons->calls.clear();
    head->calls.clear();

    // Invokes the button's click event directly, so no pointer input or layout is involved.
    root->Find("Weapons")->GetComponent<platform::Button>()->OnClick().Invoke();
    root->Find("Head")->GetComponent<platform::Button>()->OnClick().Invoke();
    // Exactly one entry is expected: with id 7 it would be "click sword#7". A view that subscribed
    // twice to its button would fail here.
    EXPECT_EQ(weapons->calls,
              std::vector<std::string>{"click sword#" + std::to_string(sword->Id())});
    EXPECT_TRUE(head->calls.empty());

    hero->Remove(*sword);
    // Drops whatever the removal itself recorded, such as a "clear", before the empty slot is
    // clicked.
    weapons->calls.clear();
    root->Find("Weapons")->GetComponent<platform::Button>()->OnClick().Invoke();
    EXPECT_TRUE(weapons->calls.empty()) << "the slot is empty now";
}

TEST_F(InventoryViewTest, TheOneItemViewShowsAnItemAndClears) {
    // The icon field points at the child, as a template would set it.
    auto box = platform::NodeTemplate::Parse(R"({"name": "V", "rect": {},
      "components": [{"type": "ItemView", "icon": "Icon"}],
      "children": [{"name": "Icon", "rect": {}, "components": [{"type": "Image"}]}]})",
                                             "test");
    GameObject* placed = box->Instantiate();
    ItemView* placedView = placed->GetComponent<ItemView>();
    // The "icon" string in the template has to resolve to the Image of the child with that name,
    // not to one on the view's own node.
    EXPECT_EQ(placedView->Icon(), placed->Find("Icon")->GetComponent<platform::Image>());
    EXPECT_FALSE(placedView->Icon()->Enabled()) << "empty until it holds an item";

    // Without the field the view's own image is its icon.
    GameObject* node = GameObject::CreateUI("ItemView");
    // The image and the module are on the node before the view is added, so it can find both
    // whenever it looks for them.
    auto* image = node->AddComponent<platform::Image>();
    auto* module = node->AddComponent<RecordingModule>();
    auto* view = node->AddComponent<ItemView>();

    auto helm = Make("helm");
    view->SetItem({helm, 1, nullptr, -1});
    EXPECT_EQ(image->GetSprite().get(), IconOf("helm"));
    EXPECT_TRUE(image->Enabled());
    ASSERT_NE(view->Info(), nullptr);
    EXPECT_EQ(view->Info()->item, helm);
    placedView->SetItem({Make("axe"), 1, nullptr, -1});
    EXPECT_EQ(Shown(placedView), IconOf("axe"));

    // The item is still set, only its icon is hidden: the module records "set potion", not
    // "clear".
    view->SetItem({Make("potion"), 1, nullptr, -1});
    EXPECT_FALSE(image->Enabled()) << "an item without an icon shows no empty box";
    // The game serves icons from its own store through the hook.
    std::vector<std::string> asked;
    // The loader is static and so shared by all views. It captures a local by reference, so it
    // must be reset before this test ends.
    ItemView::SetIconLoader([&asked](const std::string& path) {
        asked.push_back(path);
        // Returns the sword for any path, so a helm item showing the sword proves that the icon
        // came through the hook.
        return Sprite::Load("UI/Test/sword");
    });
    view->SetItem({helm, 1, nullptr, -1});
    EXPECT_EQ(image->GetSprite().get(), IconOf("sword"));
    EXPECT_EQ(asked, std::vector<std::string>{"UI/Test/helm"});
    ItemView::SetIconLoader(nullptr);

    view->Clear();
    EXPECT_EQ(image->GetSprite(), nullptr);
    EXPECT_FALSE(image->Enabled());
    EXPECT_EQ(view->Info(), nullptr);
    view->SetItem({});  // an info without item clears as well
    // The three items give three "set" calls; Clear and the empty info give one "clear" each, the
    // second although the view was already empty.
    EXPECT_EQ(module->calls,
              (std::vector<std::string>{"set helm", "set potion", "set helm", "clear", "clear"}));
}

}  // namespace
