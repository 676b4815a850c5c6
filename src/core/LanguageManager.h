// The language manager: a scene behaviour that reads the phrase table when it wakes, chooses the
// stored language ("LanguageType", default Chinese) when it starts, and refreshes the registered
// language elements whenever the language changes.
//
// Nothing here changes what the player reads: GetLanguageText returns its key, the phrase table
// is read but never consulted, and a refreshed element is told its own key.
//
// All state except the two settings is static, so the language is one process-wide value:
// - the phrase maps, created empty when a manager wakes;
// - the registered elements, in registration order, without duplicates (elements may register
//   before any manager wakes);
// - Language (the current language's name, none until one is chosen) and IsDefault.
// Main thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/ILanguageElement.h"
#include "core/LanguageType.h"
#include "core/PhraseTable.h"
#include "platform/scene/Behaviour.h"

class LanguageManager : public platform::Behaviour {
public:
    static constexpr const char* SaveLanguageKey = "LanguageType";

    // Settings, from the scene: the text resource of the phrase table (empty: none) and the
    // language, overwritten by the stored one when the manager starts.
    std::string config;
    LanguageType languageType = LanguageType::Chinese;

    static const std::optional<std::string>& Language();
    static bool IsDefault();

    static std::string GetLanguageText(const std::string& key) { return key; }

    // Sets Language and IsDefault, stores the preference, then refreshes every registered
    // element in list order.
    static void ChangeLanguage(LanguageType type);
    void SwitchEnglishLanguage() { ChangeLanguage(LanguageType::English); }
    void SwitchChineseLanguage() { ChangeLanguage(LanguageType::Chinese); }

    // Stores value under key in the map of that language, when there is one. Always false.
    static bool AddLanguageValue(LanguageType type, const std::string& key,
                                 const std::string& value);
    static bool AddLanguageValue(const std::string& language, const std::string& key,
                                 const std::string& value);

    // Null does nothing. Appends the element unless it is registered already; with isUpdateNow
    // refreshes it either way.
    static void RegisterElement(ILanguageElement* element, bool isUpdateNow);
    static void UnRegisterElement(ILanguageElement* element);

    // For tests and the debug tools.
    static const LanguagePhrases& Phrases();
    static const std::vector<ILanguageElement*>& Elements();

    static void ResetForTests();

protected:
    void Awake() override;
    void Start() override;

private:
    static void OnUpdateElement(ILanguageElement* element);
    static void InitConfig(const std::string& asset);
};
