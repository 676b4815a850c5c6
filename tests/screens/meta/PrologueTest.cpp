// The prologue: its answers and the starter card each picks, the two keys it saves, the empty
// name that starts nothing, and the order of everything the last tap does.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "MetaScreenFixture.h"
#include "RecordingAnalysis.h"
#include "data/PropertyId.h"
#include "data/Role.h"
#include "platform/base/Log.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "screens/meta/UIDialoguePanel.h"

namespace {

using platform::Log;
using platform::LogLevel;
using Server::DataMgr;
using Server::PropertyId;
using Server::Role;

// Plays the prologue at 60 frames a second, waiting out each typed line before tapping on, and
// checks what is shown, saved and recorded. The fixture reaches the dialogue through the main
// background and swaps in a recording analytics system, while the analytics SDK itself also runs
// so that its user properties land in a file. The path is a first answer, a choice of three cards,
// the card's line and then the name page. The last test hangs hooks on the analytics, the family
// name, the newbie flag and the hero, and compares the order in which they fire.
constexpr int kFps = 60;

class PrologueTest : public MetaScreenTest {
protected:
    void SetUp() override {
        MetaScreenTest::SetUp();
        Global::analysisSys = &_analysis;
        // Events go to the recorder, but register_time is looked for in the SDK's own user
        // properties file, so the SDK has to be started as well.
        platform::AnalyticsSdk::Start("kelvaro-test", "http://127.0.0.1:1/sa");
        _ui->OpenPanel(UIPanelType::MainBg);
        Frames(40);
        ASSERT_TRUE(Showing(UIPanelType::Dialogue));
    }
    void TearDown() override {
        Global::analysisSys = nullptr;
        MetaScreenTest::TearDown();
    }
    std::string TextOf(const std::string& path) const {
        return Node(UIPanelType::Dialogue, path)->GetComponent<platform::Text>()->GetText();
    }
    bool Shown(const std::string& path) const { return Active(UIPanelType::Dialogue, path); }
    void Tap(const std::string& path) { TapNode(UIPanelType::Dialogue, path); }
    // Two frames over the asked time keep a check from landing right on the boundary: Seconds(3)
    // runs 182 frames.
    void Seconds(float s) { Frames(static_cast<int>(s * kFps) + 2); }
    void Type(const std::string& path, const std::string& text) {
        Node(UIPanelType::Dialogue, path)->GetComponent<platform::InputField>()->SetText(text);
    }
    // From the opening to the name page, picking the card by button.
    void ToTheNamePage(int button) {
        Seconds(3);
        Tap("Select/Button1");
        Seconds(5);
        Tap("Select/Button" + std::to_string(button));
        Seconds(1);
        Tap("ContinueBtn");
        Seconds(3);
    }

