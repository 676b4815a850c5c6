// The battle shop, the battle event dialog and the bag as a player sees them, drawn with the
// software renderer from the real start-up and templates: the product buttons with their words,
// a hidden slot showing what is behind it, the event's option buttons with their titles (and no
// button beyond its options), and the bag's cells in their rarity frames with the marked cells'
// prices. A failing case writes its frame as a PNG beside the test data.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>

#include "app/Game.h"
#include "app/StartUp.h"
#include "config/CfgBattleEvent.h"
#include "config/ConfigManager.h"
#include "config/ConfigReset.h"
#include "core/Global.h"
#include "data/BagInterface.h"
#include "data/DataMgr.h"
#include "data/PropertyId.h"
#include "platform/base/Paths.h"
#include "platform/scene/FrameDriver.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransformUtility.h"
#include "platform/sdl/SoftwareFrame.h"
#include "platform/tasks/BackgroundWork.h"
#include "run/BagSystem.h"
#include "run/BattleEventInfo.h"
#include "screens/battle/StoreView.h"
#include "screens/battle/UIBagItem.h"
#include "screens/battle/UIBagPanel.h"
#include "screens/battle/UISelectEventPanel.h"
#include "ui/UIReset.h"
#include "ui/UIRoot.h"
#include "ui/UISystem.h"

namespace {

using platform::sdl::Rgba;

struct Colour {
    int r, g, b;
};

// The tolerance is inclusive and applies to each channel on its own. With 30, kButtonMiddle takes
// red 176 to 236, green 103 to 163 and blue 28 to 88; with 40, kPriceText needs green of at least
// 173 and kWhiteText blue of at least 215, so a pixel counts for only one of the three.
bool Near(Rgba p, Colour c, int tolerance) {
    return std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance &&
           std::abs(p.b - c.b) <= tolerance;
}

struct ScreenBox {
    int x0, y0, x1, y1;
};

// Colours of the templates and art (tools/make_battle_rooms.py, tools/make_ui_art.py).
constexpr Colour kButtonMiddle{206, 133, 58};
constexpr Colour kWhiteText{255, 255, 255};
constexpr Colour kPriceText{255, 213, 74};
// Rarity 2 in the rarity frames shared with the skill slots (tools/make_ui_art.py RARITY).
constexpr Colour kRareRim{137, 67, 177};

class ShopScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetUIForTests();
        ResetConfigForTests();
        ASSERT_TRUE(_frame.IsOpen());
        BuildFirstScene(MakeStartUpList());
        // The systems arrive over several frames, so the wait tests for the UI first and then for
        // BagSystem; the 30 frames after it add half a second of game time.
        ASSERT_TRUE(FramesUntil([] { return Global::UI != nullptr && Global::GetSystem<BagSystem>(); }));
        Frames(30);
    }
    void TearDown() override {
        if (HasFailure()) {
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            _frame.SavePng(platform::Paths::DataDir().parent_path() /
                           (std::string("shop-shot-") + info->name() + ".png"));
        }
        // Both flags are static, so a shop or selling state left set would leak into the next
        // case's bag.
        UISelectEventPanel::Store_State = false;
        UIBagPanel::Check_Bag_Sell = false;
        platform::BackgroundWork::WaitIdle(std::chrono::seconds(20));
        ResetUIForTests();
        ResetConfigForTests();
    }

    // Waiting for background work before each step ties what a frame sees to the frame count
    // instead of the machine's speed, so a case can ask for an exact number of frames.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            platform::BackgroundWork::WaitIdle(std::chrono::seconds(20));
            platform::FrameDriver::Step(1.0f / 60.0f);
        }
    }
    // The condition is tested before each frame, so one that already holds costs none. The default
    // limit is ten seconds of game time, and the return tests once more so that a condition met by
    // the final frame counts.
    bool FramesUntil(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit && !done(); ++i) Frames(1);
        return done();
    }
    platform::GameObject* Node(UIPanelType type, const std::string& path) const {
        IUIPanel<>* panel = Global::UI->GetPanel(type);
        return panel == nullptr ? nullptr : panel->GetGameObject()->Find(path);
    }
    // Takes two opposite corners of the node's rectangle as the box's low and high ends. A null
    // node gives an empty box, for which Share returns 0.
    static ScreenBox BoxOf(platform::GameObject* go) {
        if (go == nullptr) return {0, 0, 0, 0};
        auto corners = go->GetRectTransform()->WorldCorners();
        platform::Vector2 a =
            platform::RectTransformUtility::WorldToScreenPoint(UIRoot::UICamera(), corners[0]);
        platform::Vector2 b =
            platform::RectTransformUtility::WorldToScreenPoint(UIRoot::UICamera(), corners[2]);
        return {static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x),
                static_cast<int>(b.y)};
    }
    // The check on the node matters most for the "less than" expectations: an absent node has
    // share 0 and would pass them unnoticed.
    ScreenBox Box(UIPanelType type, const std::string& path) const {
        platform::GameObject* go = Node(type, path);
        EXPECT_NE(go, nullptr) << path;
        return BoxOf(go);
    }
    // The part of the box's pixels, from 0 to 1, that come near the colour. The outermost pixel on
    // each side is left out: a box from 0 to 10 both ways has 8 x 8 = 64 pixels counted, and 16
    // matches give 0.25. A box under three pixels wide or high has none, and the result is 0
    // without a division by zero.
    double Share(const ScreenBox& box, Colour c, int tolerance) const {
        int hits = 0, all = 0;
        for (int y = box.y0 + 1; y < box.y1 - 1; ++y) {
            for (int x = box.x0 + 1; x < box.x1 - 1; ++x) {
                ++all;
                hits += Near(_frame.PixelAt(x, y), c, tolerance);
            }
        }
        return all == 0 ? 0.0 : static_cast<double>(hits) / all;
    }

    platform::sdl::SoftwareFrame _frame{1080, 1920};
};

