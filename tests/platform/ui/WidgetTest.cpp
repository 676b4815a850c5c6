/*
 * Drives the button, toggle, dropdown, slider and input field with injected presses, moves, text
 * and keys, and checks the value each holds, the listeners it calls and the graphics it changes.
 * Each test gets a new canvas and places its nodes there, the interactive ones at its centre where
 * the taps land. Listeners record what they are given in local variables, so a repeated or missing
 * call shows up as well as a wrong value. The steps of a test build on each other, each starting
 * from the state the last one left. The image test uses no pointer and checks sizes only.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "testing/UIFixture.h"

namespace {

using namespace platform;

class WidgetTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        _canvas = MakeCanvas();
    }
    // The Image gives the node a graphic for the pointer to hit and, for the button, one to tint.
    // With the default position the node is centred on the canvas.
    GameObject* Widget(const std::string& name, Vector2 at = {0, 0}, Vector2 size = {200, 100}) {
        GameObject* go = MakeNode(name, _canvas, at, size);
        go->AddComponent<Image>();
        return go;
    }
    GameObject* _canvas = nullptr;
};

// The middle of the 1080 x 1920 screen, where a node placed at {0, 0} has its centre.
constexpr Vector2 kCentre{540, 960};

TEST_F(WidgetTest, AButtonClicksWhileInteractableAndShowsItsState) {
    Button* button = Widget("B")->AddComponent<Button>();
    int clicks = 0;
    // Kept in a variable because RemoveListener is later given this same delegate to find what to
    // remove.
    platform::Delegate<> listener = [&clicks] { ++clicks; };
    button->OnClick().AddListener(listener);
    Tap(kCentre);
    EXPECT_EQ(clicks, 1);

    Image* image = button->GetGameObject().GetComponent<Image>();
    // Press and release are sent apart so that the pressed look can be checked in between; Tap
    // would already be past it.
    EventSystem::InjectPress(kCentre);
    EXPECT_EQ(button->CurrentState(), Selectable::State::Pressed);
    EXPECT_LT(image->DrawColor().r, 1.0f);
    EXPECT_EQ(image->GetColor(), Color::White());  // the colour itself is left alone
    EventSystem::InjectRelease(kCentre);
    EXPECT_EQ(clicks, 2);

    button->SetInteractable(false);
    Tap(kCentre);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(button->CurrentState(), Selectable::State::Disabled);
    button->SetInteractable(true);

    button->OnClick().RemoveListener(listener);
    Tap(kCentre);
    EXPECT_EQ(clicks, 2);
    // Adds 10 so that a listener left behind would be plain to see: clicks would read 12 instead
    // of 2.
    button->OnClick().AddListener([&clicks] { clicks += 10; });
    button->OnClick().RemoveAllListeners();
    Tap(kCentre);
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetTest, AToggleFlipsAndShowsItsMark) {
    GameObject* go = Widget("T");
    Toggle* toggle = go->AddComponent<Toggle>();
    Image* mark = MakeNode("Check", go, {0, 0}, {10, 10})->AddComponent<Image>();
    // The mark lies over the spot that is tapped, so it is taken out of the raycast and leaves the
    // press to the toggle.
    mark->SetRaycastTarget(false);
    toggle->SetGraphic(mark);
    // Handing over the mark brings it in line with the value at once: the toggle is off, so the
    // mark is disabled before any tap.
    EXPECT_FALSE(mark->Enabled());
    std::vector<bool> reported;
    toggle->OnValueChanged().AddListener([&](bool on) { reported.push_back(on); });
    Tap(kCentre);
    Tap(kCentre);
    EXPECT_EQ(reported, (std::vector<bool>{true, false}));
    // Only the listeners are skipped; the mark still follows the value.
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(mark->Enabled());
    EXPECT_EQ(reported.size(), 2u);
}

TEST_F(WidgetTest, ADropdownKeepsItsOptionsIndexAndCaption) {
    GameObject* go = Widget("D");
    Dropdown* dropdown = go->AddComponent<Dropdown>();
    Text* caption = MakeNode("Label", go, {0, 0}, {100, 50})->AddComponent<Text>();
    dropdown->SetCaptionText(caption);
    std::vector<int> changes;
    dropdown->OnValueChanged().AddListener([&](int i) { changes.push_back(i); });

    dropdown->SetValue(1);  // no options yet: nothing
    EXPECT_EQ(dropdown->Value(), 0);
    dropdown->AddOptions({"一", "二", "三"});
    EXPECT_EQ(caption->GetText(), "一");
    // Only the first call moves the index, from 0 to 2. The second repeats the value and 9 is
    // beyond the last index, so neither reports a change.
    dropdown->SetValue(2);
    dropdown->SetValue(2);
    dropdown->SetValue(9);
    EXPECT_EQ(changes, (std::vector<int>{2}));
    EXPECT_EQ(caption->GetText(), "三");

    // The list itself can be emptied without moving the index.
    dropdown->Options().clear();
    // Options hands out the list itself, so clearing it goes past the dropdown. Value then names
    // an entry that no longer exists, until ClearOptions resets both index and caption.
    EXPECT_EQ(dropdown->Value(), 2);
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->Value(), 0);
    EXPECT_EQ(caption->GetText(), "");

    dropdown->AddOptions({"a", "b"});
    Tap(kCentre);
    EXPECT_TRUE(dropdown->IsExpanded());
    dropdown->SelectOption(1);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(changes.back(), 1);
}

TEST_F(WidgetTest, ASliderFollowsThePointerAlongItsRectangle) {
    GameObject* go = Widget("S", {0, 0}, {400, 40});
    Slider* slider = go->AddComponent<Slider>();
    RectTransform* fill = MakeStretched("Fill", go)->GetRectTransform();
    slider->SetFillRect(fill);
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    std::vector<float> values;
    slider->OnValueChanged().AddListener([&](float v) { values.push_back(v); });

    // The slider is 400 wide around x = 540, so it spans 340..740. The press at 640 is 300 along,
    // and 300 / 400 = 0.75 of the range 0..10 is 7.5.
    EventSystem::InjectPress({540 + 100, 960});  // three quarters along
    EXPECT_NEAR(slider->Value(), 7.5f, 1e-4f);
    EXPECT_NEAR(fill->AnchorMax().x, 0.75f, 1e-5f);
    // x = 240 is left of the slider, yet the drag that began on it still counts and the value
    // stops at the minimum. The release at the same place reports nothing more.
    EventSystem::InjectMove({540 - 300, 960});  // dragged past the start
    EventSystem::InjectRelease({540 - 300, 960});
    EXPECT_EQ(slider->Value(), 0.0f);
    slider->SetWholeNumbers(true);
    // With whole numbers on, 3.6 is rounded to 4, and listeners are told the rounded value.
    slider->SetValue(3.6f);
    EXPECT_EQ(slider->Value(), 4.0f);
    EXPECT_EQ(values, (std::vector<float>{7.5f, 0.0f, 4.0f}));
}

TEST_F(WidgetTest, AnInputFieldTakesTypedTextWhileFocused) {
    GameObject* go = Widget("Name", {0, 0}, {400, 80});
    InputField* field = go->AddComponent<InputField>();
    Text* text = MakeStretched("Text", go)->AddComponent<Text>();
    text->SetRaycastTarget(false);
    Text* hint = MakeStretched("Placeholder", go)->AddComponent<Text>();
    hint->SetRaycastTarget(false);
    field->SetTextComponent(text);
    field->SetPlaceholder(hint);
    field->SetCharacterLimit(4);
    std::vector<std::string> changed;
    std::vector<std::string> ended;
    field->OnValueChanged().AddListener([&](std::string s) { changed.push_back(s); });
    field->OnEndEdit().AddListener([&](std::string s) { ended.push_back(s); });

    EventSystem::InjectText("ignored");
    EXPECT_EQ(field->GetText(), "");
    Tap(kCentre);
    EXPECT_TRUE(field->IsFocused());
    // The line break is dropped and does not end the edit: the text is one character and the next
    // input is still taken.
    EventSystem::InjectText("李\n");
    EXPECT_EQ(text->GetText(), "李");
    EXPECT_FALSE(hint->Enabled());
    // The limit counts UTF-16 units: the emoji takes two and does not fit after three.
    EventSystem::InjectText("ab\xF0\x9F\x98\x80");
    EXPECT_EQ(field->GetText(), "李ab");
    EventSystem::InjectKey(KeyCode::Backspace);
    EXPECT_EQ(field->GetText(), "李a");
    EventSystem::InjectKey(KeyCode::Return);
    EXPECT_FALSE(field->IsFocused());
    // One report for each input that changed the text, not one for each character: "a" and "b"
    // arrive together.
    EXPECT_EQ(changed, (std::vector<std::string>{"李", "李ab", "李a"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"李a"}));

    // A press elsewhere also ends the edit.
    Tap(kCentre);
    EXPECT_TRUE(field->IsFocused());
    Tap({10, 10});
    EXPECT_FALSE(field->IsFocused());
    // The second edit typed nothing, but its end is reported all the same.
    EXPECT_EQ(ended.size(), 2u);
}

TEST_F(WidgetTest, ImagesTakeTheNativeSizeOfWhatTheyShow) {
    auto texture = Texture::Create("t", 256, 128);
    // The pivot is given in pixels of the sprite: 16 of 64 and 8 of 32 both normalize to 0.25.
    auto sprite = Sprite::Create(texture, Rect(0, 0, 64, 32), {16, 8}, {4, 4, 4, 4}, "s");
    GameObject* go = MakeStretched("I", _canvas);
    Image* image = go->AddComponent<Image>();
    image->SetNativeSize();  // nothing to measure yet
    EXPECT_EQ(go->GetRectTransform()->AnchorMax(), Vector2(1, 1));
    image->SetSprite(sprite);
    EXPECT_TRUE(image->HasBorder());
    EXPECT_EQ(image->PreferredWidth(), 64.0f);
    image->SetNativeSize();
    // The node was stretched over its parent, so taking the native size has to replace that layout
    // with a fixed 64 x 32.
    EXPECT_EQ(go->GetRectTransform()->GetRect().Size(), Vector2(64, 32));
    EXPECT_EQ(sprite->NormalizedPivot(), Vector2(0.25f, 0.25f));
    image->SetFillAmount(1.5f);
    EXPECT_EQ(image->FillAmount(), 1.0f);

    RawImage* raw = MakeNode("R", _canvas, {0, 0}, {10, 10})->AddComponent<RawImage>();
    raw->SetTexture(texture);
    raw->SetUvRect({0, 0, 0.5f, 0.5f});
    raw->SetNativeSize();
    // The size counts only the part of the texture that is shown: half of 256 by half of 128.
    EXPECT_EQ(raw->GetRectTransform().GetRect().Size(), Vector2(128, 64));
}

}  // namespace
