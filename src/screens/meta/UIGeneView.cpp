/*
 * Fills one page of the grid from its record's gene ids; a null record counts as an empty list, so
 * the grid is refreshed with zero items.
 */
#include "screens/meta/UIGeneView.h"

#include <string>
#include <vector>

void UIGeneView::InitProperties() {
    _grid = AddComp<UIItemGrid<UIGeneItem>>("Grid", PoolArgs{true});
}

void UIGeneView::UpdateData() {
    if (_grid == nullptr)
        return;
    const std::vector<std::string> ids = data ? data->geneList : std::vector<std::string>{};
    const bool dominant = IsDominant();
    _grid->OnRefresh(static_cast<int>(ids.size()), [&ids, dominant](UIGeneItem* item, int i) {
        item->Setting(ids[static_cast<size_t>(i)], dominant);
    });
}
