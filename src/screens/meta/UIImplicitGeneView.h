// A page of the implicit tier (see UIGeneView).
#pragma once

#include "screens/meta/UIGeneView.h"

class UIImplicitGeneView : public UIGeneView {
protected:
    bool IsDominant() const override { return false; }
};
