// A page of the dominant tier (see UIGeneView).
#pragma once

#include "screens/meta/UIGeneView.h"

class UIDominantGeneView : public UIGeneView {
protected:
    bool IsDominant() const override { return true; }
};
