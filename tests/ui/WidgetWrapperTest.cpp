// The widget wrappers over real widgets on a full-screen canvas, with an asset system whose
// packages are a table of the test's own sprites and textures.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/AssetSystem.h"
#include "core/Global.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture.h"
#include "platform/base/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "testing/UIFrameworkFixture.h"
#include "ui/UIBaseComp.h"
#include "ui/UIButtonComp.h"
#include "ui/UIDropdownComp.h"
#include "ui/UIImageComp.h"
#include "ui/UIInputFieldComp.h"
#include "ui/UIRawImageComp.h"
#include "ui/UISliderComp.h"
#include "ui/UITextComp.h"

namespace {

using namespace platform;

// The asset packages as a table; every load is noted with the raw image's drawn flag at that
// moment.
class TableAssets : public AssetSystem {
public:
    // Values are type-erased, so sprites and textures share one table. An entry must have the type
    // that its path will be loaded as, because LoadPackageAsset ignores the type asked for.
    std::map<std::string, std::shared_ptr<const void>> table;
    // Paths in the order requested, including those that were not found, so tests can count loads
    // as well as check names.
    std::vector<std::string> loads;
    // Optional hook that runs during a load, for looking at a widget's state at that moment.
    std::function<void()> onLoad;

protected:
    // Notes the path and runs the hook before the lookup, so both also happen for a miss. A path
    // that is not in the table gives null, which is how the tests produce a missing asset.
    std::shared_ptr<const void> LoadPackageAsset(const std::string& path,
                                                 PackageAssetType) override {
        loads.push_back(path);
        if (onLoad) onLoad();
        auto it = table.find(path);
        return it == table.end() ? nullptr : it->second;
    }
};

// A screen that makes its wrappers through the typed factories.
class Screen : public UIBaseComp {
public:
    using UIBaseComp::AddButtonComp;
    using UIBaseComp::AddDropdownComp;
    using UIBaseComp::AddImageComp;
    using UIBaseComp::AddInputFieldComp;
    using UIBaseComp::AddRawImageComp;
    using UIBaseComp::AddSliderComp;
    using UIBaseComp::AddTextComp;
};

// Stands in for a config record: SetEquip needs nothing from its argument but a path member.
struct RecordWithPath {
    std::string path;
};

// A pair in which key is the width and value the height, as SetRectSize reads them.
struct WidthAndHeight {
    int key;
    int value;
};

// Puts a screen over an empty canvas and the table in place of the asset system. A test first
// creates a node with its widget, then asks the screen for the wrapper by the node's name, and
// compares what the wrapper does with the state of the widget itself.
class WidgetWrapperTest : public UIFrameworkTest {
protected:
    // The asset system is in place before any wrapper exists. The screen is awakened on the
    // canvas, so the names given to its factories are those of nodes below it.
    void SetUp() override {
        UIFrameworkTest::SetUp();
        Global::AssetSys = &_assets;
        _canvas = MakeCanvas();
        _screen = std::make_shared<Screen>();
        _screen->Awake(_canvas);
    }
    // The screen and its wrappers go first, while the asset system they may use is still set. The
    // global pointer is then cleared, because it refers to a member of this fixture.
    void TearDown() override {
        _screen.reset();
        Global::AssetSys = nullptr;
        UIFrameworkTest::TearDown();
    }

    // Creates a child of the canvas, which must exist before the wrapper is asked for. The default
    // size fills the screen, so a Tap lands on the node without any positioning.
    GameObject* Node(const std::string& name, Vector2 size = {1080, 1920}) {
        GameObject* go = GameObject::CreateUI(name, _canvas);
        go->GetRectTransform()->SetSizeDelta(size);
        return go;
    }

    // The sprite covers its whole texture. The pivot is in pixels from the corner, not a fraction:
    // {10, 20} on a 40 by 80 sprite is a quarter of the way along both axes.
    static std::shared_ptr<const Sprite> MakeSprite(const std::string& name, float w, float h,
                                                    Vector2 pivot = {0, 0}) {
        return Sprite::Create(Texture::Create(name, static_cast<int>(w), static_cast<int>(h)),
                              {0, 0, w, h}, pivot, {}, name);
    }

