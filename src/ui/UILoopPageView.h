// The automatic carousel: pages slide by themselves every interval given to SetData, and by
// ChangePage; each slide takes 0.35 s. See UILoopPageViewBase.h for the shared rules.
#pragma once

#include "ui/UILoopPageViewBase.h"

template <typename TItem, typename TData>
class UILoopPageView : public UILoopPageViewBase<TItem, TData> {
public:
    static constexpr float kSlideSeconds = 0.35f;

    UILoopPageView() : UILoopPageViewBase<TItem, TData>(kSlideSeconds) {}
};
