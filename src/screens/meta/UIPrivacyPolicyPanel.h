// The privacy policy (PrivacyPolicyPanel, Top layer, black background by its layer), given the
// button it answers to. Nothing opens it.
#pragma once

#include "ui/UIBasePanel.h"
#include "ui/UIButtonComp.h"

class UIPrivacyPolicyPanel : public UIBasePanel<UIButtonComp*> {};
