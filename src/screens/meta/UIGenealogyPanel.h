// The genealogy of past generations (Genealogy, Normal layer, no black background): one row per
// family-line record, oldest first, in the recycling list "ScrollView", and "【family】共n代"
// above (left as it is without records). "AdditionBtn" opens the summary of the spouses'
// bonuses (GeneAddition), or toasts "没有传代" when there is none.
#pragma once

#include <memory>
#include <vector>

#include "data/Genealogy.h"
#include "screens/meta/UIGenealogyItem.h"
#include "ui/UIBasePanel.h"
#include "ui/UILoopScrollComp.h"

class UITextComp;

class UIGenealogyPanel : public UIBasePanel<> {
public:
    using RowList = UILoopScrollComp<UIGenealogyItem, std::shared_ptr<Server::Genealogy>>;

    void OnRefresh() override;
    void OnAdditionBtn();
    void OnExplainBtn();
    void Close() override;

    RowList* Rows() const { return _rows; }

protected:
    bool IsBlackBg() const override { return false; }
    void InitProperties() override;

private:
    UITextComp* _inheritedNum = nullptr;
    RowList* _rows = nullptr;
};
