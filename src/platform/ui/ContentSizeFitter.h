// Sizes its own node to what the node's layout elements ask for (a text's preferred size, a
// layout group's total), per axis: MinSize, PreferredSize, or Unconstrained (left alone). The
// size is set keeping the anchors.
#pragma once

#include <array>
#include <string_view>

#include "platform/scene/Behaviour.h"
#include "platform/scene/NodeChanges.h"
#include "platform/ui/ILayoutController.h"

namespace platform {

class ContentSizeFitter : public Behaviour, public ILayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    static constexpr std::array<std::string_view, 3> kFitModeNames = {"Unconstrained", "MinSize",
                                                                      "PreferredSize"};

    FitMode HorizontalFit() const { return _horizontalFit; }
    void SetHorizontalFit(FitMode m) { NodeChanges::Write(*this, _horizontalFit, m); }
    FitMode VerticalFit() const { return _verticalFit; }
    void SetVerticalFit(FitMode m) { NodeChanges::Write(*this, _verticalFit, m); }

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    bool ControlsSelf() const override { return true; }
    ILayoutController* AsLayoutController() override { return this; }

    bool NeedsRectTransform() const override { return true; }
    void VisitFields(FieldVisitor& visitor) override;

private:
    void Fit(int axis);

    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;
};

}  // namespace platform
