// The panel table: for each UIPanelType with a row, the class to create, the node template to
// instantiate and the layer to show it on (UIPanelConfig). Types without a row cannot be opened.
//
// The table lives here, but most panel classes live in the screens folders above ui/, so each
// folder adds its own rows from its registration list at start-up (ui/ adds the generic
// dialogs' rows in RegisterUITypes). AddPanelConfig is meant for those lists only.
//
// A row is never replaced: adding a type again with the same row changes nothing (so a
// registration list may run again), and adding it with another row logs an error and keeps the
// first. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "platform/base/OrderedMap.h"
#include "platform/base/TypeName.h"
#include "ui/IUIPanel.h"
#include "ui/SceneBaseCompBase.h"
#include "ui/UILayer.h"
#include "ui/UIPanelConfig.h"
#include "ui/UIPanelType.h"

class UIConfig {
public:
    // The row of the type; null when the type has none.
    static const UIPanelConfig* GetPanelType(UIPanelType type);

    // Adds the row {"Prefab/UI/" + prefabPath, T, layer, isScenePanel}. A plain panel class
    // needs a parameterless constructor; a scene panel is a SceneBaseCompBase.
    template <typename T>
    static void AddPanelConfig(UIPanelType type, UILayer layer, std::string_view prefabPath,
                               bool isScenePanel = false) {
        static_assert(std::is_base_of_v<IUIPanel<>, T>, "a panel class is an IUIPanel<>");
        UIPanelConfig row{"Prefab/UI/" + std::string(prefabPath), std::type_index(typeid(T)),
                          layer, isScenePanel, platform::TypeName(typeid(T)), nullptr};
        if constexpr (!std::is_base_of_v<SceneBaseCompBase, T>) {
            row.Create = [] { return std::shared_ptr<IUIPanel<>>(std::make_shared<T>()); };
        }
        Add(type, std::move(row));
    }

    // Every row, in the order added.
    static const platform::OrderedMap<UIPanelType, UIPanelConfig>& Rows();

    static void ResetForTests();

private:
    static void Add(UIPanelType type, UIPanelConfig row);
};
