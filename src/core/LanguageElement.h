// The base of the scene behaviours that put a phrase on a component of their node (a text
// widget, an image): a language element over the node's component of type T.
//
// - Awake records the node's T in Comp (null when the node has none).
// - While enabled the element is registered with LanguageManager, so every language change
//   refreshes it (OnChanged(Key())).
// - Enabling it again refreshes it at once only when the language changed since its last
//   refresh (the first enabling always does); otherwise a text a screen set in the meantime
//   stays. Disabling or destroying it unregisters it.
// Subclasses override Key and OnChanged; the base's Key is empty and its OnChanged does nothing.
#pragma once

#include <optional>
#include <string>

#include "core/ILanguageElement.h"
#include "core/LanguageManager.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"

template <typename T>
class LanguageElement : public platform::Behaviour, public ILanguageElement {
public:
    std::string Key() const override { return {}; }
    void OnChanged(const std::string& value) override { (void)value; }

protected:
    T* Comp() const { return _comp; }

    void Awake() override { _comp = GetGameObject().template GetComponent<T>(); }

    void OnEnable() override {
        const bool stale = !_refreshed || _refreshedLanguage != LanguageManager::Language();
        LanguageManager::RegisterElement(this, stale);
        MarkRefreshed();
    }

    void OnDisable() override {
        // Registered all the while it was enabled, so every change since has refreshed it.
        LanguageManager::UnRegisterElement(this);
        MarkRefreshed();
    }

    void OnDestroy() override { LanguageManager::UnRegisterElement(this); }

private:
    void MarkRefreshed() {
        _refreshed = true;
        _refreshedLanguage = LanguageManager::Language();
    }

    T* _comp = nullptr;
    bool _refreshed = false;
    std::optional<std::string> _refreshedLanguage;
};
