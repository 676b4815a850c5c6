/*
 * Draws one gene from the request in arg and from its saved copy, then turns the confirm tap into
 * an event. OnRefresh reads both afresh, so calling it again is enough to show a changed gene. The
 * panel takes no points itself: it broadcasts OnClickGene, and the gene screen's listener charges
 * and upgrades. Breakthroughs are the exception, as their advert count is advanced here before the
 * event is raised.
 */
#include "screens/meta/UICheckGenePanel.h"

#include <optional>

#include "config/ConfigSystem.h"
#include "config/Gene.h"
#include "core/AudioHelper.h"
#include "core/EventDispatcher.h"
#include "core/Global.h"
#include "data/GeneInterface.h"
#include "data/PlayerInterface.h"
#include "data/PropertyId.h"
#include "platform/tween/Tweens.h"
#include "screens/meta/GeneRules.h"
#include "screens/meta/GeneSystem.h"
#include "ui/UIButtonComp.h"
#include "ui/UIImageComp.h"
#include "ui/UIRawImageComp.h"
#include "ui/UITextComp.h"

namespace {

// Adverts a breakthrough takes before it is granted.
constexpr int kAdsPerBreakthrough = 2;

const QuarnConfig::Gene* Row(const std::string& id) {
    return Global::Cfg != nullptr ? Global::Cfg->GetCfgGene(id) : nullptr;
}

// Fills the first "{0}" and leaves a text without one as it is. "下一级：{0}" with "X" becomes
// "下一级：X".
std::string Replace(std::string text, const std::string& value) {
    const size_t at = text.find("{0}");
    if (at != std::string::npos)
        text.replace(at, 3, value);
    return text;
}

}  // namespace

void UICheckGenePanel::InitProperties() {
    BgItem = FindRectTransform("Box");
    // The box is put at scale 0 at once, so that the first opening has something to grow from.
    TweenScale(BgItem.Get(), 0, 0, nullptr);
    _price = AddTextComp("Box/Price");
    _icon = AddRawImageComp("Box/BoxQuality/Icon");
    _name = AddTextComp("Box/BoxQuality/Name");
    _describe = AddTextComp("Box/Describe/Text");
    _story = AddTextComp("Box/Describe/Story");
    _level = AddImageComp("Box/BoxQuality/Level");
    _levelText = AddTextComp("Box/BoxQuality/Level/Text");
    _markers = FindGameObjectChildCount("Box/BoxQuality/Item");
    _sureBtn = AddButtonComp("Box/SureBtn", [this] { OnSureBtn(); });
    _sureText = AddTextComp("Box/SureBtn/Text");
    AddButtonComp("Box/CloseBtn", [this] { OnCloseBtn(); });
}

void UICheckGenePanel::OnRefresh() {
    // StoryText and LockText read arg without testing it, so this check has to come before they
    // are called.
    if (!arg)
        return;
    // A box still shrinking from the last close must not hide this gene.
    if (platform::RectTransform* box = BgItem.Get())
        platform::Tweens::KillTweensOf(*box);
    TweenScale(BgItem.Get(), 1, kBoxTweenSeconds, nullptr);

    const CheckGeneData& d = *arg;
    const std::optional<Server::Gene> gene = GeneRules::Saved(d.Id);
    _isUnlock = gene.has_value();
    // A gene not yet bought counts as level 1 with no breakthroughs; its level badge is hidden
    // below, so the 1 isn't seen.
    const int level = _isUnlock ? gene->Level : 1;
    const int breakthroughs = _isUnlock ? gene->AdvancedLevel : 0;
    const bool advanced = d.Type == GeneBuyState::Advanced;

    if (_level != nullptr) {
        _level->SetColor(advanced);
        _level->SetActive(_isUnlock);
    }
    if (_levelText != nullptr) {
        _levelText->SetActive(_isUnlock);
        _levelText->SetText(level);
    }
    if (_sureBtn != nullptr) {
        // A breakthrough is paid for with adverts, so the Advanced state skips the tests of points
        // and of bound genes. This flag is where those two conditions are applied; OnSureBtn
        // doesn't test them again.
        _sureBtn->SetInteractable(
            advanced || (PlayerInterface::IsEnough(Server::PropertyId::PulseNum, d.Price) &&
                         IsUnlockableGene()));
        _sureBtn->SetActive(d.Type != GeneBuyState::Max && !d.IsCheckGene);
    }
    if (_price != nullptr) {
        // A price is shown just for the two steps that cost gene points, and not in a plain view.
        _price->SetActive(!d.IsCheckGene &&
                          (d.Type == GeneBuyState::Unlock || d.Type == GeneBuyState::Upgrade));
        _price->SetText(d.Price);
    }
    const QuarnConfig::Gene* row = Row(d.Id);
    const std::string des = row != nullptr ? row->ui_info().des() : std::string();
    if (row != nullptr) {
        if (_icon != nullptr)
            _icon->SetTexture(row->ui_info().icon_path());
        if (_name != nullptr)
            _name->SetText(row->ui_info().name());
    }
    if (_describe != nullptr)
        _describe->SetText(des);
    if (_story != nullptr)
        _story->SetText(StoryText(des, _isUnlock ? gene->Ad : 0));
    // With 2 breakthroughs the markers 0 and 1 are on and the later ones off. Setting every marker
    // each time also clears those lit for the previous gene.
    for (size_t i = 0; i < _markers.size(); ++i)
        _markers[i]->SetActive(static_cast<int>(i) < breakthroughs);
    // The Advanced state is tested first because such a gene is saved as well and would otherwise
    // read "升级".
    if (_sureText != nullptr)
        _sureText->SetText(advanced ? "突破+1" : _isUnlock ? "升级" : "解锁");
}

