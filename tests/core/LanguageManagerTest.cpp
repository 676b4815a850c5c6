// The language manager, the phrase table and the language elements: nothing the player reads
// changes, but the stored language, the registrations and the refreshes do.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include "core/LanguageElement.h"
#include "core/LanguageManager.h"
#include "core/PhraseTable.h"
#include "core/TextLanguageElement.h"
#include "platform/base/Paths.h"
#include "platform/base/PlayerPrefs.h"
#include "platform/base/TypeFactory.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "testing/CoreFixture.h"

namespace {

// Stands in for the text widget: a component with a text.
class FakeLabel : public platform::Component {
public:
    // Set by the tests directly, so it stands for both the authored text and whatever a screen
    // writes later.
    std::string text;
};

// What the text element does, over the stand-in: its key is the text it had when it woke.
class FakeLabelElement : public LanguageElement<FakeLabel> {
public:
    std::string key;
    // Counts calls of OnChanged, which tells a skipped refresh from one that wrote the same text
    // again.
    int refreshes = 0;

    std::string Key() const override { return key; }
    void OnChanged(const std::string& value) override {
        ++refreshes;
        // The count above comes before this check, so an element whose node has no FakeLabel still
        // counts its refreshes.
        if (Comp() != nullptr) Comp()->text = value;
    }

protected:
    // The key is copied once, when the element wakes, so later writes to the label never alter it.
    // The label must therefore hold its text before this element is added, which is the order
    // AddLabel keeps.
    void Awake() override {
        LanguageElement::Awake();
        if (Comp() != nullptr) key = Comp()->text;
    }
};

// An element with neither node nor component. Tests register it by hand and read back, in order,
// the values it was given.
class PlainElement : public ILanguageElement {
public:
    explicit PlainElement(std::string key) : _key(std::move(key)) {}
    std::vector<std::string> seen;
    // Runs inside the refresh, after the value is recorded, so a test can change the registrations
    // while ChangeLanguage is still going through them.
    std::function<void()> onChanged;

