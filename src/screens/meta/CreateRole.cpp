/*
 * Links one heir's figure to the panel that shows the heirs: Setting stores the heir, panel and
 * index, and a later tap hands heir and index back to that panel.
 */
#include "screens/meta/CreateRole.h"

#include <utility>

#include "screens/battle/UIRoleDressUp.h"
#include "screens/meta/UIInheritPanel.h"
#include "ui/UIClickListener.h"

void CreateRole::InitProperties() {
    _dressUp = AddComp<UIRoleDressUp>("Role_Root");
    if (platform::GameObject* image = FindGameObject("Image")) {
        UIClickListener::Get(image, [this](const platform::PointerEventData&) { OnClickImage(); });
    }
}

void CreateRole::Setting(std::shared_ptr<Server::Role> role, UIInheritPanel* panel, int index) {
    _role = std::move(role);
    _panel = panel;
    _index = index;
    if (_role != nullptr && _dressUp != nullptr)
        _dressUp->Stature(_role->SkinId, _role->Hair);
}

void CreateRole::OnClickImage() {
    // A tap before Setting has supplied both panel and heir does nothing.
    if (_panel != nullptr && _role != nullptr)
        _panel->ChangeRoleInfo(_role, _index);
}
