// A layout group that puts its children in one row, left to right
// (HorizontalOrVerticalLayoutGroup.h).
#pragma once

#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace platform {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

}  // namespace platform
