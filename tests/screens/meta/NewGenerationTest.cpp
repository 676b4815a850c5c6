// The heir screen: three heirs rolled at every opening with the middle one picked, what the
// picked heir shows (stats, race, spouse portrait, inherited blessing), the advert re-roll of the
// picked heir only, and the start of the next generation with its blessings, genes and refill.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "MetaScreenFixture.h"
#include "RecordingAnalysis.h"
#include "config/CfgGenerateName.h"
#include "config/ConfigManager.h"
#include "core/ADSystem.h"
#include "core/AssetSystem.h"
#include "core/EventDispatcher.h"
#include "data/Gene.h"
#include "data/Role.h"
#include "platform/assets/Texture.h"
#include "platform/base/Log.h"
#include "platform/sdk/RewardedVideoSdk.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "run/BattleSystem.h"
#include "screens/meta/UIInheritPanel.h"
#include "ui/BlueLightTipsPanel.h"
#include "ui/UITipsContentPanel.h"

namespace {

using platform::AdOutcome;
using platform::RewardedVideoSdk;
using Server::DataMgr;
using Server::Role;
// Drives the heir screen by taps and checks it through node paths. The fixture first gets past the
// prologue, then stores one dead hero under ids 1 and 3 and points the globals at its own
// analytics recorder and asset source. A test opens the screen, lets frames run, taps nodes, and
// reads back the heir list, the node texts, the toast and the recorded events. The advert test
// starts the advert system before opening the screen and runs frames after each tap, since the
// outcome reaches the screen on a later drain.
constexpr UIPanelType kInherit = UIPanelType::Inherit;

// Every texture asked for exists (named by its path); sprites by path are only noted.
class PathAssets : public AssetSystem {
public:
    // Paths in the order they are asked for, so back() is the latest request that came through the
    // override below.
    std::vector<std::string> loads;

protected:
    std::shared_ptr<const void> LoadPackageAsset(const std::string& path,
                                                 platform::PackageAssetType type) override {
        // Noted before the type is looked at, so requests that end in nullptr are in the list too.
        loads.push_back(path);
        // The texture keeps the path it was asked for, which lets a test compare
        // GetTexture()->Path() with the icon it expects.
        if (type == platform::PackageAssetTypeOf<platform::Texture>::value)
            return platform::Texture::Create(path, 4, 4);
        return nullptr;
    }
};

class NewGenerationTest : public MetaScreenTest {
protected:
    // The globals set here point at fixture members, so TearDown has to clear them before those
    // members are destroyed.
    void SetUp() override {
        MetaScreenTest::SetUp();
        Global::analysisSys = &_analysis;
        Global::AssetSys = &_assets;
        // With a video of no length, an advert tap needs to wait for the SDK and the next drain
        // but not for playing time.
        RewardedVideoSdk::SetVideoSeconds(0.0f);
        // Past the title gate and the prologue: a saved game whose hero has died.
        _ui->OpenPanel(UIPanelType::MainBg);
        Frames(40);
        // A fatal failure here ends SetUp. gtest then skips the test body but still runs TearDown,
        // which may find _ads and _battle never made.
        ASSERT_TRUE(Showing(UIPanelType::Dialogue));
        _ui->ClosePanel(UIPanelType::Dialogue, false);
        _battle = std::make_unique<BattleSystem>();
        Global::BattleSys = _battle.get();
        _dead = std::make_shared<Role>();
        _dead->Name = "先祖";
        _dead->IsDeath = true;
        // A single blessing makes the inheritance predictable: whichever heir is picked, its
        // BlessList starts as this one entry.
        _dead->BlessList = {"bless_03"};
        // A hero always carries a slot skill, whose colour gives the next run's monster races.
        _dead->ListSkill = {Server::Skill{10000, 1, 1}};
        DataMgr::SetValue<Role>(1, _dead);
        // After a cleared run the dead hero is also the next boss.
        DataMgr::SetValue<Role>(3, _dead);
    }
    void TearDown() override {
        RewardedVideoSdk::ResetForTests();  // no callback may reach a destroyed system
        // Cleared before the reset, so nothing can reach the system through the global while it is
        // being destroyed.
        Global::ADSys = nullptr;
        _ads.reset();
        Global::BattleSys = nullptr;
        Global::AssetSys = nullptr;
        Global::analysisSys = nullptr;
        MetaScreenTest::TearDown();
    }