    TableAssets _assets;
    GameObject* _canvas = nullptr;
    std::shared_ptr<Screen> _screen;
};

TEST_F(WidgetWrapperTest, AButtonAcceptsAClickOnlyHalfASecondAfterTheLastOne) {
    GameObject* go = Node("Button");
    go->AddComponent<Image>();
    go->AddComponent<Button>();
    int clicks = 0;
    _screen->AddButtonComp("Button", [&] { ++clicks; });
    // A frame of zero length lets the button start without moving game time, so the waits below
    // count from its start.
    StepFrames(1, 0.0f);

    struct Step {
        float wait;
        int clicksAfter;
    };
    // Exact binary fractions of a second, so game time adds up exactly.
    const Step steps[] = {
        {0.25f, 0},      // the first half second after start is ignored
        {0.25f, 1},      // 0.5 s after start
        {0.484375f, 1},  // just under 0.5 s later: ignored, and the window stays
        {0.015625f, 2},  // 0.5 s after the last accepted click
        {0.5f, 3},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.wait);
        StepFrames(1, s.wait);
        Tap();
        EXPECT_EQ(clicks, s.clicksAfter);
    }
}

TEST_F(WidgetWrapperTest, InteractableStopsClicksAndGreysWhileInteractableClickOnlyGreys) {
    GameObject* go = Node("Button");
    Image* image = go->AddComponent<Image>();
    go->AddComponent<Button>();
    GameObject* label = GameObject::CreateUI("Text", go);
    Text* text = label->AddComponent<Text>();
    // The label lies over the button, so with its raycast off the tap meets the button's own
    // image.
    text->SetRaycastTarget(false);
    int clicks = 0;
    UIButtonComp* button = _screen->AddButtonComp("Button", [&] { ++clicks; });

    button->SetInteractable(false);
    EXPECT_FALSE(button->interactable());
    EXPECT_EQ(image->GetColor(), Color::Grey());
    EXPECT_EQ(text->GetColor(), Color::Grey());
    // A full second is longer than the half-second click window, so a click that does not count
    // here was stopped by the button's state and not by the timing. The later steps of 1 s serve
    // the same purpose.
    StepFrames(1, 1.0f);
    Tap();
    EXPECT_EQ(clicks, 0);

    button->SetInteractable(true);
    EXPECT_EQ(image->GetColor(), Color::White());
    StepFrames(1, 1.0f);
    Tap();
    EXPECT_EQ(clicks, 1);

    // Changes the look only: image and label turn grey while the action still runs, unlike
    // SetInteractable(false) above.
    button->SetInteractableClick(false);
    EXPECT_FALSE(button->interactableClick());
    EXPECT_EQ(text->GetColor(), Color::Grey());
    StepFrames(1, 1.0f);
    Tap();
    EXPECT_EQ(clicks, 2) << "clicks still run";

    // enable switches the widget without touching the colours.
    button->SetEnable(false);
    EXPECT_EQ(image->GetColor(), Color::Grey());
    StepFrames(1, 1.0f);
    Tap();
    EXPECT_EQ(clicks, 2);

    button->SetEnable(true);
    // The count goes from 2 to 12. If the first action had been kept beside the new one, it would
    // be 13.
    button->AddListener([&] { clicks += 10; });
    StepFrames(1, 1.0f);
    Tap();
    EXPECT_EQ(clicks, 12) << "AddListener replaces the one action";
}