TEST_F(ShopScreenshotTest, TheOfferShowsItsProductsAndTheSceneWhereASlotIsEmpty) {
    // shop_1 offers three products; the third slot of a two-product shop shows what is behind.
    Global::UI->OpenPanel(UIPanelType::SelectEvent, std::string("shop_1"));
    auto* room = dynamic_cast<UISelectEventPanel*>(Global::UI->GetPanel(UIPanelType::SelectEvent));
    ASSERT_NE(room, nullptr);
    room->Store()->OnArrived();
    Frames(3);
    _frame.Draw();
    const std::string options = "StoreView/EventView/Options/";
    const ScreenBox third = Box(UIPanelType::SelectEvent, options + "BlessBtn");
    for (const char* slot : {"SkillBtn", "EquipBtn", "BlessBtn"}) {
        SCOPED_TRACE(slot);
        EXPECT_GT(Share(Box(UIPanelType::SelectEvent, options + slot), kButtonMiddle, 30), 0.3);
        EXPECT_GT(Share(Box(UIPanelType::SelectEvent, options + slot + "/Text"), kWhiteText, 40), 0.01);
        EXPECT_GT(Share(Box(UIPanelType::SelectEvent, options + slot + "/Gold"), kPriceText, 40), 0.01);
    }
    // The scene behind may hold some brown of its own, so the later limit is relative: a share of
    // 0.4 here must drop below 0.1. It has to be read before the next Draw changes the picture.
    const double withButton = Share(third, kButtonMiddle, 30);

    Node(UIPanelType::SelectEvent, options + "BlessBtn")->SetActive(false);
    Frames(1);
    _frame.Draw();
    EXPECT_LT(Share(third, kButtonMiddle, 30), withButton / 4) << "the hidden slot's region";
    EXPECT_LT(Share(third, kPriceText, 40), 0.005);
}

TEST_F(ShopScreenshotTest, TheEventDialogShowsOneTitledButtonPerOption) {
    // Event 3 has three options; the dialog has four buttons.
    BattleEventInfo info;
    info.mode = 1;
    info.eventCfg = ConfigManager::GetCfg<CfgBattleEvent>(3, false);
    ASSERT_NE(info.eventCfg, nullptr);
    ASSERT_EQ(info.eventCfg->options.size(), 3u);
    Global::UI->OpenPanel(UIPanelType::BattleEvent, info);
    Frames(3);
    _frame.Draw();
    const std::string options = "EventView/Options/Option";
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const std::string button = options + std::to_string(i);
        EXPECT_GT(Share(Box(UIPanelType::BattleEvent, button), kButtonMiddle, 30), 0.3);
        // A title of two to four glyphs across the whole button.
        EXPECT_GT(Share(Box(UIPanelType::BattleEvent, button + "/Text"), kWhiteText, 40), 0.004)
            << "the option's title";
    }
    // Buttons are numbered from 0, so Option3 is the fourth. The node must exist even when hidden,
    // as Box fails on an absent one.
    const ScreenBox fourth = Box(UIPanelType::BattleEvent, options + "3");
    EXPECT_LT(Share(fourth, kButtonMiddle, 30), 0.05) << "no button beyond the options";
    EXPECT_LT(Share(fourth, kWhiteText, 40), 0.005);
}

TEST_F(ShopScreenshotTest, TheBagShowsCellsInRarityFramesAndMarkedPricesInTheShop) {
    Server::DataMgr::SetValue<std::int32_t>(Server::PropertyId::Rank, 1);
    BagInterface::AddItem(103, 1);  // rarity 2
    // Set by hand, since no shop is opened here, and before the panel opens so that the bag starts
    // in the shop's state.
    UISelectEventPanel::Store_State = true;
    Global::UI->OpenPanel(UIPanelType::Bag);
    Frames(3);
    auto* bag = dynamic_cast<UIBagPanel*>(Global::UI->GetPanel(UIPanelType::Bag));
    ASSERT_NE(bag, nullptr);
    // The loop runs on past a match and keeps the last cell with data; null means that the added
    // item reached no cell.
    UIBagItem* cell = nullptr;
    for (UIBagItem* item : bag->Items())
        if (item->data) cell = item;
    ASSERT_NE(cell, nullptr);
    _frame.Draw();
    EXPECT_GT(Share(BoxOf(cell->gameObject.Get()), kRareRim, 30), 0.05) << "the rarity-2 rim";

    // The discard button is pressed before the cell is clicked, and the price is looked for only
    // after both. If the price node is absent, BoxOf gives an empty box and the expectation fails
    // on a share of 0.
    bag->OnDiscardBtn();
    cell->OnClick();
    Frames(2);
    _frame.Draw();
    EXPECT_GT(Share(BoxOf(cell->gameObject.Get()->Find("Item/SellItem/Price")), kPriceText, 40), 0.01);
}

}  // namespace