    UIInheritPanel* Open() {
        _ui->OpenPanel(kInherit);
        // At 60 frames a second, 40 frames are about 0.67 s, so a tap made right after Open()
        // already counts.
        Frames(40);  // past the buttons' first half second
        return Panel<UIInheritPanel>(kInherit);
    }
    std::string TextOf(const std::string& path) const {
        // The path must name a node of the open heir screen that carries a Text, because the
        // result is used unchecked.
        return Node(kInherit, path)->GetComponent<platform::Text>()->GetText();
    }
    platform::InputField* NameField() const {
        return Node(kInherit, "InputName")->GetComponent<platform::InputField>();
    }
    // The heir item that holds the selection light; empty when none does.
    std::string LightParent() const {
        // Looks for a child named Light under each item in turn. Should two items hold one, the
        // lower index is returned, so the tests compare with the exact item they expect.
        for (const char* item : {"0", "1", "2"}) {
            if (Node(kInherit, std::string("SelectRole/") + item + "/Light") != nullptr)
                return item;
        }
        return "";
    }
    std::string Toast() const {
        auto* toast = Panel<BlueLightTipsPanel>(UIPanelType::BlueLightTips);
        // A toast that was never made, has been hidden or has no argument reads as empty, so a
        // finished message cannot pass for a new one.
        if (toast == nullptr || !Showing(UIPanelType::BlueLightTips) || !toast->GetArg())
            return "";
        return toast->GetArg()->content;
    }
    void StartAds(AdOutcome outcome) {
        // The outcome is written to the settings before the system is built and started. Anything
        // but Success becomes a play failure; a test can still switch later with SetOutcome.
        platform::Settings::SetOverride("AdOutcome",
                                        outcome == AdOutcome::Success ? "success" : "play_failure");
        _ads = std::make_unique<ADSystem>();
        _ads->StartSystem();
        Global::ADSys = _ads.get();
        RewardedVideoSdk::WaitIdle();
    }
    // Frames up to and past the advert system's next half-second drain.
    void ToTheDrain() {
        RewardedVideoSdk::WaitIdle();
        // 32 frames are about 0.53 s, just over one drain period, so a drain falls within them
        // wherever the period stood at the call.
        Frames(32);
    }

    RecordingAnalysis _analysis;
    PathAssets _assets;
    std::unique_ptr<BattleSystem> _battle;
    std::unique_ptr<ADSystem> _ads;
    std::shared_ptr<Role> _dead;
};

TEST_F(NewGenerationTest, TheOpeningPicksTheMiddleHeirAndATapPicksAnotherKeepingTheName) {
    UIInheritPanel* screen = Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->Roles().size(), 3u);
    EXPECT_EQ(screen->SelectedIndex(), 1);
    EXPECT_EQ(LightParent(), "1");
    // Being under the right item is not enough: the light must also be the first of that item's
    // children.
    EXPECT_EQ(Node(kInherit, "SelectRole/1/Light")->GetTransform().GetSiblingIndex(), 0);

    std::set<std::string> maleNames;
    // The name offered at the opening has to be in the male column. The heir's sex is not
    // consulted here, so the check holds for a woman as well.
    for (const CfgGenerateName* row : ConfigManager::GetCfgGroup<CfgGenerateName>())
        maleNames.insert(row->male);
    EXPECT_EQ(maleNames.count(NameField()->GetText()), 1u) << NameField()->GetText();

