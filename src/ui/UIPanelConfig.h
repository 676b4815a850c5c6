// One row of the panel table (UIConfig): which node template a panel type instantiates, which
// class it is, and on which layer it shows. Rows are made once, when the table is filled, and
// never change.
//
// - PrefabPath: "Prefab/UI/" followed by the template path.
// - ClassType / ClassName: the panel class and its simple name, which its node is named after.
// - isScenePanel: the panel is a SceneBaseCompBase behaviour on its template, found on the
//   instance; otherwise Create makes a new plain panel with the class's parameterless
//   constructor.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "ui/IUIPanel.h"
#include "ui/UILayer.h"

struct UIPanelConfig {
    std::string PrefabPath;
    std::type_index ClassType;
    UILayer layer = UILayer::Background;
    bool isScenePanel = false;
    std::string ClassName;
    std::function<std::shared_ptr<IUIPanel<>>()> Create;
};
