// A UI text input field: a selectable holding the text the player types, shown in its text
// component, with a placeholder graphic shown while the text is empty.
//
// A click gives it the input focus (IsFocused; the front end then opens text input or the
// on-screen keyboard) and selects it; typed text (EventSystem::InjectText) is appended while it
// has the focus, Backspace removes the last character and Return ends the edit, as does any
// press elsewhere. Every change of the text raises onValueChanged with the new text; the end of
// an edit raises onEndEdit. characterLimit (0: none) counts UTF-16 code units and never splits a
// character; line breaks and other control characters are not typed into the single line.
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEvent.h"

namespace platform {

class InputField : public Selectable, public IPointerClickHandler, public ITextInputHandler {
public:
    const std::string& GetText() const { return _text; }
    // Cut to the character limit; notifies when the text changes.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int units);
    Text* TextComponent() const { return _textComponent.Get(); }
    void SetTextComponent(Text* t);
    Graphic* Placeholder() const { return _placeholder.Get(); }
    void SetPlaceholder(Graphic* g);
    bool IsFocused() const { return _focused; }
    void ActivateInputField();
    void DeactivateInputField();
    UIEvent<std::string>& OnValueChanged() { return _onValueChanged; }
    UIEvent<std::string>& OnEndEdit() { return _onEndEdit; }

    void OnPointerClick(PointerEventData& data) override;
    void OnDeselect() override;
    void OnTextInput(std::string_view utf8) override;
    void OnKeyInput(KeyCode key) override;

    void VisitFields(FieldVisitor& visitor) override;
    void OnFieldsChanged() override;

protected:
    void OnDisable() override;

private:
    std::string Limit(std::string text) const;
    void Show();

    std::string _text;
    int32_t _characterLimit = 0;
    WeakRef<Text> _textComponent;
    WeakRef<Graphic> _placeholder;
    bool _focused = false;
    UIEvent<std::string> _onValueChanged;
    UIEvent<std::string> _onEndEdit;
};

}  // namespace platform
