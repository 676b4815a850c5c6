// The wrapper of a node's text input field. Every change the field reports is written back as
// the field's text and then handed to onValueChanged; the end of an edit goes to onEndEdit.
// Both callbacks may be null. The text is the player's own: show it as plain text.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/InputField.h"
#include "ui/UIEngineComp.h"

class UIInputFieldComp : public UIEngineComp<platform::InputField> {
public:
    std::function<void(const std::string&)> onValueChanged;
    std::function<void(const std::string&)> onEndEdit;

    ~UIInputFieldComp() override;

    // The field's current text; empty without a field.
    std::string Text() const;
    void SetText(std::string value);
    bool enabled() const;
    void SetEnabled(bool value);
    // Gives the field the input focus (the on-screen keyboard opens).
    void ActivateInputField();
    void Clear();
    // The placeholder turns fully transparent, then the field takes the focus.
    void SetActivate();

protected:
    void InitProperties() override;

private:
    void OnValueChangedHandler(std::string value);
    void OnEndEditHandler(std::string value);
};
