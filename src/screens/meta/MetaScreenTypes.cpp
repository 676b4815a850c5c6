/*
 * Fills the panel table that the UI opens these screens from: each row ties a panel type to its
 * class, its layer and the path of its prefab. The main background goes to the Background layer,
 * the privacy policy to Top, and the rest to Normal. The last step hands the race names and
 * colours of the succession rules to the battle screen's shared table.
 */
#include "screens/meta/MetaScreenTypes.h"

#include "screens/battle/RoleRaceTable.h"
#include "screens/meta/GamePlaySystem.h"
#include "screens/meta/UIAdditionPanel.h"
#include "screens/meta/UICheckGenePanel.h"
#include "screens/meta/UIDialoguePanel.h"
#include "screens/meta/UIGenePanel.h"
#include "screens/meta/UIGenealogyCheckPanel.h"
#include "screens/meta/UIGenealogyPanel.h"
#include "screens/meta/UIInheritPanel.h"
#include "screens/meta/UIMainBgPanel.h"
#include "screens/meta/UIMainPanel.h"
#include "screens/meta/UIPrivacyPolicyPanel.h"
#include "ui/UIConfig.h"

void RegisterMetaScreenTypes() {
    using T = UIPanelType;
    using L = UILayer;
    UIConfig::AddPanelConfig<UIMainBgPanel>(T::MainBg, L::Background, "Main/UIMainBgPanel");
    UIConfig::AddPanelConfig<UIMainPanel>(T::Main, L::Normal, "Main/UIMainPanel");
    UIConfig::AddPanelConfig<UIDialoguePanel>(T::Dialogue, L::Normal,
                                              "BeginnersTutorial/UIDialoguePanel");
    UIConfig::AddPanelConfig<UIInheritPanel>(T::Inherit, L::Normal, "Main/IInherit/UIInheritPanel");
    UIConfig::AddPanelConfig<UIGenePanel>(T::Gene, L::Normal, "Main/Gene/UIGenePanel");
    UIConfig::AddPanelConfig<UIGenealogyPanel>(T::Genealogy, L::Normal,
                                               "Main/Genealogy/UIGenealogyPanel");
    UIConfig::AddPanelConfig<UIAdditionPanel>(T::GeneAddition, L::Normal,
                                              "Main/Genealogy/UIAdditionPanel");
    UIConfig::AddPanelConfig<UIGenealogyCheckPanel>(T::GenealogyCheck, L::Normal,
                                                    "Main/Genealogy/UIGenealogyCheckPanel");
    UIConfig::AddPanelConfig<UICheckGenePanel>(T::CheckGene, L::Normal, "Common/UICheckGenePanel");
    // The privacy policy is the one row here on the Top layer, so a row added by copying this one
    // should have its layer checked.
    UIConfig::AddPanelConfig<UIPrivacyPolicyPanel>(T::PrivacyPolicyPanel, L::Top,
                                                   "Main/PrivacyPolicyPanel");
    // The battle screen names the races through the rules' own tables.
    const GamePlaySystem rules;
    // Both tables are assigned whole rather than added to, so a second call leaves the same
    // entries instead of doubling them.
    RoleRaceTable::Get().names = rules.RoleRaceName;
    RoleRaceTable::Get().colours = rules.RoleRaceColors;
}