    std::string Key() const override { return _key; }
    void OnChanged(const std::string& value) override {
        seen.push_back(value);
        if (onChanged) onChanged();
    }

private:
    std::string _key;
};

class LanguageTest : public CoreTest {
protected:
    // Points the asset root at a directory of this test's own. The process id and the test name in
    // its path keep tests running in parallel processes apart. The former root is saved first,
    // because TearDown has to put it back.
    void SetUp() override {
        CoreTest::SetUp();
        _savedRoot = platform::Paths::AssetRoot();
        _root = std::filesystem::temp_directory_path() /
                ("kelvaro-language-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(_root);
        platform::Paths::SetAssetRoot(_root);
    }
    void TearDown() override {
        // The base tears down while the asset root still names the temporary directory. The old
        // root is then restored before the directory is deleted, so the global path never names a
        // directory that is gone.
        CoreTest::TearDown();
        platform::Paths::SetAssetRoot(_savedRoot);
        std::filesystem::remove_all(_root);
    }

    // Takes the path without its extension, in the form the manager's config uses:
    // "TextAsset/Language/Phrases" is written to TextAsset/Language/Phrases.tsv below the test's
    // root.
    void WriteAsset(const std::string& path, const std::string& content) {
        std::filesystem::path file = _root / (path + ".tsv");
        std::filesystem::create_directories(file.parent_path());
        // Binary mode writes the line ends exactly as given. The stream is a temporary, so the
        // file is flushed and closed when this statement ends and can be read at once.
        std::ofstream(file, std::ios::binary) << content;
    }

    // A manager woken with that table; it starts on the next frame.
    static LanguageManager* AddManager(const std::string& config = {}) {
        platform::GameObject* go = platform::GameObject::Create("LanguageManager");
        // The node is switched off so that adding the manager does not wake it yet. The phrase
        // table is read on waking, so config has to be set before the node is switched on again.
        go->SetActive(false);
        auto* manager = go->AddComponent<LanguageManager>();
        manager->config = config;
        go->SetActive(true);
        return manager;
    }

    static FakeLabelElement* AddLabel(const std::string& authored) {
        platform::GameObject* go = platform::GameObject::CreateUI("Text");
        // The text goes in before the element is added, since the element takes it as its key on
        // waking.
        go->AddComponent<FakeLabel>()->text = authored;
        return go->AddComponent<FakeLabelElement>();
    }

    // Dereferences the component without a check, so it is only for elements made by AddLabel.
    static FakeLabel& LabelOf(FakeLabelElement* element) {
        return *element->GetGameObject().GetComponent<FakeLabel>();
    }

private:
    std::filesystem::path _root;
    std::filesystem::path _savedRoot;
};

TEST_F(LanguageTest, WithoutAPreferenceTheManagerStartsInChineseAndStoresIt) {
    AddManager();
    EXPECT_FALSE(LanguageManager::Language().has_value());  // chosen only at the start
    StepFrames(1);
    EXPECT_EQ(LanguageManager::Language(), "Chinese");
    EXPECT_TRUE(LanguageManager::IsDefault());
    // The fallback of -1 tells a stored 1 from a preference that was never written.
    EXPECT_EQ(platform::PlayerPrefs::GetInt("LanguageType", -1), 1);
}

TEST_F(LanguageTest, TheStoredLanguageIsChosenAndNoTextChanges) {
    // Has to be stored before the frame in which the manager starts, because that is when the
    // language is chosen.
    platform::PlayerPrefs::SetInt("LanguageType", 2);
    FakeLabelElement* label = AddLabel("\u653b\u51fb");
    LanguageManager* manager = AddManager();
    StepFrames(1);
    EXPECT_EQ(manager->languageType, LanguageType::English);
    EXPECT_EQ(LanguageManager::Language(), "English");
    EXPECT_FALSE(LanguageManager::IsDefault());
    // A refresh hands this label its own key back, so the authored text is still there after the
    // start.
    EXPECT_EQ(LabelOf(label).text, "\u653b\u51fb");

    // A number cast to the enum is taken as it is: 7 gets its digits as the language name, is not
    // the default, and is stored like the others.
    LanguageManager::ChangeLanguage(static_cast<LanguageType>(7));
    EXPECT_EQ(LanguageManager::Language(), "7");
    EXPECT_FALSE(LanguageManager::IsDefault());
    EXPECT_EQ(platform::PlayerPrefs::GetInt("LanguageType"), 7);

    manager->SwitchChineseLanguage();
    EXPECT_EQ(LanguageManager::Language(), "Chinese");
    EXPECT_TRUE(LanguageManager::IsDefault());
    EXPECT_EQ(LanguageManager::GetLanguageText("\u653b\u51fb"), "\u653b\u51fb");
}

TEST_F(LanguageTest, ReEnablingKeepsAScreensTextUntilTheLanguageChanges) {
    FakeLabelElement* label = AddLabel("authored");
    AddManager();
    StepFrames(1);  // the manager's start refreshes every registered element
    ASSERT_EQ(LanguageManager::Elements().size(), 1u);
    // The count is kept rather than compared with a fixed number, since the first enabling can
    // refresh as well as the manager's start. What matters below is that it does not grow.
    const int afterStart = label->refreshes;
    EXPECT_GE(afterStart, 1);

    LabelOf(label).text = "set by a screen";
    label->SetEnabled(false);
    EXPECT_TRUE(LanguageManager::Elements().empty());
    label->SetEnabled(true);
    EXPECT_EQ(LabelOf(label).text, "set by a screen");  // same language: left alone
    EXPECT_EQ(label->refreshes, afterStart);

    // Hiding the whole node is the same path.
    label->GetGameObject().SetActive(false);
    label->GetGameObject().SetActive(true);
    EXPECT_EQ(LabelOf(label).text, "set by a screen");

    // A change while enabled refreshes it at once.
    LanguageManager::ChangeLanguage(LanguageType::English);
    EXPECT_EQ(LabelOf(label).text, "authored");

    // A change while disabled refreshes it when it comes back.
    label->SetEnabled(false);
    LanguageManager::ChangeLanguage(LanguageType::Chinese);
    // The label already shows "authored" at this point, so without this write the check below
    // would pass even if enabling refreshed nothing.
    LabelOf(label).text = "set again";
    label->SetEnabled(true);
    EXPECT_EQ(LabelOf(label).text, "authored");

    // Changing to the language already chosen still refreshes every registered element.
    LabelOf(label).text = "set once more";
    LanguageManager::ChangeLanguage(LanguageType::Chinese);
    EXPECT_EQ(LabelOf(label).text, "authored");
}

// The second argument asks for a refresh at once. Two calls with true record "key" twice, the call
// with false records nothing, and the null pointer is ignored. The list holds the element once
// throughout.
TEST_F(LanguageTest, RegisteringTwiceKeepsOneEntryAndRefreshesEachTime) {
    PlainElement element("key");
    LanguageManager::RegisterElement(&element, true);
    LanguageManager::RegisterElement(&element, true);
    LanguageManager::RegisterElement(&element, false);
    LanguageManager::RegisterElement(nullptr, true);
    EXPECT_EQ(LanguageManager::Elements(), std::vector<ILanguageElement*>{&element});
    EXPECT_EQ(element.seen, (std::vector<std::string>{"key", "key"}));

    // Unregistering null, or an element that has already left, does nothing, so callers need not
    // check first.
    LanguageManager::UnRegisterElement(nullptr);
    LanguageManager::UnRegisterElement(&element);
    LanguageManager::UnRegisterElement(&element);
    EXPECT_TRUE(LanguageManager::Elements().empty());
}

TEST_F(LanguageTest, ARefreshMayUnregisterAnotherElement) {
    PlainElement first("first");
    PlainElement second("second");
    PlainElement third("third");
    // The first element removes the second in the middle of ChangeLanguage. The walk must then
    // skip the second, though it was registered when the change began, and still reach the third
    // exactly once.
    first.onChanged = [&] { LanguageManager::UnRegisterElement(&second); };
    // Registered without an immediate refresh, so the recorded values come from the language
    // change alone.
    for (PlainElement* e : {&first, &second, &third}) LanguageManager::RegisterElement(e, false);

    LanguageManager::ChangeLanguage(LanguageType::English);
    EXPECT_EQ(first.seen.size(), 1u);
    EXPECT_TRUE(second.seen.empty());
    EXPECT_EQ(third.seen, std::vector<std::string>{"third"});
    EXPECT_EQ(LanguageManager::Elements(), (std::vector<ILanguageElement*>{&first, &third}));
}

TEST_F(LanguageTest, DestroyingAnElementUnregistersIt) {
    FakeLabelElement* label = AddLabel("x");
    ASSERT_EQ(LanguageManager::Elements().size(), 1u);
    // Destroyed at once rather than at the end of a frame, so the registration must already be
    // gone on the next line.
    platform::GameObject::DestroyImmediate(&label->GetGameObject());
    EXPECT_TRUE(LanguageManager::Elements().empty());
    LanguageManager::ChangeLanguage(LanguageType::English);  // nothing dangling to refresh
}

// No manager is created here: enabling an element and changing the language both work through the
// static functions alone.
TEST_F(LanguageTest, AnElementOnANodeWithoutItsComponentIsHarmless) {
    platform::GameObject* go = platform::GameObject::Create("NoLabel");
    auto* element = go->AddComponent<FakeLabelElement>();
    LanguageManager::ChangeLanguage(LanguageType::English);
    EXPECT_EQ(element->refreshes, 2);  // the first enabling, then the change
    EXPECT_EQ(element->key, "");
}

TEST_F(LanguageTest, TheManagerReadsItsPhraseTableWhenItWakes) {
    WriteAsset("TextAsset/Language/Phrases", "Key\tChinese\tEnglish\nhello\t\u4f60\u597d\tHello\n");
    AddManager("TextAsset/Language/Phrases");
    // A reference to the manager's live table, so the phrase added further down can be seen
    // through it without asking again.
    const LanguagePhrases& phrases = LanguageManager::Phrases();
    // Three maps for two languages, because the "Key" column gets a map of its own.
    ASSERT_EQ(phrases.size(), 3u);
    EXPECT_EQ(phrases.at("English").at("hello"), "Hello");

    // The header made an English map, so "bye" goes into it. There is no French map, and the
    // second call does not create one. Both calls return false, so only the maps show what was
    // stored.
    EXPECT_FALSE(LanguageManager::AddLanguageValue(LanguageType::English, "bye", "Bye"));
    EXPECT_FALSE(LanguageManager::AddLanguageValue("French", "bye", "Au revoir"));
    EXPECT_EQ(phrases.at("English").at("bye"), "Bye");
    EXPECT_EQ(phrases.count("French"), 0u);

    // A second manager's wake starts the maps again; a missing table leaves them empty.
    AddManager("TextAsset/Language/Missing");
    EXPECT_TRUE(LanguageManager::Phrases().empty());
}

TEST_F(LanguageTest, TheManagerIsRegisteredByName) {
    EXPECT_NE(platform::TypeFactory<platform::Component>::Find("LanguageManager"), nullptr);
}

TEST(PhraseTable, ReadsColumnsByLanguageAndSkipsCommentLines) {
    // The rows mix three kinds of line end, and the last has none. Rows whose key starts with # or
    // is "no" in whatever case are skipped, as are the blank line and the empty key. That leaves
    // hello, short, long and after: four Chinese phrases but three English ones, since "short" has
    // no third column. Columns beyond the header are dropped.
    const std::string table =
        "Key\tChinese\tEnglish\r\n"
        "hello\t\u4f60\u597d\tHello\r\n"
        "#note\tx\ty\n"
        "no\tx\ty\n"
        "NO\tx\ty\r"
        "No\tx\ty\n"
        "\n"
        "\tempty key\tz\n"
        "short\t\u77ed\n"
        "long\t\u957f\tLong\textra\tmore\n"
        "after\t\u540e\tAfter\n"
        "hello\t\u60a8\u597d\tHi";
    LanguagePhrases phrases;
    // Two maps filled beforehand show both outcomes: English is named in the header and starts
    // afresh, losing "stale", while Old is not named and keeps its entry.
    phrases["Old"]["k"] = "v";
    phrases["English"]["stale"] = "gone";
    PhraseTable::Read(table, phrases);

    EXPECT_EQ(phrases.at("Old").size(), 1u);  // not in the header: untouched
    EXPECT_TRUE(phrases.at("Key").empty());
    const auto& zh = phrases.at("Chinese");
    const auto& en = phrases.at("English");
    EXPECT_EQ(zh.size(), 4u);
    EXPECT_EQ(zh.at("hello"), "\u60a8\u597d");  // the later line wins
    EXPECT_EQ(zh.at("short"), "\u77ed");
    EXPECT_EQ(zh.at("long"), "\u957f");
    EXPECT_EQ(zh.at("after"), "\u540e");
    EXPECT_EQ(en.size(), 3u);  // the header replaced the earlier map
    EXPECT_EQ(en.at("hello"), "Hi");
    EXPECT_EQ(en.at("long"), "Long");
    EXPECT_EQ(en.at("after"), "After");
    EXPECT_EQ(en.count("short"), 0u);
}

TEST(PhraseTable, EmptyTextAddsNothing) {
    LanguagePhrases phrases;
    // Without a header there is no language to add. A header alone, as in the next call, creates
    // its maps but leaves them empty.
    PhraseTable::Read("", phrases);
    EXPECT_TRUE(phrases.empty());
    PhraseTable::Read("Key\tChinese", phrases);
    EXPECT_EQ(phrases.size(), 2u);
    EXPECT_TRUE(phrases.at("Chinese").empty());
}

}  // namespace

namespace {

// The same rule as FakeLabelElement, checked on the real text widget: the text set before the
// element is added becomes the key.
TEST_F(LanguageTest, TheTextWidgetsElementKeepsTheAuthoredTextAsItsKey) {
    platform::GameObject* go = platform::GameObject::CreateUI("Title");
    go->AddComponent<platform::Text>()->SetText("\u5f00\u59cb\u6e38\u620f");
    auto* element = go->AddComponent<TextLanguageElement>();
    EXPECT_EQ(element->Key(), "\u5f00\u59cb\u6e38\u620f");
    AddManager();
    StepFrames(1);
    // Stands for text a screen writes while running. The language change replaces it with the key,
    // so a screen has to write such text again afterwards.
    go->GetComponent<platform::Text>()->SetText("3/5");
    LanguageManager::ChangeLanguage(LanguageType::English);
    EXPECT_EQ(go->GetComponent<platform::Text>()->GetText(), "\u5f00\u59cb\u6e38\u620f");
}

}  // namespace
