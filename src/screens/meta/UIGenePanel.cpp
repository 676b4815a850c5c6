/*
 * Runs the gene screen: two paged lists, one per tier, of which one is visible at a time, with
 * arrows, a tier switch and the gene point counter. _isDominantGene, _count and _index describe
 * the visible list, and every page change ends in OnDragPageViewEnd, which keeps the index and
 * arrows in step. The screen is also where purchases are carried out: the gene dialog raises
 * OnClickGene, and the handler here charges, changes the gene and refills the lists. Its listeners
 * are added and removed as a pair.
 */
#include "screens/meta/UIGenePanel.h"

#include <algorithm>
#include <vector>

#include "core/AudioHelper.h"
#include "core/EventDispatcher.h"
#include "core/Global.h"
#include "data/DataMgr.h"
#include "data/GeneInterface.h"
#include "data/IEasySaveSystem.h"
#include "data/PlayerInterface.h"
#include "data/PropertyId.h"
#include "platform/base/Delegate.h"
#include "platform/base/Log.h"
#include "screens/meta/GeneBuyState.h"
#include "screens/meta/GeneSystem.h"
#include "ui/TipsContentInfo.h"
#include "ui/UIButtonComp.h"
#include "ui/UISystem.h"
#include "ui/UITextComp.h"

namespace {

constexpr float kToastSeconds = 2.0f;
constexpr const char* kExplainContent =
    "1.<color=#ffcc00>人类</color>初始属性较为均衡，升级时各属性提升概率较为平均。\n\n"
    "2.<color=#53de00>精灵</color>初始属性更倾向技能输出，升级时有更大概率提升最大魔法、魔法恢复、"
    "暴击率、技能冷却减少。\n\n"
    "3.<color=#ea4029>兽人</color>初始属性更倾向近身肉搏，升级时有更大概率提升最大生命、生命恢复、"
    "攻击力、伤害减免。";

void Toast(const char* text) {
    if (Global::UI != nullptr)
        Global::UI->ShowTips(text, kToastSeconds);
}

using PulseCallback = Server::DataMgr::Callback<std::int32_t>;

}  // namespace

GeneSystem* UIGenePanel::Genes() {
    // Asked at every call, so a registered catalogue is preferred even after a private one has
    // been made.
    if (GeneSystem* registered = Global::GetSystem<GeneSystem>())
        return registered;
    // A game started without the catalogue (a tool, a test) reads the rows itself.
    if (!_ownGenes)
        _ownGenes = std::make_unique<GeneSystem>();
    return _ownGenes.get();
}

void UIGenePanel::InitProperties() {
    _tierName = AddTextComp("LeftTop/Text");
    _clickTips = AddTextComp("LeftTop/ClickTips");
    _number = AddTextComp("RightTop/Number");
    _dominantList = AddComp<DominantList>("DominantGene/List");
    _implicitList = AddComp<ImplicitList>("ImplicitGene/List");
    AddButtonComp("LeftTop/SwitchBtn", [this] { OnSwitchBtn(); });
    AddButtonComp("RightTop/AddPointsBtn", [this] { OnAddPointsBtn(); });
    _topBtn = AddButtonComp("TopBtn", [this] { OnTopBtn(); });
    _downBtn = AddButtonComp("DownBtn", [this] { OnDownBtn(); });
    AddButtonComp("ExplainBtn", [this] { OnExplainBtn(); });
    AddButtonComp("CloseBtn", [this] { Close(); });
}

void UIGenePanel::RegisterEvents() {
    Server::DataMgr::Bind<std::int32_t>(Server::PropertyId::PulseNum,
                                        PulseCallback::Bind<&UIGenePanel::RefreshPulseNum>(this),
                                        true);
    EventDispatcher::Register<EventsType::OnClickGene>(
        EventDispatcher::Listener<EventsType::OnClickGene>::Bind<&UIGenePanel::OnClickGene>(this));
    // The lists report a finished drag through this event with the new page index, so dragging and
    // the arrow buttons end in the same method.
    EventDispatcher::Register<EventsType::OnSellingClick>(
        EventDispatcher::Listener<EventsType::OnSellingClick>::Bind<
            &UIGenePanel::OnDragPageViewEnd>(this));
}