    // The opening has picked 1, so tapping 0 and then 2 changes the selection both times.
    for (int index : {0, 2}) {
        SCOPED_TRACE(index);
        // Typed afresh before each tap; a tap that put a rolled name into the field would
        // overwrite it and fail the check below.
        NameField()->SetText("小林");
        TapNode(kInherit, "SelectRole/" + std::to_string(index) + "/Image");
        const Role& heir = *screen->Roles()[static_cast<size_t>(index)];
        EXPECT_EQ(screen->SelectedIndex(), index);
        EXPECT_EQ(LightParent(), std::to_string(index));
        EXPECT_EQ(NameField()->GetText(), "小林");
        // Hp is a float and std::to_string would print six decimals, so the cast gives the whole
        // number the label shows.
        EXPECT_EQ(TextOf("InfoView/HpBottom/Text"), std::to_string(static_cast<int>(heir.Hp)));
        EXPECT_EQ(TextOf("InfoView/Attack"), "伤害：" + std::to_string(heir.Attack));
        // rfind with position 0 can match only at the start, which makes this a test for the
        // prefix. The number between prefix and percent sign is left unchecked.
        EXPECT_EQ(TextOf("InfoView/CR").rfind("暴击率：", 0), 0u);
        EXPECT_EQ(TextOf("InfoView/CR").back(), '%');
        // Two races are expected among these heirs, so anything other than 1 is taken as the elf
        // with its green colour.
        const std::string colour = heir.RaceId == 1 ? "ffcc00" : "53de00";
        const std::string race = heir.RaceId == 1 ? "人族" : "精灵";
        EXPECT_EQ(TextOf("InputName/RaceText"), "种族:<color=#" + colour + ">" + race + "</color>");
        EXPECT_EQ(_assets.loads.back(),
                  std::string("UI/Common/") + (heir.IsMan ? "Male" : "Female"))
            << "the gender is the last sprite asked for before the blessing's texture";
    }
    // Each figure wears its own heir's skin.
    for (int i = 0; i < 3; ++i) {
        // Read from each figure's own node, so a skin put on the wrong figure shows up even though
        // one heir is picked.
        auto* body = Node(kInherit, "SelectRole/" + std::to_string(i) +
                                        "/Role_Root/Role_Set/Body/Body_Skin/Skin")
                         ->GetComponent<platform::Image>();
        EXPECT_EQ(body->GetSprite()->Name(),
                  std::to_string(screen->Roles()[static_cast<size_t>(i)]->SkinId) + "_body");
    }
}