TEST_F(WidgetWrapperTest, ShortenedNumbersAndPlainIntegers) {
    Node("Label")->AddComponent<Text>();
    UITextComp* label = _screen->AddTextComp("Label");
    struct IntCase {
        int num;
        const char* shown;
    };
    // From 1000 up the number is divided by 1000 and given a k, with no rounding to fewer digits
    // and no trailing zeros: 12345 becomes 12.345k and 1500 becomes 1.5k. Negative numbers stay as
    // they are, whatever their size.
    for (const IntCase& c : {IntCase{999, "999"}, IntCase{1000, "1k"}, IntCase{1500, "1.5k"},
                             IntCase{12345, "12.345k"}, IntCase{-5000, "-5000"}}) {
        // A delay of 0 puts the text in place during the call, so no frame is needed before
        // reading it.
        label->SetTextK(c.num, 0);
        EXPECT_EQ(label->text(), c.shown) << c.num;
    }
    struct FloatCase {
        float num;
        const char* shown;
    };
    for (const FloatCase& c : {FloatCase{999.5f, "999.5"}, FloatCase{1000.0f, "1k"},
                               FloatCase{2500.5f, "2.5005k"}, FloatCase{-5000.5f, "-5000.5"}}) {
        label->SetTextK(c.num, 0);
        EXPECT_EQ(label->text(), c.shown) << c.num;
    }
    // Plain SetText does not shorten, even for a number in the millions.
    label->SetText(1234567);
    EXPECT_EQ(label->text(), "1234567");

    // With a delay the number is typed in over that time.
    label->SetText("");
    label->SetTextK(12345, 0.5f);
    StepFrames(1, 0.25f);
    // Five of the seven characters of "12.345k" show after half the time, so the typing is not
    // linear but runs faster at the start.
    EXPECT_EQ(label->text(), "12.34");
    StepFrames(1, 0.25f);
    EXPECT_EQ(label->text(), "12.345k");
}

TEST_F(WidgetWrapperTest, TheTypewriterRunsItsActionOnceAtTheEnd) {
    Node("Label")->AddComponent<Text>();
    UITextComp* label = _screen->AddTextComp("Label");
    int done = 0;
    // The markup must not be typed character by character, or a half-written tag would show as
    // text. The check at half time looks for the complete opening tag.
    label->TweenText("<color=#FF0000>林家</color>三代", 1.0f, [&] { ++done; });
    StepFrames(1, 0.5f);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(label->text().rfind("<color=#FF0000>", 0), 0u) << "tags are kept whole";
    // The first of these frames ends the one-second tween. The second is there to show that the
    // action does not run again afterwards.
    StepFrames(2, 0.5f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(label->text(), "<color=#FF0000>林家</color>三代");

    // One factor is applied to all three axes.
    label->SetScale(2);
    EXPECT_EQ(label->gameObject->GetTransform().LocalScale(), Vector3(2, 2, 2));
    label->SetSize(40);
    EXPECT_EQ(label->gameObject->GetComponent<Text>()->FontSize(), 40);
}

TEST_F(WidgetWrapperTest, TweensWithAStartValueJumpThereFirst) {
    Image* image = Node("Image")->AddComponent<Image>();
    RawImage* raw = Node("Raw")->AddComponent<RawImage>();
    UIImageComp* img = _screen->AddImageComp("Image");
    UIRawImageComp* rawComp = _screen->AddRawImageComp("Raw");
    const Color red(1, 0, 0, 1), blue(0, 0, 1, 1);

    img->TweenColor(red, blue, 1);
    rawComp->TweenColor(red, blue, 1);
    // Read before any frame is stepped, so the start value must have been applied by the call
    // itself.
    EXPECT_EQ(image->GetColor(), red);
    EXPECT_EQ(raw->GetColor(), red);
    img->FillAmountTween(0.2f, 0.8f, 1);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.2f);
    // 1.5 s in total, past the end of the one-second tweens, so the exact end values can be
    // compared.
    StepFrames(3, 0.5f);
    EXPECT_EQ(image->GetColor(), blue);
    EXPECT_EQ(raw->GetColor(), blue);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.8f);

    // The form without a start value begins at the colour the image has, here the blue left by the
    // tween before.
    img->TweenColor(red, 1);
    EXPECT_EQ(image->GetColor(), blue) << "from the current colour";
    StepFrames(3, 0.5f);
    EXPECT_EQ(image->GetColor(), red);

    // The flag picks one of two fixed colours: false gives grey and true gives white.
    img->SetColor(false);
    EXPECT_EQ(img->color(), Color::Grey());
    rawComp->SetColor(true);
    EXPECT_EQ(rawComp->color(), Color::White());
    img->SetFillAmount(3, 4);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.75f);
    // A maximum of 0 gives an empty bar instead of a division by zero.
    img->SetFillAmount(1, 0);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.0f);
}

