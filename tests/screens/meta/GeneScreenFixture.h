// Fixture of the gene screens: a fresh player past the title gate and the prologue, with the
// shipped gene rows, and helpers to save genes, set the points and read the screen and the gene
// dialog.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "MetaScreenFixture.h"
#include "data/DataMgr.h"
#include "data/Gene.h"
#include "data/GeneInterface.h"
#include "data/PropertyId.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/meta/GeneRules.h"
#include "screens/meta/UICheckGenePanel.h"
#include "screens/meta/UIGeneItem.h"
#include "screens/meta/UIGenePanel.h"
#include "ui/BlueLightTipsPanel.h"

class GeneScreenTest : public MetaScreenTest {
protected:
    void SetUp() override {
        MetaScreenTest::SetUp();
        _ui->OpenPanel(UIPanelType::MainBg);
        Frames(40);
        ASSERT_TRUE(Showing(UIPanelType::Dialogue));
        _ui->ClosePanel(UIPanelType::Dialogue, false);
    }

    static void SetPoints(int points) {
        Server::DataMgr::SetValue<int32_t>(Server::PropertyId::PulseNum, points);
    }
    static int Points() { return Server::DataMgr::Get<int32_t>(Server::PropertyId::PulseNum); }
    static void SaveGene(const std::string& id, int level) {
        GeneInterface::AddItem(id);
        if (level > 1)
            GeneInterface::GeneUpgrade(id, level - 1);
    }
    static std::optional<Server::Gene> Saved(const std::string& id) { return GeneRules::Saved(id); }

    UIGenePanel* OpenGenes() {
        _ui->OpenPanel(UIPanelType::Gene);
        Frames(1);
        return Panel<UIGenePanel>(UIPanelType::Gene);
    }
    UIGenePanel* Genes() const { return Panel<UIGenePanel>(UIPanelType::Gene); }
    UICheckGenePanel* Dialog() const { return Panel<UICheckGenePanel>(UIPanelType::CheckGene); }

    // The item of that gene on the page the shown tier's carousel shows; null when not there.
    UIGeneItem* Item(const std::string& id) const {
        UIGenePanel* genes = Genes();
        UIGeneView* page = genes->IsDominantGene()
                               ? static_cast<UIGeneView*>(genes->Dominant()->CenterItem())
                               : static_cast<UIGeneView*>(genes->Implicit()->CenterItem());
        for (UIGeneItem* item : page->Grid()->ToArray()) {
            if (item->ActiveSelf() && item->Id() == id)
                return item;
        }
        return nullptr;
    }
    platform::GameObject* ItemNode(const std::string& id, const std::string& path) const {
        UIGeneItem* item = Item(id);
        return item == nullptr ? nullptr : item->gameObject.Get()->Find(path);
    }

    std::string GeneText(const std::string& path) const { return TextAt(UIPanelType::Gene, path); }
    std::string DialogText(const std::string& path) const {
        return TextAt(UIPanelType::CheckGene, path);
    }
    std::string TextAt(UIPanelType type, const std::string& path) const {
        platform::GameObject* go = Node(type, path);
        return go == nullptr ? "<missing " + path + ">"
                             : go->GetComponent<platform::Text>()->GetText();
    }
    bool ButtonOn(UIPanelType type, const std::string& path) const {
        platform::GameObject* go = Node(type, path);
        return go != nullptr && go->GetComponent<platform::Button>()->Enabled();
    }
    std::string Toast() const {
        auto* tips = Panel<BlueLightTipsPanel>(UIPanelType::BlueLightTips);
        if (tips == nullptr || !Showing(UIPanelType::BlueLightTips) || !tips->arg)
            return "";
        return tips->arg->content;
    }
    // The dialog of the gene as its item opens it.
    UICheckGenePanel* OpenDialogOf(const std::string& id) {
        UIGeneItem* item = Item(id);
        if (item == nullptr)
            return nullptr;
        item->OnClickCheck();
        Frames(1);
        return Dialog();
    }
    // The dialog forced to show a gene in a given state and price.
    UICheckGenePanel* OpenDialog(const std::string& id, int price, GeneBuyState type) {
        auto data = std::make_shared<CheckGeneData>();
        data->Id = id;
        data->Price = price;
        data->Type = type;
        _ui->OpenPanel<std::shared_ptr<CheckGeneData>>(UIPanelType::CheckGene, data);
        Frames(1);
        return Dialog();
    }
    // Past the dialog's closing scale and a page slide.
    void Settle() { Frames(30); }
};