    RecordingAnalysis _analysis;
};

const char* const kLines[] = {
    "醒来吧\n醒来吧\n勇士\n\n新的冒险就要开始了",
    "我只是一个游荡的精灵\n这里是魔王界，你被选中了\n新的循环就要开始了\n打败魔王\n为这个世界带来安宁吧",
    "这是你的命运",
    "在出发前\n请告诉我你的名字\n确定家族名",
};

TEST_F(PrologueTest, TheFirstAnswerLeadsOnAndEachButtonThenPicksItsCard) {
    struct Case {
        int button;
        const char* card;
        const char* describe;
    };
    // The first card is compared with fixed text as well as with its table row, so a wrong row
    // cannot confirm itself.
    const Case cases[] = {
        {1, "card_newbie_1", "新手长剑\n获得一把新手长剑"},
        {2, "card_newbie_2", nullptr},
        {3, "card_newbie_3", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        // Every opening starts from the first line.
        _ui->ClosePanel(UIPanelType::Dialogue, false);
        _ui->OpenPanel(UIPanelType::Dialogue);
        // Its text is already set while it is hidden; it appears once the first line has been
        // typed.
        EXPECT_FALSE(Shown("Select/Button1"));
        EXPECT_EQ(TextOf("Select/Button1/Text"), "你是谁？");
        Seconds(3);
        EXPECT_EQ(TextOf("Title"), kLines[0]);
        EXPECT_TRUE(Shown("Select/Button1"));
        EXPECT_FALSE(Shown("Select/Button2"));

        Tap("Select/Button1");
        EXPECT_FALSE(Shown("Select/Button1"));
        // The same button serves twice: after the first answer it carries new words and becomes
        // the choice for card 1.
        EXPECT_EQ(TextOf("Select/Button1/Text"), "我为什么要听你的");
        Seconds(5);
        EXPECT_EQ(TextOf("Title"), kLines[1]);
        for (int k = 1; k <= 3; ++k) EXPECT_TRUE(Shown("Select/Button" + std::to_string(k)));

        Tap("Select/Button" + std::to_string(c.button));
        EXPECT_TRUE(Shown("SkillBack"));
        EXPECT_TRUE(Shown("ContinueBtn"));
        EXPECT_EQ(TextOf("ContinueBtn/Text"), "继续");
        for (int k = 1; k <= 3; ++k) EXPECT_FALSE(Shown("Select/Button" + std::to_string(k)));
        // Saved as soon as the card is tapped, before any name is given. The defaults and the
        // values left by earlier cases differ from what is expected, so a missed save fails.
        EXPECT_EQ(_save->Load<std::string>("newbie_card_id", ""), c.card);
        EXPECT_EQ(_save->Load<int32_t>("newbie_card_index", 0), c.button);
        const QuarnConfig::Card* row = Global::Cfg->GetCfgCard(c.card);
        ASSERT_NE(row, nullptr);
        // Name and description are joined by a line break: "新手长剑", then "获得一把新手长剑".
        EXPECT_EQ(TextOf("SkillBack/Describe"), row->ui_info().name() + "\n" + row->ui_info().des());
        if (c.describe) {
            EXPECT_EQ(TextOf("SkillBack/Describe"), c.describe);
        }
        Seconds(1);
        EXPECT_EQ(TextOf("Title"), kLines[2]);

        Tap("ContinueBtn");
        EXPECT_FALSE(Shown("SkillBack"));
        EXPECT_TRUE(Shown("ChangeName"));
        // One button serves both pages, so its label tells which action the next tap takes.
        EXPECT_EQ(TextOf("ContinueBtn/Text"), "出发");
        Seconds(3);
        EXPECT_EQ(TextOf("Title"), kLines[3]);
    }
}

TEST_F(PrologueTest, AContinueTapWhileTheCardLineIsTypedStillTypesTheNameLine) {
    Seconds(3);
    Tap("Select/Button1");
    Seconds(5);
    Tap("Select/Button2");
    // 35 frames are about 0.58 s, where the usual path waits a full second for this line to
    // finish.
    Frames(35);  // past the click guard, with "这是你的命运" half typed
    Tap("ContinueBtn");
    Seconds(3);
    EXPECT_EQ(TextOf("Title"), kLines[3]);
    // The step has to read 4 with the fourth line on screen, so the early tap has neither skipped
    // a step nor counted one twice.
    EXPECT_EQ(Panel<UIDialoguePanel>(UIPanelType::Dialogue)->Step(), 4);
}

TEST_F(PrologueTest, AnEmptyNameStartsNothingAndOnlyWarns) {
    ToTheNamePage(2);
    struct Case {
        const char* hero;
        const char* family;
    };
    // Either name missing is enough to stop the start, as is having neither.
    for (const Case& c : {Case{"", "林"}, Case{"阿青", ""}, Case{"", ""}}) {
        SCOPED_TRACE(std::string(c.hero) + "/" + c.family);
        Type("ChangeName/InputPlayer", c.hero);
        Type("ChangeName/InputFamily", c.family);
        // The previous round tapped this same button, so the click guard has to run out before
        // each new tap.
        Frames(35);
        // Made anew in each round and after the typing, so the count of one warning belongs to
        // this tap alone.
        Log::Capture log;
        Tap("ContinueBtn");
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "未添加家族名称或者角色名称  后期加非法词"));
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
        EXPECT_TRUE(Showing(UIPanelType::Dialogue));
        EXPECT_TRUE(Shown("ChangeName"));
        EXPECT_FALSE(DataMgr::Get<bool>(PropertyId::Newbie));
        EXPECT_TRUE(_analysis.events.empty());
    }
}

