/*
 * Holds the table of panel rows and guards what enters it: a row must be new for its type and
 * agree with its own scene flag.
 */
#include "ui/UIConfig.h"

#include "platform/base/Log.h"

namespace {

platform::OrderedMap<UIPanelType, UIPanelConfig>& Table() {
    // Built on first use, so rows can be added during start-up whatever the order of static
    // initialisation.
    static platform::OrderedMap<UIPanelType, UIPanelConfig> table;
    return table;
}

bool SameRow(const UIPanelConfig& a, const UIPanelConfig& b) {
    // Create is left out because std::function objects cannot be compared with each other.
    return a.PrefabPath == b.PrefabPath && a.ClassType == b.ClassType && a.layer == b.layer &&
           a.isScenePanel == b.isScenePanel;
}

}  // namespace

const UIPanelConfig* UIConfig::GetPanelType(UIPanelType type) { return Table().Find(type); }

const platform::OrderedMap<UIPanelType, UIPanelConfig>& UIConfig::Rows() { return Table(); }

void UIConfig::Add(UIPanelType type, UIPanelConfig row) {
    if (const UIPanelConfig* existing = Table().Find(type)) {
        if (!SameRow(*existing, row)) {
            platform::Log::Error("UIConfig: " + UIPanelTypeName(type) + " is already bound to " +
                                 existing->ClassName + "; " + row.ClassName + " is not added");
        }
        return;
    }
    // AddPanelConfig sets Create only for classes that are not scene panels, so equal values mean
    // that the flag and the class disagree.
    if (row.isScenePanel == static_cast<bool>(row.Create)) {
        platform::Log::Error("UIConfig: " + row.ClassName + " of " + UIPanelTypeName(type) +
                             (row.isScenePanel ? " is not a scene panel" : " is a scene panel"));
        return;
    }
    Table().Set(type, std::move(row));
}

void UIConfig::ResetForTests() { Table().Clear(); }
