// The choice of the next generation (Inherit, Normal layer, no black background), opened by the
// main menu's start button once the hero has died.
//
// Every opening rolls three new heirs (the succession rules' RandomRole), dresses the three
// heir items, selects the middle heir and puts a random name from the name table's male column
// into the name field; picking another heir leaves the field as it is. Selecting an heir shows
// its stats, sex, spouse, race and inherited blessing, and moves "Light" behind its figure.
//
// "AdvertiseBtn" shows the re-roll advert; while the screen is enabled a reward replaces only
// the selected heir (as often as adverts reward) and a failure changes nothing, each with its
// toast and analytics. "BattleBtn" starts the selected heir: nothing but the toast "未命名" for
// an empty name; otherwise the heir takes the typed name and comes back to life, gets the
// spouse's blessing after the inherited one and the saved genes, becomes the hero (role 1), gets
// the genes' attribute bonuses and is refilled to its HP and MP maxima after them, and the
// battle screen opens. "CloseBtn" goes back to the main menu and drops the three heirs.
// Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/Role.h"
#include "ui/UIBasePanel.h"
#include "ui/UIItemGrid.h"

class CoupleBuffView;
class CreateRole;
class GamePlaySystem;
class InfoView;
class UIBuffIcon;
class UIImageComp;
class UIInputFieldComp;
class UITextComp;

class UIInheritPanel : public UIBasePanel<> {
public:
    UIInheritPanel();
    ~UIInheritPanel() override;

    void OnRefresh() override;
    void ChangeRoleInfo(const std::shared_ptr<Server::Role>& role, int index);
    void OnADFinish(const std::string& id);
    void OnADFailed(const std::string& id);
    void OnAdvertiseBtn();
    void OnBattleBtn();
    void OnClickTipsItemBtn();
    void OnClickCloseBtn();

    const std::vector<std::shared_ptr<Server::Role>>& Roles() const { return _roles; }
    int SelectedIndex() const { return _selectedIndex; }

protected:
    bool IsBlackBg() const override { return false; }
    void InitProperties() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

private:
    GamePlaySystem& System();
    void SetRoleItems();

    std::vector<std::shared_ptr<Server::Role>> _roles;
    int _selectedIndex = 1;
    GamePlaySystem* _system = nullptr;
    // The rules used when none is registered (screen tests without the start-up).
    std::unique_ptr<GamePlaySystem> _ownSystem;

    UIItemGrid<CreateRole>* _selectRole = nullptr;
    platform::WeakRef<platform::GameObject> _light;
    InfoView* _infoView = nullptr;
    CoupleBuffView* _couple = nullptr;
    UIInputFieldComp* _inputName = nullptr;
    UIImageComp* _gender = nullptr;
    UITextComp* _raceText = nullptr;
    UIBuffIcon* _iconBless = nullptr;
};
