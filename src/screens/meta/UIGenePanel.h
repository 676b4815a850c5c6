// The gene screen (Gene, Normal layer, no black background): the family's gene points and two
// tiers of genes, each a vertical carousel of pages, the implicit tier opening only once every
// dominant gene is at level 3. Every opening plays "GeneBg", refills both carousels and shows
// the dominant tier's first page; closing plays "MainBg".
//
// - "RightTop/Number" follows the gene points (PulseNum) while the screen is enabled.
// - The page buttons: "TopBtn" is interactable above the first page, "DownBtn" below the last;
//   a drag's end (OnSellingClick) and JumpPage both set them.
// - A purchase (OnClickGene, raised by the gene dialog) takes the points, saves the gene and the
//   save file, toasts, and refills both carousels; the tier and the page shown stay, the shown
//   carousel stepping back to that page.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "screens/meta/GeneData.h"
#include "screens/meta/GeneSystem.h"
#include "screens/meta/UIDominantGeneView.h"
#include "screens/meta/UIImplicitGeneView.h"
#include "ui/UIBasePanel.h"
#include "ui/UILoopPageViewDrag.h"

class UIButtonComp;
class UITextComp;

class UIGenePanel : public UIBasePanel<> {
public:
    using DominantList = UILoopPageViewDrag<UIDominantGeneView, std::shared_ptr<GeneData>>;
    using ImplicitList = UILoopPageViewDrag<UIImplicitGeneView, std::shared_ptr<GeneData>>;

    void OnRefresh() override;
    void Close() override;

    void OnClickGene(std::int32_t type, const std::string& id, std::int32_t price);
    void OnDragPageViewEnd(std::int32_t dragNewIndex);
    void RefreshGeneList();
    void SetSwitchGeneBtn();
    void JumpPage(int curIndex);
    void RefreshPulseNum(std::int32_t num);

    void OnSwitchBtn();
    void OnAddPointsBtn();
    void OnTopBtn();
    void OnDownBtn();
    void OnExplainBtn();

    bool IsDominantGene() const { return _isDominantGene; }
    int Count() const { return _count; }
    int Index() const { return _index; }
    DominantList* Dominant() const { return _dominantList; }
    ImplicitList* Implicit() const { return _implicitList; }

protected:
    bool IsBlackBg() const override { return false; }
    void InitProperties() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

private:
    GeneSystem* Genes();
    // Shows the shown tier's carousel at page without a sound, and sets the page buttons.
    void ShowPage(int page);

    std::unique_ptr<GeneSystem> _ownGenes;
    bool _isDominantGene = true;
    int _count = 0;
    int _index = 0;

    UITextComp* _tierName = nullptr;
    UITextComp* _clickTips = nullptr;
    UITextComp* _number = nullptr;
    DominantList* _dominantList = nullptr;
    ImplicitList* _implicitList = nullptr;
    UIButtonComp* _topBtn = nullptr;
    UIButtonComp* _downBtn = nullptr;
};
