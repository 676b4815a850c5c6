// The between-fight room dialog (SelectEvent, Normal layer, no black background), given the
// battle shop's id. It always goes straight into the shop: the row of the other rooms (a random
// event and the rest room) is hidden before the player can see it; the row's buttons still work
// for whoever presses them. Leaving a room closes the panel.
//
// Store_State is true exactly while the battle shop's offer is open; the bag sells rather than
// discards then.
#pragma once

#include <string>

#include "ui/UIBasePanel.h"

class RandomEventView;
class RecoverView;
class StoreView;

class UISelectEventPanel : public UIBasePanel<std::string> {
public:
    static bool Store_State;

    void OnRefresh() override;
    void OnRandomBtn();
    void OnRecoverBtn();

    StoreView* Store() const { return _storeView; }
    RecoverView* Recover() const { return _recoverView; }

protected:
    bool IsBlackBg() const override { return false; }
    void InitProperties() override;

private:
    void OnStore();
    void OnLeave();
    void ShowButtonRow(bool show);

    RandomEventView* _randomEventView = nullptr;
    StoreView* _storeView = nullptr;
    RecoverView* _recoverView = nullptr;
    platform::WeakRef<platform::GameObject> _button;
    platform::WeakRef<platform::GameObject> _recoverBtn;
};
