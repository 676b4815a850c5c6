/*
 * Keeps the current language, the phrase tables and the list of on-screen elements to refresh when
 * the language changes. Awake loads the phrases, then Start restores the saved choice through
 * ChangeLanguage, which saves it and refreshes the registered elements. The state is static, so
 * elements may register before the manager wakes.
 */
#include "core/LanguageManager.h"

#include <algorithm>

#include "platform/assets/Resources.h"
#include "platform/base/PlayerPrefs.h"

namespace {

struct LanguageState {
    LanguagePhrases phrases;
    std::vector<ILanguageElement*> elements;
    // Empty until the first ChangeLanguage.
    std::optional<std::string> language;
    bool isDefault = false;
};

LanguageState& State() {
    static LanguageState state;
    return state;
}

}  // namespace

const std::optional<std::string>& LanguageManager::Language() { return State().language; }

bool LanguageManager::IsDefault() { return State().isDefault; }

void LanguageManager::ChangeLanguage(LanguageType type) {
    // Set before the refresh, so an element that reads Language() in OnChanged sees the new one.
    State().language = LanguageTypeName(type);
    State().isDefault = type == LanguageType::Chinese;
    platform::PlayerPrefs::SetInt(SaveLanguageKey, static_cast<int32_t>(type));
    // A refresh may register or unregister elements; walk a copy and skip the ones that left.
    const std::vector<ILanguageElement*> elements = State().elements;
    // With A, B and C registered, if A's refresh unregisters B, then B is skipped and C still
    // refreshed. An element registered during the walk is not in the copy and relies on its own
    // isUpdateNow.
    for (ILanguageElement* element : elements) {
        const auto& live = State().elements;
        if (std::find(live.begin(), live.end(), element) == live.end()) continue;
        OnUpdateElement(element);
    }
}

bool LanguageManager::AddLanguageValue(LanguageType type, const std::string& key,
                                       const std::string& value) {
    return AddLanguageValue(LanguageTypeName(type), key, value);
}

bool LanguageManager::AddLanguageValue(const std::string& language, const std::string& key,
                                       const std::string& value) {
    auto found = State().phrases.find(language);
    // Stored only for a language the table already holds; an existing key is overwritten.
    if (found != State().phrases.end()) found->second[key] = value;
    return false;
}

void LanguageManager::RegisterElement(ILanguageElement* element, bool isUpdateNow) {
    if (element == nullptr) return;
    auto& elements = State().elements;
    if (std::find(elements.begin(), elements.end(), element) == elements.end()) {
        elements.push_back(element);
    }
    // Outside the duplicate check, so registering again adds no second entry but can still
    // refresh.
    if (isUpdateNow) OnUpdateElement(element);
}

void LanguageManager::UnRegisterElement(ILanguageElement* element) {
    if (element == nullptr) return;
    // An absent element is no error, which LanguageElement needs: it unregisters on disable and
    // again on destroy.
    std::erase(State().elements, element);
}

const LanguagePhrases& LanguageManager::Phrases() { return State().phrases; }

const std::vector<ILanguageElement*>& LanguageManager::Elements() { return State().elements; }

void LanguageManager::ResetForTests() { State() = LanguageState{}; }

void LanguageManager::Awake() {
    State().phrases.clear();
    InitConfig(config);
}

void LanguageManager::Start() {
    languageType = static_cast<LanguageType>(platform::PlayerPrefs::GetInt(
        SaveLanguageKey, static_cast<int32_t>(LanguageType::Chinese)));
    ChangeLanguage(languageType);
}

void LanguageManager::OnUpdateElement(ILanguageElement* element) {
    // The element receives its key itself as the text; the phrase tables are not consulted.
    element->OnChanged(element->Key());
}

void LanguageManager::InitConfig(const std::string& asset) {
    if (asset.empty()) return;
    std::optional<std::string> text = platform::Resources::LoadText(asset);
    // A missing or empty text leaves the tables as Awake cleared them.
    if (!text || text->empty()) return;
    PhraseTable::Read(*text, State().phrases);
}
