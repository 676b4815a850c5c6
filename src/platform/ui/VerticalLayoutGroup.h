// A layout group that puts its children in one column, top to bottom
// (HorizontalOrVerticalLayoutGroup.h).
#pragma once

#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace platform {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

}  // namespace platform
