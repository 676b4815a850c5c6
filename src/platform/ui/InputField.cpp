/*
 * Keeps the text, its display and its events in step. Typing and Backspace act only while the
 * field has the focus, and go through SetText, which limits, stores, shows and then notifies.
 * Return, deselecting and disabling all end an edit through DeactivateInputField.
 */
#include "platform/ui/InputField.h"

#include "platform/base/Utf16.h"
#include "platform/base/Utf8.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/EventSystem.h"

namespace platform {

std::string InputField::Limit(std::string text) const {
    if (_characterLimit <= 0) return text;
    return std::string(Utf16::Prefix(text, static_cast<size_t>(_characterLimit)));
}

void InputField::SetText(std::string text) {
    std::string limited = Limit(std::move(text));
    // Compared after the cut: with limit 3, typing d after abc leaves abc and raises nothing.
    if (limited == _text) return;
    _text = std::move(limited);
    Show();
    _onValueChanged.Invoke(_text);
}

void InputField::SetTextWithoutNotify(std::string text) {
    _text = Limit(std::move(text));
    Show();
}

void InputField::SetCharacterLimit(int units) {
    _characterLimit = units < 0 ? 0 : units;
    // Applies the new limit to the present text; listeners hear of it only if that shortens it.
    SetText(_text);
}

void InputField::SetTextComponent(Text* t) {
    _textComponent = t;
    Show();
}

void InputField::SetPlaceholder(Graphic* g) {
    _placeholder = g;
    Show();
}

void InputField::Show() {
    if (Text* t = _textComponent.Get()) t->SetText(_text);
    if (Graphic* p = _placeholder.Get()) p->SetEnabled(_text.empty());
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    _focused = true;
    EventSystem::SetSelected(&GetGameObject());
}

void InputField::DeactivateInputField() {
    if (!_focused) return;
    // Cleared before the event, so a listener that deactivates the field again does not raise a
    // second end of edit.
    _focused = false;
    _onEndEdit.Invoke(_text);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    DeactivateInputField();
}

void InputField::OnTextInput(std::string_view utf8) {
    if (!_focused) return;
    std::string typed;
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp = Utf8::Next(utf8, i);
        // Drops control characters one by one, so a line break between two letters vanishes and
        // the letters stay. What is left goes in with one SetText, hence at most one notification.
        if (cp >= 0x20 && cp != 0x7F) Utf8::Append(typed, cp);
    }
    if (!typed.empty()) SetText(_text + typed);
}

void InputField::OnKeyInput(KeyCode key) {
    if (!_focused) return;
    if (key == KeyCode::Backspace && !_text.empty()) {
        SetText(std::string(Utf16::DropLast(_text)));
    } else if (key == KeyCode::Return) {
        DeactivateInputField();
    }
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::VisitFields(FieldVisitor& v) {
    Selectable::VisitFields(v);
    v.Field("text", _text);
    v.Field("characterLimit", _characterLimit);
    v.Reference("textComponent", _textComponent);
    v.Reference("placeholder", _placeholder);
}

// The fields were changed past the setters, so the limit is applied again here, without raising
// onValueChanged.
void InputField::OnFieldsChanged() {
    Selectable::OnFieldsChanged();
    if (_characterLimit < 0) _characterLimit = 0;
    _text = Limit(std::move(_text));
    Show();
}

}  // namespace platform