TEST_F(WidgetWrapperTest, SpritesComeByIconPathAndAMissKeepsTheOldOne) {
    GameObject* go = Node("Icon", {10, 10});
    Image* image = go->AddComponent<Image>();
    UIImageComp* icon = _screen->AddImageComp("Icon");
    auto gold = MakeSprite("gold", 64, 32);
    _assets.table["UI/Common/Icon/gold"] = gold;

    // The last argument asks for the node to be resized to the sprite. With false it keeps its 10
    // by 10.
    icon->SetSprite("UI/Common/Icon/gold", false);
    EXPECT_EQ(image->GetSprite(), gold);
    EXPECT_EQ(icon->path, "UI/Common/Icon/gold");
    EXPECT_EQ(go->GetRectTransform()->SizeDelta(), Vector2(10, 10));

    // A bare name is looked up as it is, with no folder put in front.
    Log::Capture log;
    // A miss does not end the call early: the path is remembered and the resize still runs, using
    // the sprite that stayed. The node therefore goes from 10 by 10 to 64 by 32.
    icon->SetSprite("gem", true);
    EXPECT_EQ(_assets.loads.back(), "gem");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "找不到资源"));
    EXPECT_EQ(image->GetSprite(), gold) << "the old sprite stays";
    EXPECT_EQ(icon->path, "gem");
    EXPECT_EQ(go->GetRectTransform()->SizeDelta(), Vector2(64, 32)) << "sized to the old sprite";

    // A missing atlas ends as a missing sprite (no trousers atlas is shipped).
    log.Clear();
    icon->SetAtlasSprite(AtlasType::Pant, "1001_body", false);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "图集找不到 图集名称：Pant"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "找不到资源"));
    EXPECT_EQ(image->GetSprite(), gold);
}

TEST_F(WidgetWrapperTest, ThePivotFollowsTheSpritesPivotAndNeedsASprite) {
    GameObject* go = Node("Icon", {40, 80});
    Image* image = go->AddComponent<Image>();
    UIImageComp* icon = _screen->AddImageComp("Icon");
    go->GetRectTransform()->SetPivot({0.5f, 0.5f});
    // With no sprite there is no pivot to copy, so the centre set above has to remain.
    icon->SetPivot();
    EXPECT_EQ(go->GetRectTransform()->Pivot(), Vector2(0.5f, 0.5f));
    // The sprite's pixel pivot is turned into a fraction of its size: 10 / 40 and 20 / 80 both
    // give 0.25.
    image->SetSprite(MakeSprite("flag", 40, 80, {10, 20}));
    icon->SetPivot();
    EXPECT_EQ(go->GetRectTransform()->Pivot(), Vector2(0.25f, 0.25f));

    icon->SetPosition(12, -7);
    EXPECT_EQ(go->GetTransform().LocalPosition(), Vector3(12, -7, 0));
    icon->SetSizeData(30, 20);
    EXPECT_EQ(go->GetRectTransform()->SizeDelta(), Vector2(30, 20));
    icon->SetImageType(Image::Type::Sliced);
    EXPECT_EQ(image->GetType(), Image::Type::Sliced);
}

