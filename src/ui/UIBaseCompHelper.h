// A behaviour a template may place on a node to name the panel the node belongs to. Nothing in
// the game reads it.
#pragma once

#include "platform/scene/Behaviour.h"

class UIPanel;

class UIBaseCompHelper : public platform::Behaviour {
public:
    UIPanel* uiViewPanel = nullptr;
};
