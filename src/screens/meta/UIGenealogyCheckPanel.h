// One past generation in detail (GenealogyCheck, Normal layer, black background by its layer),
// given its genealogy record: the blessings the hero carried in the grid "Box/SkillGrid", the
// spouse's blessing in "Box/UIGenealogySkillItem" titled "配偶祝福", and the selected blessing's
// name and description. Its box scales in at every opening and out before "Box/CancelBtn"
// closes it.
//
// The grid shows every entry of the hero's blessing list but the first that equals the spouse's
// blessing (the spouse item shows that one), in list order; with no such entry it shows them
// all. It grows by copies of its first node and hides what it does not need. Nothing is
// selected at an opening.
//
// Selecting a blessing lights every grid item of that id and, when the id names a blessing row,
// the spouse item too when it is the spouse's; an id without a row lights no spouse item and
// empties both texts.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/Genealogy.h"
#include "ui/UIBasePanel.h"

class UIGenealogySkillItem;
class UITextComp;

class UIGenealogyCheckPanel : public UIBasePanel<std::shared_ptr<Server::Genealogy>> {
public:
    static constexpr const char* kCoupleTitle = "配偶祝福";

    void OnRefresh() override;
    void SelectedSkill(const std::string& selectedId);
    void SetStory(const std::string& id);

    // The grid's items that are shown, in order, and the spouse item.
    std::vector<UIGenealogySkillItem*> ShownItems() const;
    UIGenealogySkillItem* CoupleItem() const { return _coupleItem; }
    const std::string& SelectedId() const { return _selectedId; }

protected:
    void InitProperties() override;

private:
    UIGenealogySkillItem* ItemAt(size_t index);

    std::string _selectedId;
    platform::GameObject* _grid = nullptr;
    std::vector<UIGenealogySkillItem*> _items;
    size_t _shown = 0;
    UIGenealogySkillItem* _coupleItem = nullptr;
    UITextComp* _describe = nullptr;
    UITextComp* _story = nullptr;
};