TEST_F(PrologueTest, TheLastTapRegistersNamesTheFamilyStartsTheRunAndSaves) {
    ToTheNamePage(3);
    Type("ChangeName/InputPlayer", "阿青");
    Type("ChangeName/InputFamily", "林");
    Frames(35);

    std::vector<std::string> order;
    // Reads the file again at each call, so the "+time" mark shows whether register_time had been
    // written at that very moment. A file that cannot be read counts as not written.
    auto registerTimeSet = [] {
        auto text = platform::FileSystem::ReadFile(platform::AnalyticsSdk::UserPropertiesFile());
        return text && text->find("register_time") != std::string::npos;
    };
    // Taken before the tap, so the newbie hook can tell whether this object has been given its
    // name yet.
    std::shared_ptr<Role> hero = DataMgr::Get<Role>(1);
    const std::string heroNameBefore = hero->Name;
    _analysis.onEvent = [&](const std::string& key) {
        order.push_back(key + (registerTimeSet() ? "+time" : ""));
    };
    // The hooks from here on are bound with false, and none may fire while being bound: such an
    // entry would stand before "register" in the order.
    DataMgr::Bind<std::string>(
        PropertyId::FamilyName,
        [&](const std::string& name) {
            order.push_back("family:" + name + (registerTimeSet() ? "+time" : ""));
        },
        false);
    DataMgr::Bind<bool>(
        PropertyId::Newbie,
        [&](bool newbie) {
            // The hero has no name and the run has not started yet.
            order.push_back(std::string("newbie:") + (newbie ? "1" : "0") +
                            (hero->Name == heroNameBefore ? "" : "+name"));
        },
        false);
    DataMgr::Bind<Role>(
        1,
        [&](const std::shared_ptr<Role>& role) {
            // Stored again with its name, its spouse and the spouse's blessing; not saved yet.
            const bool blessed =
                !role->CoupleBlessId.empty() &&
                std::find(role->BlessList.begin(), role->BlessList.end(), role->CoupleBlessId) !=
                    role->BlessList.end();
            // Each mark is added only when its condition holds, so an absent mark is checked as
            // well: no "+closed" means the prologue is still showing when the hero is stored.
            order.push_back("NewRole:" + role->Name + (role->CoupleId != 0 ? "+spouse" : "") +
                            (blessed ? "+bless" : "") + (Showing(UIPanelType::Dialogue) ? "" : "+closed") +
                            (_save->HasKey("ModifiedAt") ? "+saved" : ""));
        },
        false);

    Log::Capture log;
    Tap("ContinueBtn");
    // The battle screen opens before the hero is stored again, and its first fight has saved
    // once by then.
    const std::vector<std::string> expected = {"register", "family:林+time", "newbie:1",
                                               "NewRole:阿青+spouse+bless+saved"};
    EXPECT_EQ(order, expected);
    ASSERT_EQ(_analysis.events.size(), 1u);
    EXPECT_EQ(_analysis.events[0].properties,
              (AnalyticsProperties{{"playername", "阿青"}, {"familyname", "林"}}));
    EXPECT_TRUE(registerTimeSet());
    // The battle screen was asked for (its template comes with the battle screen).
    EXPECT_TRUE(Showing(UIPanelType::Battle) || log.Contains(LogLevel::Error, "UISystem: Battle"));
    EXPECT_TRUE(_save->HasKey("ModifiedAt"));
    EXPECT_TRUE(_save->HasKey("datamgr"));
    EXPECT_FALSE(Showing(UIPanelType::Dialogue));
    // Read from the data store again, not through the earlier pointer, so it is the stored hero
    // that must have the name.
    EXPECT_EQ(DataMgr::Get<Role>(1)->Name, "阿青");
}

}  // namespace
