// The game's panel table as the start-up fills it: every row, and every panel opened through the
// panel manager on its shipped template, with the background its class asks for.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CoreTypes.h"
#include "core/Global.h"
#include "core/Observable.h"
#include "platform/PlatformTypes.h"
#include "platform/scene/FrameDriver.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/UIRuntime.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "screens/battle/BattleScreenTypes.h"
#include "screens/battle/UIBattleEventPanel.h"
#include "screens/battle/UIBattlePanel.h"
#include "screens/battle/UIGetGoodsPanel.h"
#include "screens/battle/UIRelicsPanel.h"
#include "screens/battle/UISettlementPanel.h"
#include "screens/meta/MetaScreenTypes.h"
#include "screens/meta/UICheckGenePanel.h"
#include "screens/meta/UIGenealogyCheckPanel.h"
#include "ui/BlueLightTipsInfo.h"
#include "ui/TipsContentInfo.h"
#include "ui/UIButtonComp.h"
#include "ui/UIClickListener.h"
#include "ui/UIConfig.h"
#include "ui/UIMsgBoxInfo.h"
#include "ui/UIReset.h"
#include "ui/UISystem.h"
#include "ui/UITypes.h"

namespace {

using platform::GameObject;

// Which argument a panel takes, as one of the table's argument types (or none).
enum class Arg {
    // Apart from None, an entry here pairs with one check in ArgsTaken. A new argument type needs
    // both, or a panel that takes it would look like a panel that takes nothing.
    None, Settlement, Int, Text, BattlePanel, Genealogy, Relics, BattleEvent, GetGoods,
    CheckGene, MsgBox, Tips, TipsContent, Button
};

// Asks the live object which argument interfaces it implements. The result is a list and not a
// single value, so a panel that implements two of them fails the comparison with its row instead
// of passing on the first match.
std::vector<Arg> ArgsTaken(IUIPanel<>* p) {
    std::vector<Arg> taken;
    // T appears in no parameter and cannot be deduced, which is why the calls below spell out the
    // template operator.
    auto check = [&]<typename T>(Arg arg) {
        if (dynamic_cast<IUIPanel<T>*>(p) != nullptr) taken.push_back(arg);
    };
    // The match is on the exact argument type: a panel declared for SettlementData by value or by
    // raw pointer would not be found by this shared_ptr check.
    check.template operator()<std::shared_ptr<SettlementData>>(Arg::Settlement);
    check.template operator()<int32_t>(Arg::Int);
    check.template operator()<std::string>(Arg::Text);
    check.template operator()<UIBattlePanel*>(Arg::BattlePanel);
    check.template operator()<std::shared_ptr<Server::Genealogy>>(Arg::Genealogy);
    check.template operator()<RelicsPanelInfo>(Arg::Relics);
    check.template operator()<BattleEventInfo>(Arg::BattleEvent);
    check.template operator()<std::shared_ptr<GetGoodsData>>(Arg::GetGoods);
    check.template operator()<std::shared_ptr<CheckGeneData>>(Arg::CheckGene);
    check.template operator()<std::shared_ptr<UIMsgBoxInfo>>(Arg::MsgBox);
    check.template operator()<std::shared_ptr<BlueLightTipsInfo>>(Arg::Tips);
    check.template operator()<TipsContentInfo>(Arg::TipsContent);
    check.template operator()<UIButtonComp*>(Arg::Button);
    return taken;
}

// What is expected of one panel, kept apart from UIConfig so that a changed registration shows up
// as a difference. The two flags are independent, and either of them is enough to give the panel a
// background node.
struct Row {
    UIPanelType type;
    UILayer layer;
    // Relative to "Prefab/UI/", which the test puts in front before comparing.
    const char* path;
    // Serves twice: as the registered class and as the name of the opened node.
    const char* className;
    Arg arg;
    bool black;
    bool clickCloses;
};

using T = UIPanelType;
using L = UILayer;

// The types must stay distinct, because the row count is compared with the registered one.
// Template and class names usually agree, but the privacy policy's template is
// "PrivacyPolicyPanel" while its class is "UIPrivacyPolicyPanel".
const Row kTable[] = {
    {T::MainBg, L::Background, "Main/UIMainBgPanel", "UIMainBgPanel", Arg::None, false, false},
    {T::Main, L::Normal, "Main/UIMainPanel", "UIMainPanel", Arg::None, false, false},
    {T::Dialogue, L::Normal, "BeginnersTutorial/UIDialoguePanel", "UIDialoguePanel", Arg::None,
     false, false},
    {T::Battle, L::Background, "Battle/UIBattlePanel", "UIBattlePanel", Arg::None, false, false},
    {T::Settlement, L::Normal, "Battle/UISettlementPanel", "UISettlementPanel", Arg::Settlement,
     false, false},
    {T::SelectBless, L::Normal, "Battle/UISelectBlessPanel", "UISelectBlessPanel", Arg::Int,
     false, false},
    {T::SelectEvent, L::Normal, "Battle/UISelectEventPanel", "UISelectEventPanel", Arg::Text,
     false, false},
    {T::Inherit, L::Normal, "Main/IInherit/UIInheritPanel", "UIInheritPanel", Arg::None, false,
     false},
    {T::CheckBless, L::Top, "Battle/UICheckBlessPanel", "UICheckBlessPanel", Arg::None, false,
     false},
    {T::PlayerEquip, L::Top, "Battle/UIPlayerEquipPanel", "UIPlayerEquipPanel", Arg::BattlePanel,
     true, true},
    {T::Bag, L::Normal, "Bag/UIBagPanel", "UIBagPanel", Arg::None, false, false},
    {T::Gene, L::Normal, "Main/Gene/UIGenePanel", "UIGenePanel", Arg::None, false, false},
    {T::Genealogy, L::Normal, "Main/Genealogy/UIGenealogyPanel", "UIGenealogyPanel", Arg::None,
     false, false},
    {T::GeneAddition, L::Normal, "Main/Genealogy/UIAdditionPanel", "UIAdditionPanel", Arg::Text,
     true, false},
    {T::GenealogyCheck, L::Normal, "Main/Genealogy/UIGenealogyCheckPanel",
     "UIGenealogyCheckPanel", Arg::Genealogy, true, false},
    {T::Relics, L::Normal, "Battle/UIRelicsPanel", "UIRelicsPanel", Arg::Relics, false, false},
    {T::BattleEvent, L::Normal, "Battle/UIBattleEventPanel", "UIBattleEventPanel",
     Arg::BattleEvent, false, false},
    {T::BattleSettings, L::Top, "Battle/UIBattleSettingsPanel", "UIBattleSettingsPanel",
     Arg::None, true, false},
    {T::GetGoods, L::Top, "Common/UIGetGoodsPanel", "UIGetGoodsPanel", Arg::GetGoods, true,
     false},
    {T::CheckGene, L::Normal, "Common/UICheckGenePanel", "UICheckGenePanel", Arg::CheckGene,
     true, false},
    {T::MsgBox, L::Top, "Common/UIMsgBoxPanel", "UIMsgBoxPanel", Arg::MsgBox, true, true},
    {T::BlueLightTips, L::Top, "Common/BlueLightTipsPanel", "BlueLightTipsPanel", Arg::Tips,
     false, false},
    {T::TipsContent, L::Top, "Common/UITipsContentPanel", "UITipsContentPanel",
     Arg::TipsContent, true, false},
    {T::PrivacyPolicyPanel, L::Top, "Main/PrivacyPolicyPanel", "UIPrivacyPolicyPanel",
     Arg::Button, true, false},
};

class PanelTableTest : public ::testing::Test {
protected:
    // Registration has to come before the first OpenPanel, since the rows and classes it relies on
    // are put in place here. Resetting first keeps the state of an earlier test out.
    void SetUp() override {
        ResetUIForTests();
        platform::RegisterPlatformTypes();
        RegisterCoreTypes();
        RegisterUITypes();
        RegisterBattleScreenTypes();
        RegisterMetaScreenTypes();
        platform::UIRuntime::Start();
        GameObject::Create("Observable")->AddComponent<Observable>();
        _ui = std::make_unique<UISystem>();
        // A borrowed pointer: the fixture keeps ownership, so it must be cleared again before _ui
        // goes.
        Global::UI = _ui.get();
    }
    // The global is cleared before the system is destroyed, so code that runs during the
    // destruction finds null there and not a dying object.
    void TearDown() override {
        Global::UI = nullptr;
        _ui.reset();
        ResetUIForTests();
    }