// Takes off the same method and object pairs that RegisterEvents bound. A listener added there
// needs its counterpart here, or it would still point at this panel after it is gone.
void UIGenePanel::UnregisterEvents() {
    Server::DataMgr::Unbind<std::int32_t>(Server::PropertyId::PulseNum,
                                          PulseCallback::Bind<&UIGenePanel::RefreshPulseNum>(this));
    EventDispatcher::Unregister<EventsType::OnClickGene>(
        EventDispatcher::Listener<EventsType::OnClickGene>::Bind<&UIGenePanel::OnClickGene>(this));
    EventDispatcher::Unregister<EventsType::OnSellingClick>(
        EventDispatcher::Listener<EventsType::OnSellingClick>::Bind<
            &UIGenePanel::OnDragPageViewEnd>(this));
}

void UIGenePanel::OnRefresh() {
    AudioHelper::PlayBackground("GeneBg");
    // The lists are filled before SetSwitchGeneBtn, which turns the visible one to its first page.
    // Each opening therefore begins on the first page of the dominant tier.
    RefreshGeneList();
    _isDominantGene = true;
    SetSwitchGeneBtn();
}

void UIGenePanel::RefreshPulseNum(std::int32_t num) {
    if (_number != nullptr)
        _number->SetText(num);
}

void UIGenePanel::RefreshGeneList() {
    GeneSystem* genes = Genes();
    const std::vector<std::shared_ptr<GeneData>> dominant =
        genes != nullptr ? genes->GetDominantGene() : std::vector<std::shared_ptr<GeneData>>{};
    const std::vector<std::shared_ptr<GeneData>> implicit =
        genes != nullptr ? genes->GetImplicitGene() : std::vector<std::shared_ptr<GeneData>>{};
    // Both lists are filled, including the hidden one, so switching tiers is just a matter of
    // showing the other list.
    if (_dominantList != nullptr)
        _dominantList->SetData(dominant, 0.0f, false);
    if (_implicitList != nullptr)
        _implicitList->SetData(implicit, 0.0f, false);
    platform::Log::Info("ImplicitList:" + std::to_string(implicit.size()));
}

void UIGenePanel::SetSwitchGeneBtn() {
    GeneSystem* genes = Genes();
    // _count must match the tier now shown, because the page clamp and the arrows are worked out
    // from it. It is set before JumpPage below uses it.
    _count = 0;
    if (genes != nullptr) {
        _count = static_cast<int>(_isDominantGene ? genes->GetDominantGene().size()
                                                  : genes->GetImplicitGene().size());
    }
    _index = 0;
    if (_dominantList != nullptr)
        _dominantList->SetActive(_isDominantGene);
    if (_implicitList != nullptr)
        _implicitList->SetActive(!_isDominantGene);
    if (_tierName != nullptr)
        _tierName->SetText(_isDominantGene ? "遗传" : "隐性遗传");
    if (_clickTips != nullptr) {
        // The hint follows the same test as OnSwitchBtn: from the implicit tier the way back is
        // open, and from the dominant one it depends on all dominant genes being at their top
        // level.
        const bool open = genes == nullptr || genes->IsAllDominantMaxLevel();
        _clickTips->SetText(!_isDominantGene ? "点击切换遗传"
                            : open           ? "点击切换隐性遗传"
                                             : "所有遗传达到3级后解锁");
    }
    JumpPage(0);
}

void UIGenePanel::JumpPage(int curIndex) {
    AudioHelper::PlaySoundEffectAudio("ClickBtn");
    // With 3 pages, a request for page 3 becomes 2 and one for -1 becomes 0. An empty list gives
    // min(0, -1) = -1, which ShowPage raises to 0.
    ShowPage(curIndex < 0 ? 0 : std::min(curIndex, _count - 1));
}

// Moves the visible list without the click sound, which is why the refill after a purchase calls
// this and not JumpPage.
void UIGenePanel::ShowPage(int page) {
    if (page < 0)
        page = 0;
    if (_isDominantGene) {
        if (_dominantList != nullptr)
            _dominantList->ChangePage(page);
    } else if (_implicitList != nullptr) {
        _implicitList->ChangePage(page);
    }
    // Called directly, so the index and arrows are right for a page set by code as well as for one
    // reached by dragging.
    OnDragPageViewEnd(page);
}