std::string UICheckGenePanel::StoryText(const std::string& des, int ad) const {
    switch (arg->Type) {
        case GeneBuyState::Unlock:
            return LockText();
        case GeneBuyState::Upgrade:
            return Replace("下一级：{0}", des);
        case GeneBuyState::Advanced:
            return Replace("已满级，可看广告突破({0}/3)增加更多属性", std::to_string(ad));
        case GeneBuyState::Max:
            break;
    }
    return "等级与突破已满";
}

std::string UICheckGenePanel::LockText() const {
    const QuarnConfig::Gene* row = Row(arg->Id);
    // The points message is for a gene that nothing else holds back. While bound genes still lock
    // it, the text names them, even if points are short too.
    if (IsUnlockableGene() || row == nullptr || row->bindId().empty()) {
        return PlayerInterface::IsEnough(Server::PropertyId::PulseNum, arg->Price) ? ""
                                                                                   : "遗传点不足";
    }
    return "解锁：" + GetBindIdNames(arg->Id, "【{0}】", " 或 ") + "达到3级";
}

// Bound genes are alternatives: one of them at its top level is enough. A gene without a row or
// without bindings has nothing to wait for and counts as unlockable.
bool UICheckGenePanel::IsUnlockableGene() const {
    const QuarnConfig::Gene* row = arg ? Row(arg->Id) : nullptr;
    if (row == nullptr || row->bindId().empty())
        return true;
    for (const std::string& bound : row->bindId()) {
        if (GeneSystem::IsMaxLevel(bound))
            return true;
    }
    return false;
}

std::string UICheckGenePanel::GetBindIdNames(const std::string& geneId,
                                             const std::string& nameFormat,
                                             const std::string& midStr) {
    const QuarnConfig::Gene* row = Row(geneId);
    if (row == nullptr)
        return {};
    std::string names;
    bool first = true;
    for (const std::string& bound : row->bindId()) {
        const QuarnConfig::Gene* boundRow = Row(bound);
        if (boundRow == nullptr)
            continue;
        if (!first)
            names += midStr;
        names += Replace(nameFormat, boundRow->ui_info().name());
        // Cleared after a name has been written, not at the first pass, so a skipped gene at the
        // front leaves no leading separator. Two names A and B in the lock text give "【A】 或 【B】".
        first = false;
    }
    return names;
}

void UICheckGenePanel::OnSureBtn() {
    AudioHelper::PlaySoundEffectAudio("ClickBtn");
    if (!arg)
        return;
    // A copy, so the id, price and state stay the same while the calls below run, whatever happens
    // to arg.
    const CheckGeneData d = *arg;
    if (d.Type == GeneBuyState::Advanced) {
        GeneInterface::GeneAdvancedAd(d.Id, 1);
        const std::optional<Server::Gene> gene = GeneRules::Saved(d.Id);
        // The gene is read again after the advert step. A count of 1 or 2 redraws the panel with
        // the new progress and keeps it open; a count of 3 falls through to the event and the
        // closing.
        if (gene && gene->Ad <= kAdsPerBreakthrough) {
            OnRefresh();
            return;
        }
    }
    // The state travels as a plain number, and UIGenePanel::OnClickGene casts it back to
    // GeneBuyState. It is raised before closing, so the purchase is handed over while the box is
    // still up.
    EventDispatcher::Broadcast<EventsType::OnClickGene>(static_cast<std::int32_t>(d.Type), d.Id,
                                                        d.Price);
    OnClickClose();
}

void UICheckGenePanel::OnCloseBtn() {
    AudioHelper::PlaySoundEffectAudio("ClickBtn");
    OnClickClose();
}
