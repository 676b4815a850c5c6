// What the language manager refreshes: an element with a phrase key that is told the text for
// it. The manager holds elements without owning them; an element unregisters itself before it
// goes away.
#pragma once

#include <string>

class ILanguageElement {
public:
    virtual ~ILanguageElement() = default;

    virtual std::string Key() const = 0;
    virtual void OnChanged(const std::string& value) = 0;
};
