/*
 * Stores the player's answer, sets the visibility of the button passed as arg and closes the
 * panel. Accepting also opens the next screen before the close.
 */
#include "screens/meta/UIPrivacyPolicyPanel.h"

#include "core/Global.h"
#include "data/DataMgr.h"
#include "data/PropertyId.h"
#include "platform/base/PlayerPrefs.h"
#include "ui/UISystem.h"

namespace {

constexpr const char* kAcceptPrivacy = "AcceptPrivacy";

}  // namespace

void UIPrivacyPolicyPanel::InitProperties() {
    AddButtonComp("Root/BtnAccept", [this] { OnClickAccept(); });
    AddButtonComp("Root/BtnReject", [this] { OnClickReject(); });
}

void UIPrivacyPolicyPanel::OnClickAccept() {
    if (arg != nullptr) arg->SetActive(false);
    platform::PlayerPrefs::SetInt(kAcceptPrivacy, 1);
    // Without a UI system the answer is still stored and the panel still closes; only the routing
    // is left out.
    if (Global::UI != nullptr) {
        const bool newbie = Server::DataMgr::Get<bool>(Server::PropertyId::Newbie);
        Global::UI->OpenPanel(newbie ? UIPanelType::Main : UIPanelType::Dialogue);
    }
    Close();
}

void UIPrivacyPolicyPanel::OnClickReject() {
    platform::PlayerPrefs::SetInt(kAcceptPrivacy, 0);
    if (arg != nullptr) arg->SetActive(true);
    Close();
}