void UIGenePanel::OnDragPageViewEnd(std::int32_t dragNewIndex) {
    _index = dragNewIndex;
    // With 3 pages, page 0 turns the upper arrow off, page 2 the lower one, and page 1 leaves both
    // on. With one page or none, both are off.
    if (_topBtn != nullptr)
        _topBtn->SetInteractable(dragNewIndex > 0);
    if (_downBtn != nullptr)
        _downBtn->SetInteractable(dragNewIndex < _count - 1);
}

void UIGenePanel::OnTopBtn() {
    JumpPage(_index - 1);
}

void UIGenePanel::OnDownBtn() {
    JumpPage(_index + 1);
}

void UIGenePanel::OnSwitchBtn() {
    // Going back to the dominant tier has no condition; the level test below guards the other
    // direction.
    if (!_isDominantGene) {
        _isDominantGene = true;
        SetSwitchGeneBtn();
        AudioHelper::PlaySoundEffectAudio("ClickBtn");
        return;
    }
    GeneSystem* genes = Genes();
    if (genes != nullptr && genes->IsAllDominantMaxLevel()) {
        _isDominantGene = false;
        SetSwitchGeneBtn();
        AudioHelper::PlaySoundEffectAudio("ClickBtn");
        return;
    }
    Toast("所有遗传达到3级后可解锁");
    AudioHelper::PlaySoundEffectAudio("ClickError");
}

void UIGenePanel::OnAddPointsBtn() {
    AudioHelper::PlaySoundEffectAudio("ClickBtn");
}

void UIGenePanel::OnExplainBtn() {
    AudioHelper::PlaySoundEffectAudio("ClickBtn");
    if (Global::UI == nullptr)
        return;
    TipsContentInfo info;
    info.title = "遗传";
    info.type = TipsContentType::Gene;
    info.content = kExplainContent;
    info.closeContent = "关闭说明";
    Global::UI->OpenPanel<TipsContentInfo>(UIPanelType::TipsContent, info);
}

void UIGenePanel::Close() {
    UIBasePanel::Close();
    AudioHelper::PlaySoundEffectAudio("ClickBtn");
    // Puts back the main menu's music, which OnRefresh replaced with the gene screen's.
    AudioHelper::PlayBackground("MainBg");
}

void UIGenePanel::OnClickGene(std::int32_t type, const std::string& id, std::int32_t price) {
    const std::string geneId = id;  // the raiser's text may not outlive what follows
    // The number is the GeneBuyState the dialog cast when raising the event, so both sides have to
    // use the same enum.
    switch (static_cast<GeneBuyState>(type)) {
        case GeneBuyState::Unlock:
            // Points are taken here and not in the dialog, which has merely checked that there are
            // enough. The gene is added next, and the save comes after both, so it holds the
            // payment together with the gene.
            PlayerInterface::ReduceProperty(Server::PropertyId::PulseNum, price);
            GeneInterface::AddItem(geneId);
            Toast("解锁基因");
            if (Global::EasySave != nullptr)
                Global::EasySave->SaveAll(false);
            break;
        // Same order as unlocking: pay, raise the gene by one level, then save.
        case GeneBuyState::Upgrade:
            PlayerInterface::ReduceProperty(Server::PropertyId::PulseNum, price);
            Toast("升级成功");
            GeneInterface::GeneUpgrade(geneId, 1);
            if (Global::EasySave != nullptr)
                Global::EasySave->SaveAll(false);
            break;
        // Takes no points: the dialog raises this state once its advert count is through.
        case GeneBuyState::Advanced:
            GeneInterface::GeneAdvanced(geneId, 1);
            Toast("突破成功");
            break;
        case GeneBuyState::Max:
            break;
    }
    // Comes after the switch, so the lists are refilled once the purchase has been made.
    RefreshGeneList();
    // The refill starts both carousels over; the player stays on the page they bought from.
    ShowPage(_index);
}
