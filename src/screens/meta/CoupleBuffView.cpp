/*
 * Binds four child components once, then refills them from a role on each Setting call. A
 * component that was not found is skipped, so the others still update.
 */
#include "screens/meta/CoupleBuffView.h"

#include <string>

#include "config/Bless.h"
#include "config/ConfigSystem.h"
#include "core/AtlasType.h"
#include "core/Global.h"
#include "screens/meta/RaceText.h"
#include "ui/UIImageComp.h"
#include "ui/UITextComp.h"

void CoupleBuffView::InitProperties() {
    _iconCouple = AddImageComp("IconCouple");
    _name = AddTextComp("TxtCoupleName");
    _race = AddTextComp("TxtCoupleRace");
    _bless = AddTextComp("TxtCoupleBless");
}

void CoupleBuffView::Setting(const Server::Role& role) {
    if (_name != nullptr)
        _name->SetText(role.CoupleName);
    if (_race != nullptr)
        _race->SetText(RaceText(role.CoupleRace));
    if (_iconCouple != nullptr) {
        const std::string prefix = role.IsMan ? "Male_" : "Female_";
        _iconCouple->SetAtlasSprite(AtlasType::Companion, prefix + std::to_string(role.CoupleId));
    }
    // A missing configuration system is treated like an unknown blessing id.
    const QuarnConfig::Bless* bless =
        Global::Cfg != nullptr ? Global::Cfg->GetCfgBless(role.CoupleBlessId) : nullptr;
    // The text is set even without a blessing, so the previous heir's description does not linger.
    if (_bless != nullptr)
        _bless->SetText(bless != nullptr ? bless->ui_info().des() : std::string());
}