TEST_F(WidgetWrapperTest, TexturesLoadOncePerFullPathAndAFailureIsTriedAgain) {
    GameObject* go = Node("Skill", {10, 10});
    RawImage* raw = go->AddComponent<RawImage>();
    UIRawImageComp* skill = _screen->AddRawImageComp("Skill");
    auto fire = Texture::Create("fire", 128, 64);
    _assets.table["UI/Skill/fire"] = fire;
    std::vector<bool> drawnWhileLoading;
    // Captures the drawn flag at the moment of the load, which cannot be seen from outside because
    // SetTexture turns the image on again before it returns.
    _assets.onLoad = [&] { drawnWhileLoading.push_back(raw->Enabled()); };

    struct Call {
        const char* path;
        int loadsAfter;
        bool shown;
    };
    // The skip compares the text passed in with the full path remembered. "fire" is loaded as
    // "UI/Skill/fire" and remembered that way, so a bare name never matches and loads again. A
    // failure clears the remembered path, so the same missing path is tried once more.
    const Call calls[] = {
        {"UI/Skill/fire", 1, true},
        {"UI/Skill/fire", 1, true},  // the full path shown: skipped
        {"fire", 2, true},           // a bare name: loaded again every time
        {"fire", 3, true},
        {"UI/Skill/none", 4, false},
        {"UI/Skill/none", 5, false},  // a failure counts as nothing shown
        {"UI/Skill/fire", 6, true},
    };
    for (const Call& c : calls) {
        SCOPED_TRACE(c.path);
        skill->SetTexture(c.path);
        EXPECT_EQ(static_cast<int>(_assets.loads.size()), c.loadsAfter);
        // The image is enabled again after a failure too, with no texture in it.
        EXPECT_TRUE(raw->Enabled());
        EXPECT_EQ(raw->GetTexture(), c.shown ? fire : nullptr);
        if (c.shown) {
            EXPECT_EQ(skill->assetPath, "UI/Skill/fire");
        } else {
            EXPECT_FALSE(skill->assetPath.has_value());
        }
    }
    // Seven calls made six loads, since the second was skipped, and the image was off during all
    // six.
    EXPECT_EQ(drawnWhileLoading, std::vector<bool>(6, false)) << "hidden while it loads";

    // The path is already showing, so the call returns before it reaches the resize. The bare name
    // below goes through a load and does resize.
    skill->SetTexture("UI/Skill/fire", true);
    EXPECT_EQ(go->GetRectTransform()->SizeDelta(), Vector2(10, 10)) << "skipped: no resize";
    skill->SetTexture("fire", true);
    EXPECT_EQ(go->GetRectTransform()->SizeDelta(), Vector2(128, 64));

    // A texture given directly leaves the remembered path.
    skill->SetTexture(Texture::Create("other", 2, 2));
    EXPECT_EQ(skill->assetPath, "UI/Skill/fire");
}

TEST_F(WidgetWrapperTest, IconHelpersNameTheirFolders) {
    Node("Icon")->AddComponent<RawImage>();
    UIRawImageComp* icon = _screen->AddRawImageComp("Icon");
    // The table is empty, so these loads all miss. The test looks only at the paths requested,
    // where numbers are written out as the last part.
    icon->SetCurrencyIcon("gold");
    icon->SetPinballIcon(7);
    icon->SetSkillIcon(10001);
    icon->SetEquip(RecordWithPath{"hat_02"});
    EXPECT_EQ(_assets.loads, (std::vector<std::string>{"UI/Common/Icon/gold", "UI/Soldier_Icon/7",
                                                       "UI/Skill/10001", "UI/DressUp/hat_02"}));
    // Width comes from key and height from value.
    icon->SetRectSize(WidthAndHeight{120, 90});
    EXPECT_EQ(icon->rectTransform->SizeDelta(), Vector2(120, 90));
    icon->SetRectLocalPos(5, 6);
    EXPECT_EQ(icon->gameObject->GetTransform().LocalPosition(), Vector3(5, 6, 0));
}

TEST_F(WidgetWrapperTest, AnInputFieldHandsItsEditsToItsCallbacks) {
    GameObject* go = Node("Name");
    go->AddComponent<Image>();
    InputField* field = go->AddComponent<InputField>();
    Image* placeholder = GameObject::CreateUI("Placeholder", go)->AddComponent<Image>();
    // The placeholder lies over the field and would otherwise be the first thing a pointer meets.
    placeholder->SetRaycastTarget(false);
    field->SetPlaceholder(placeholder);
    std::vector<std::string> changes, ends;
    UIInputFieldComp* input =
        _screen->AddInputFieldComp("Name", [&](const std::string& v) { changes.push_back(v); });
    // The change callback is given to the factory, while the one for the end of an edit is
    // assigned afterwards.
    input->onEndEdit = [&](const std::string& v) { ends.push_back(v); };

    // Focuses the field and makes the placeholder fully transparent before any text has been
    // typed.
    input->SetActivate();
    EXPECT_EQ(placeholder->GetColor(), Color(0, 0, 0, 0));
    EXPECT_TRUE(field->IsFocused());
    // The change callback receives the whole text after each insertion, not just the added part:
    // first one character, then both.
    EventSystem::InjectText("林");
    EventSystem::InjectText("风");
    EXPECT_EQ(input->Text(), "林风");
    EXPECT_EQ(changes, (std::vector<std::string>{"林", "林风"}));
    EventSystem::InjectKey(KeyCode::Return);
    EXPECT_EQ(ends, std::vector<std::string>{"林风"});

    // Clearing counts as an edit, so the change callback hears the empty text.
    input->Clear();
    EXPECT_EQ(input->Text(), "");
    EXPECT_EQ(changes.back(), "");
}

