// One gene in detail, to buy or to look at (CheckGene, Normal layer, black background by its
// layer), given the gene, its price and its buy state. Its box scales in at every opening and
// out before it closes.
//
// - The confirm ("Box/SureBtn") is interactable in the Advanced state, otherwise only with
//   enough gene points for the price and an unlockable gene; it is hidden in the Max state and
//   for a plain view (IsCheckGene).
// - Unlockable: a gene without bound genes, or one of whose bound genes is at level 3.
// - The story: the lock text (empty, "遗传点不足", or "解锁：【a】 或 【b】达到3级" naming the
//   bound genes that have rows) before unlocking, the next level's description while upgrading,
//   the breakthrough progress, or "等级与突破已满".
// - Confirming raises OnClickGene with the state, id and price and closes with the box; in the
//   Advanced state it first counts one advert step and stays open while the count is 2 or less.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "screens/meta/CheckGeneData.h"
#include "ui/UIBasePanel.h"

class UIButtonComp;
class UIImageComp;
class UIRawImageComp;
class UITextComp;

class UICheckGenePanel : public UIBasePanel<std::shared_ptr<CheckGeneData>> {
public:
    void OnRefresh() override;

    bool IsUnlockableGene() const;
    // The names of the bound genes that have rows, each written with nameFormat ("{0}" stands
    // for the name) and joined by midStr.
    static std::string GetBindIdNames(const std::string& geneId, const std::string& nameFormat,
                                      const std::string& midStr);
    void OnSureBtn();
    void OnCloseBtn();

    bool IsUnlock() const { return _isUnlock; }

protected:
    void InitProperties() override;

private:
    std::string LockText() const;
    std::string StoryText(const std::string& des, int ad) const;

    bool _isUnlock = false;

    UITextComp* _price = nullptr;
    UIRawImageComp* _icon = nullptr;
    UITextComp* _name = nullptr;
    UITextComp* _describe = nullptr;
    UITextComp* _story = nullptr;
    UIImageComp* _level = nullptr;
    UITextComp* _levelText = nullptr;
    std::vector<platform::GameObject*> _markers;
    UIButtonComp* _sureBtn = nullptr;
    UITextComp* _sureText = nullptr;
};
