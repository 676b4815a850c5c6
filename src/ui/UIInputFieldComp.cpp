/*
 * Links a text field's two events to two callbacks and forwards text, focus and enabled state to
 * the field. InitProperties attaches both handlers and the destructor detaches both. A change is
 * first stored in the field and then reported, while the end of an edit is only reported.
 */
#include "ui/UIInputFieldComp.h"

#include <utility>

#include "platform/base/Delegate.h"

using platform::InputField;

namespace {

using Handler = platform::Delegate<std::string>;

}  // namespace

UIInputFieldComp::~UIInputFieldComp() {
    if (InputField* field = _engineComp.Get()) {
        // A delegate built afresh from the same method and object equals the one added at binding,
        // so no copy of it has to be kept.
        field->OnValueChanged().RemoveListener(
            Handler::Bind<&UIInputFieldComp::OnValueChangedHandler>(this));
        field->OnEndEdit().RemoveListener(Handler::Bind<&UIInputFieldComp::OnEndEditHandler>(this));
    }
}

void UIInputFieldComp::InitProperties() {
    UIEngineComp<InputField>::InitProperties();
    InputField* field = _engineComp.Get();
    if (field == nullptr) return;
    const auto changed = Handler::Bind<&UIInputFieldComp::OnValueChangedHandler>(this);
    const auto ended = Handler::Bind<&UIInputFieldComp::OnEndEditHandler>(this);
    // Each handler is removed before it is added, because binding may run again on a field that is
    // still held; without this, one edit would be reported twice.
    field->OnValueChanged().RemoveListener(changed);
    field->OnValueChanged().AddListener(changed);
    field->OnEndEdit().RemoveListener(ended);
    field->OnEndEdit().AddListener(ended);
}

std::string UIInputFieldComp::Text() const {
    const InputField* field = _engineComp.Get();
    return field == nullptr ? std::string() : field->GetText();
}

void UIInputFieldComp::SetText(std::string value) {
    if (InputField* field = Require("Text")) field->SetText(std::move(value));
}

bool UIInputFieldComp::enabled() const {
    const InputField* field = _engineComp.Get();
    return field != nullptr && field->Enabled();
}

void UIInputFieldComp::SetEnabled(bool value) {
    if (InputField* field = Require("enabled")) field->SetEnabled(value);
}

void UIInputFieldComp::ActivateInputField() {
    if (InputField* field = Require("ActivateInputField")) field->ActivateInputField();
}

void UIInputFieldComp::Clear() { SetText(std::string()); }

void UIInputFieldComp::SetActivate() {
    InputField* field = Require("SetActivate");
    if (field == nullptr) return;
    if (platform::Graphic* placeholder = field->Placeholder()) {
        // Nothing in this class restores the colour, so the placeholder stays invisible after the
        // text is cleared.
        placeholder->SetColor(platform::Color(0.0f, 0.0f, 0.0f, 0.0f));
    }
    field->ActivateInputField();
}

void UIInputFieldComp::OnValueChangedHandler(std::string value) {
    // Written without notifying, since a notifying write would raise this same event from inside
    // its handler. It comes before the callback so that code reading Text() there sees the stored
    // value.
    if (InputField* field = _engineComp.Get()) field->SetTextWithoutNotify(value);
    if (auto callback = onValueChanged) callback(value);
}

void UIInputFieldComp::OnEndEditHandler(std::string value) {
    if (auto callback = onEndEdit) callback(value);
}