TEST_F(WidgetWrapperTest, ADropdownReportsEverySetIndexOnceAndAddOptionsKeepsTheIndex) {
    GameObject* go = Node("Speed");
    Dropdown* dropdown = go->AddComponent<Dropdown>();
    Text* caption = GameObject::CreateUI("Label", go)->AddComponent<Text>();
    dropdown->SetCaptionText(caption);
    std::vector<int> reported;
    UIDropdownComp* speed =
        _screen->AddDropdownComp("Speed", [&](int i) { reported.push_back(i); });

    speed->AddOptions({"x1", "x2", "x3"});
    speed->SetIndex(2);
    // Setting the index it already has must be reported again. The two entries below also show
    // that adding the options reported nothing.
    speed->SetIndex(2);
    EXPECT_EQ(reported, (std::vector<int>{2, 2}));
    EXPECT_EQ(speed->GetIndex(), 2);
    EXPECT_EQ(caption->GetText(), "x3");

    // Replaces the list instead of extending it: an empty list leaves no options, while the index
    // stays at 2 and points past the end.
    speed->AddOptions({});
    EXPECT_TRUE(dropdown->Options().empty());
    EXPECT_EQ(speed->GetIndex(), 2);
    EXPECT_EQ(caption->GetText(), "x3") << "the caption is not redrawn";
    // AddOption appends. With two options the valid indices are 0 and 1, so index 2 still has
    // none, and the redraw shows an empty caption.
    speed->AddOption("slow");
    speed->AddOption("fast");
    speed->RefreshShownValue();
    EXPECT_EQ(caption->GetText(), "") << "index 2 has no option now";
    // Unlike AddOptions, this also puts the index back to 0.
    speed->ClearOptions();
    EXPECT_EQ(speed->GetIndex(), 0);
}

TEST_F(WidgetWrapperTest, SliderListenersAccumulate) {
    Node("Volume")->AddComponent<Slider>();
    std::vector<std::string> heard;
    // Builds a listener that writes its tag and the value. The tag is held as a pointer, which is
    // fine for the string literals passed here.
    auto note = [&](const char* who) {
        return [&heard, who](float v) { heard.push_back(who + std::to_string(v)); };
    };
    UISliderComp* volume = _screen->AddSliderComp("Volume", note("a"));
    volume->OnValueChanged(note("b"));
    volume->SetValue(0.5f);
    EXPECT_FLOAT_EQ(volume->Value(), 0.5f);
    // Both the listener given to the factory and the one added later are called, in the order they
    // were added. std::to_string writes a float with six decimals.
    EXPECT_EQ(heard, (std::vector<std::string>{"a0.500000", "b0.500000"}));
}

TEST_F(WidgetWrapperTest, AWrapperWithoutItsWidgetWarnsAndDoesNothing) {
    Node("Empty");
    Log::Capture log;
    // The node exists but has no Text, so a wrapper is still returned and its calls warn and do
    // nothing. A name with no node at all, as at the end of the test, gives null instead.
    UITextComp* label = _screen->AddTextComp("Empty");
    ASSERT_NE(label, nullptr);
    label->SetText("x");
    EXPECT_EQ(label->text(), "");
    // With nothing to animate, the tween handle comes back invalid, and callers can test for that.
    EXPECT_FALSE(label->TweenText("y", 1).IsValid());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "SetText: no"));
    EXPECT_EQ(_screen->AddTextComp("Nowhere"), nullptr);
}

}  // namespace