    std::unique_ptr<UISystem> _ui;
};

TEST_F(PanelTableTest, EveryRowBindsItsTypeToItsClassTemplateAndLayer) {
    // Together with the lookups below, this rules out extra rows: 24 distinct types are all found
    // and the total is 24, so nothing else can be registered.
    EXPECT_EQ(UIConfig::Rows().Size(), std::size(kTable));
    for (const Row& row : kTable) {
        SCOPED_TRACE(row.className);
        const UIPanelConfig* config = UIConfig::GetPanelType(row.type);
        ASSERT_NE(config, nullptr);
        EXPECT_EQ(config->PrefabPath, std::string("Prefab/UI/") + row.path);
        EXPECT_EQ(config->ClassName, row.className);
        EXPECT_EQ(config->layer, row.layer);
        EXPECT_FALSE(config->isScenePanel);
    }
    // These enum members have no row on purpose, and looking one up has to give null and not a
    // default row.
    for (T type : {T::Mask, T::SelectSkill, T::ScenePanel, T::SceneSelectSkill}) {
        EXPECT_EQ(UIConfig::GetPanelType(type), nullptr) << UIPanelTypeName(type);
    }
    // The lists may run again without changing a row.
    RegisterUITypes();
    RegisterBattleScreenTypes();
    RegisterMetaScreenTypes();
    // Registration that appended instead of replacing would push the count above 24 here.
    EXPECT_EQ(UIConfig::Rows().Size(), std::size(kTable));
}

TEST_F(PanelTableTest, EveryPanelOpensOnItsLayerWithTheBackgroundItsClassAsksFor) {
    for (const Row& row : kTable) {
        SCOPED_TRACE(row.className);
        // No argument is passed, even where the row names one, so a panel must also come up when
        // it is opened without its data.
        IUIPanel<>* panel = _ui->OpenPanel(row.type);
        ASSERT_NE(panel, nullptr);
        // With no relic to pick, the relic dialog closes itself as it opens.
        const bool closesItself = row.type == T::Relics;
        EXPECT_EQ(_ui->IsShowing(row.type), !closesItself);
        // Compared as whole lists: a row with None demands an empty one, and another row demands
        // exactly its own entry.
        EXPECT_EQ(ArgsTaken(panel), row.arg == Arg::None ? std::vector<Arg>{}
                                                         : std::vector<Arg>{row.arg});
        GameObject* node = panel->GetGameObject();
        EXPECT_EQ(node->Name(), row.className);
        // The parent node is the layer itself, so its name tells where the manager really put the
        // panel, independently of the configured value.
        EXPECT_EQ(node->GetTransform().Parent()->GetGameObject().Name(), UILayerName(row.layer));

        // Expected when the panel darkens what lies behind it or closes on a click outside. For
        // example, the bag has neither and gets no node, while the message box has both.
        GameObject* bg = node->Find("BlackBg");
        EXPECT_EQ(bg != nullptr, row.black || row.clickCloses);
        if (bg != nullptr) {
            // Alpha tells the two uses apart: 0.8 darkens the screen, and 0 would be an invisible
            // area that merely catches clicks.
            EXPECT_EQ(bg->GetComponent<platform::Image>()->GetColor().a, row.black ? 0.8f : 0.0f);
            EXPECT_EQ(bg->GetComponent<UIClickListener>() != nullptr, row.clickCloses);
        }
        // Closing before the next row keeps panels from piling up across the loop. Afterwards the
        // manager must no longer know the panel, except for the relic dialog, which had already
        // closed itself before this call.
        _ui->ClosePanel(row.type, true);
        if (!closesItself) {
            EXPECT_EQ(_ui->GetPanel(row.type), nullptr);
        }
    }
}

TEST_F(PanelTableTest, TheTitleBackgroundFillsTheScreen) {
    IUIPanel<>* title = _ui->OpenPanel(T::MainBg);
    ASSERT_NE(title, nullptr);
    GameObject* bg = title->GetGameObject()->Find("Bg");
    ASSERT_NE(bg, nullptr);
    // A raw image: its uv rectangle scrolls the backdrop while the battle moves.
    auto* image = bg->GetComponent<platform::RawImage>();
    ASSERT_NE(image, nullptr);
    ASSERT_NE(image->GetTexture(), nullptr) << "the backdrop image is shipped";
    // One frame has to pass before the rectangle is read, so that the layout has been applied to
    // the new panel.
    platform::FrameDriver::Step(1.0f / 60.0f);
    EXPECT_EQ(bg->GetRectTransform()->GetRect().Size(), platform::Vector2(1080, 1920));
}

}  // namespace
