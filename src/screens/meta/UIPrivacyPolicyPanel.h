// The privacy policy (PrivacyPolicyPanel, Top layer, black background by its layer), given the
// button it answers to (may be null). Accepting stores "AcceptPrivacy" = 1, hides that button
// and routes like the title gate (the main menu once the prologue is done, else the prologue);
// rejecting stores 0 and shows the button again. Nothing opens this panel and nothing reads the
// preference.
#pragma once

#include "ui/UIBasePanel.h"
#include "ui/UIButtonComp.h"

class UIPrivacyPolicyPanel : public UIBasePanel<UIButtonComp*> {
public:
    void OnClickAccept();
    void OnClickReject();

protected:
    void InitProperties() override;
};
