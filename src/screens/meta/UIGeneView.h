// One page of genes in a gene-screen carousel: the item grid "Grid" binds a UIGeneItem to each
// of its child nodes, and a page shows as many items as it holds ids, item i set with the i-th
// id and the view's tier. The two tiers' views (UIDominantGeneView, UIImplicitGeneView) differ
// only in that tier.
#pragma once

#include <memory>

#include "screens/meta/GeneData.h"
#include "screens/meta/UIGeneItem.h"
#include "ui/UIItemBase.h"
#include "ui/UIItemGrid.h"

class UIGeneView : public UIItemBase<std::shared_ptr<GeneData>> {
public:
    void UpdateData() override;

    UIItemGrid<UIGeneItem>* Grid() const { return _grid; }

protected:
    virtual bool IsDominant() const = 0;
    void InitProperties() override;

private:
    UIItemGrid<UIGeneItem>* _grid = nullptr;
};
