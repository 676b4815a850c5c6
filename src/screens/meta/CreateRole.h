// One heir on the heir screen: the paper-doll figure "Role_Root" dressed in the heir's skin and
// hair, and the child "Image", whose tap selects this heir on the screen. Main thread only.
#pragma once

#include <memory>

#include "data/Role.h"
#include "ui/UIBaseComp.h"

class UIInheritPanel;
class UIRoleDressUp;

class CreateRole : public UIBaseComp {
public:
    void Setting(std::shared_ptr<Server::Role> role, UIInheritPanel* panel, int index);

    const std::shared_ptr<Server::Role>& Heir() const { return _role; }

protected:
    void InitProperties() override;

private:
    void OnClickImage();

    std::shared_ptr<Server::Role> _role;
    UIInheritPanel* _panel = nullptr;
    int _index = 0;
    UIRoleDressUp* _dressUp = nullptr;
};
