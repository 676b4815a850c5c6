// The language element of a text widget: on waking it keeps the widget's authored text as its
// key, and every refresh puts that key's text back on the widget.
#pragma once

#include <string>

#include "core/LanguageElement.h"
#include "platform/ui/Text.h"

class TextLanguageElement : public LanguageElement<platform::Text> {
public:
    std::string key;

    std::string Key() const override { return key; }
    void OnChanged(const std::string& value) override {
        if (Comp() != nullptr) Comp()->SetText(value);
    }

protected:
    void Awake() override {
        LanguageElement<platform::Text>::Awake();
        if (Comp() != nullptr) key = Comp()->GetText();
    }
};