TEST_F(NewGenerationTest, TheSpouseAndTheBlessingShowWhatTheirRowsSay) {
    UIInheritPanel* screen = Open();
    ASSERT_NE(screen, nullptr);
    struct Case {
        const char* what;
        bool isMan;
        int coupleId;
        const char* coupleBless;
        const char* inherited;
        const char* portrait;
        const char* coupleText;  // null: the blessing row's des
        const char* icon;
        const char* name;  // null: the row's name
    };
    // Together the rows cover both sexes, a blessing found and not found for the spouse, and an
    // inherited id that is a blessing, a gene or neither. The portrait name joins the heir's own
    // sex with the couple id: a woman with 2007 gives Female_2007.
    const Case cases[] = {
        {"a woman, an empty blessing", false, 2007, "bless_01", "", "Female_2007", nullptr,
         "UI/Skill/LockGene", ""},
        {"a man, a blessing row", true, 4000, "bless_02", "bless_05", "Male_4000", nullptr,
         "UI/Bless/bless_05", nullptr},
        {"no such rows", true, 1003, "no_such_bless", "no_such_id", "Male_1003", "",
         "UI/Skill/LockGene", ""},
        {"a gene id", false, 1009, "", "gene_d02", "Female_1009", "", "UI/Gene/gene_d02", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Works on a copy of the middle heir, so the screen's own list stays as it was rolled from
        // case to case.
        auto heir = std::make_shared<Role>(*screen->Roles()[1]);
        heir->IsMan = c.isMan;
        heir->CoupleId = c.coupleId;
        // The thousands of the couple id are its race: 2007 gives 2 and 4000 gives 4.
        heir->CoupleRace = c.coupleId / 1000;
        heir->CoupleName = "<b>阿月</b>";
        heir->CoupleBlessId = c.coupleBless;
        heir->BlessList = {c.inherited};
        screen->ChangeRoleInfo(heir, 1);

        auto* portrait = Node(kInherit, "Couple/IconCouple")->GetComponent<platform::Image>();
        ASSERT_NE(portrait->GetSprite(), nullptr);
        EXPECT_EQ(portrait->GetSprite()->Name(), c.portrait);
        EXPECT_EQ(TextOf("Couple/TxtCoupleName"), "<b>阿月</b>");
        // The name holds tags on purpose. With rich text on they would be read as formatting; with
        // it off the player sees them as typed.
        EXPECT_FALSE(Node(kInherit, "Couple/TxtCoupleName")
                         ->GetComponent<platform::Text>()
                         ->SupportRichText());
        const auto* blessRow = _cfg->GetCfgBless(c.coupleBless);
        // blessRow is dereferenced only where the case has no text of its own, which are the cases
        // whose spouse blessing has a row.
        EXPECT_EQ(TextOf("Couple/TxtCoupleBless"),
                  c.coupleText != nullptr ? std::string(c.coupleText) : blessRow->ui_info().des());

        auto* icon = Node(kInherit, "GeneBless/IconBless")->GetComponent<platform::RawImage>();
        ASSERT_NE(icon->GetTexture(), nullptr);
        EXPECT_EQ(icon->GetTexture()->Path(), c.icon);
        std::string name = c.name != nullptr ? c.name : "";
        if (c.name == nullptr) {
            // Blessings are looked up before genes: "bless_05" stops at the first table, while
            // "gene_d02" finds no blessing and takes its name from the gene row.
            const auto* bless = _cfg->GetCfgBless(c.inherited);
            name = bless != nullptr ? bless->ui_info().name()
                                    : _cfg->GetCfgGene(c.inherited)->ui_info().name();
        }
        EXPECT_EQ(TextOf("GeneBless/IconBless/Name"), name);
    }
}

TEST_F(NewGenerationTest, ARewardedAdvertReplacesOnlyThePickedHeirAndAFailedOneNothing) {
    StartAds(AdOutcome::Success);
    UIInheritPanel* screen = Open();
    ASSERT_NE(screen, nullptr);
    // Moves the pick off the default, so a re-roll that always replaced the middle heir would
    // fail.
    TapNode(kInherit, "SelectRole/2/Image");
    // This copy of the list shares ownership of the old heirs. They stay alive, so a new heir
    // cannot turn up at an old address and look unchanged.
    const auto before = screen->Roles();
    // Dropping what came before leaves just the events of this tap for Keys().
    _analysis.events.clear();
    TapNode(kInherit, "AdvertiseBtn");
    ToTheDrain();
    ASSERT_EQ(screen->Roles().size(), 3u);
    EXPECT_EQ(screen->Roles()[0], before[0]);
    EXPECT_EQ(screen->Roles()[1], before[1]);
    EXPECT_NE(screen->Roles()[2], before[2]);
    EXPECT_EQ(screen->SelectedIndex(), 2);
    EXPECT_EQ(LightParent(), "2");
    EXPECT_EQ(Toast(), "重生啦！");
    EXPECT_EQ(_analysis.Keys(),
              (std::vector<std::string>{"play_select_role_ad", "play_select_role_ad_succeed"}));

    // Switches the running SDK to failure; the advert system and the screen are the ones used for
    // the success above.
    RewardedVideoSdk::SetOutcome(AdOutcome::PlayFailure);
    const auto rerolled = screen->Roles();
    _analysis.events.clear();
    Frames(130);  // the success toast has gone
    TapNode(kInherit, "AdvertiseBtn");
    ToTheDrain();
    // Pointer equality over the whole list: a failed advert may not even swap an heir for an equal
    // one.
    EXPECT_EQ(screen->Roles(), rerolled);
    EXPECT_EQ(Toast(), "失败了，请等等！");
    EXPECT_EQ(_analysis.Keys(),
              (std::vector<std::string>{"play_select_role_ad", "play_select_role_ad_failed"}));
}

TEST_F(NewGenerationTest, BackGoesToTheMenuAndReopeningRollsThreeNewHeirs) {
    UIInheritPanel* screen = Open();
    ASSERT_NE(screen, nullptr);
    // Held until the end of the test, so the comparison after reopening is with heirs that still
    // exist.
    const auto first = screen->Roles();
    TapNode(kInherit, "CloseBtn");
    EXPECT_FALSE(Showing(kInherit));
    EXPECT_TRUE(Showing(UIPanelType::Main));
    // An advert outcome that arrives once the screen has closed changes nothing.
    _analysis.events.clear();
    // Broadcast directly, without an advert, to stand for an outcome that comes too late. A screen
    // still listening would record an event.
    EventDispatcher::Broadcast<EventsType::OnRewardADFinish_Role>(std::string("late"));
    EXPECT_TRUE(_analysis.events.empty());

    _ui->ClosePanel(UIPanelType::Main, false);
    screen = Open();
    ASSERT_EQ(screen->Roles().size(), 3u);
    for (const auto& heir : screen->Roles()) {
        // Nine comparisons, three new heirs against three old ones, so an old heir returning in
        // another place is caught too.
        for (const auto& old : first)
            EXPECT_NE(heir, old);
    }
    EXPECT_EQ(screen->SelectedIndex(), 1);
    EXPECT_EQ(LightParent(), "1");
}

TEST_F(NewGenerationTest, TheExplanationIsTheInheritanceNote) {
    Open();
    TapNode(kInherit, "TipsItemBtn");
    auto* tips = Panel<UITipsContentPanel>(UIPanelType::TipsContent);
    ASSERT_NE(tips, nullptr);
    EXPECT_TRUE(Showing(UIPanelType::TipsContent));
    EXPECT_EQ(tips->GetArg().title, "继承");
    EXPECT_EQ(tips->GetArg().type, TipsContentType::Family);
    EXPECT_EQ(tips->GetArg().content, "测试");
    EXPECT_EQ(tips->GetArg().closeContent, "关闭说明");
}

TEST_F(NewGenerationTest, AnEmptyNameStartsNothing) {
    UIInheritPanel* screen = Open();
    ASSERT_NE(screen, nullptr);
    NameField()->SetText("");
    TapNode(kInherit, "BattleBtn");
    EXPECT_EQ(Toast(), "未命名");
    EXPECT_TRUE(Showing(kInherit));
    // Still the same object under id 1, so the refused start has not put an heir in the hero's
    // place.
    EXPECT_EQ(DataMgr::Get<Role>(1), _dead);
    EXPECT_TRUE(_dead->IsDeath);
    EXPECT_EQ(screen->Roles().size(), 3u);
}

TEST_F(NewGenerationTest, StartingMakesThePickedHeirTheHeroWithBothBlessingsAndItsGenesRefilled) {
    // Two saved genes: maximum HP + 30 x 2 + 15 (advanced once), maximum MP + 10 x 1.
    auto& saver = Server::ServerSaver::GetInst();
    // The numbers after the id are the level and the advanced level: gene_d01 is at level 2 and
    // advanced once, gene_d03 at level 1 and not advanced.
    saver.SaveInList("Gene", "gene_d01", Server::Gene{"gene_d01", 2, 1, 0});
    saver.SaveInList("Gene", "gene_d03", Server::Gene{"gene_d03", 1, 0, 0});
    // Values of 1 make the refill visible: the heir must end full while the dead hero keeps
    // exactly these.
    _dead->Hp = 1.0f;
    _dead->Mp = 1.0f;
    UIInheritPanel* screen = Open();
    ASSERT_NE(screen, nullptr);
    TapNode(kInherit, "SelectRole/0/Image");
    const std::shared_ptr<Role> heir = screen->Roles()[0];
    // A copy by value, because the start changes the heir object in place and the expectations
    // below are counted from the rolled state.
    const Role rolled = *heir;
    ASSERT_EQ(rolled.BlessList, std::vector<std::string>{"bless_03"});
    // Needed for the check of two blessings below; without a spouse blessing there would be no
    // second entry to expect.
    ASSERT_FALSE(rolled.CoupleBlessId.empty());
    NameField()->SetText("阿青");
    // Opened before the tap so that an error from opening the battle screen is caught for the last
    // check.
    platform::Log::Capture log;
    TapNode(kInherit, "BattleBtn");

    // The picked heir itself becomes role 1, not a copy, which is why the checks below can read
    // the result through heir.
    EXPECT_EQ(DataMgr::Get<Role>(1), heir);
    EXPECT_EQ(heir->Name, "阿青");
    EXPECT_FALSE(heir->IsDeath);
    EXPECT_EQ(heir->BlessList, (std::vector<std::string>{"bless_03", rolled.CoupleBlessId}));
    // Saved genes go behind the ones the heir was rolled with, so the first of them sits at index
    // rolled.GeneList.size().
    ASSERT_EQ(heir->GeneList.size(), rolled.GeneList.size() + 2);
    EXPECT_EQ(heir->GeneList[rolled.GeneList.size()].Id, "gene_d01");
    EXPECT_EQ(heir->GeneList[rolled.GeneList.size() + 1].Id, "gene_d03");
    // 30 x 2 + 15 = 75 from gene_d01, and 10 x 1 = 10 from gene_d03 on the next line.
    EXPECT_EQ(heir->HpMax, rolled.HpMax + 75);
    EXPECT_EQ(heir->MpMax, rolled.MpMax + 10);
    EXPECT_EQ(heir->Hp, static_cast<float>(heir->GetHpMax()));
    EXPECT_EQ(heir->Mp, static_cast<float>(heir->GetMpMax()));
    // The dead hero, who is also the next boss, is left as it was.
    EXPECT_EQ(DataMgr::Get<Role>(3), _dead);
    // Had the refill gone to the old hero, this would no longer be 1.
    EXPECT_EQ(_dead->Hp, 1.0f);
    EXPECT_FALSE(Showing(kInherit));
    EXPECT_TRUE(Showing(UIPanelType::Battle) ||
                log.Contains(platform::LogLevel::Error, "UISystem: Battle"));
}

}  // namespace
