// The family-line bonuses (GeneAddition, Normal layer, black background by its layer), given
// the summary text (one line per bonus), shown as it is in a content that grows with the text
// and scrolls by dragging when it is taller than its viewport.
#pragma once

#include <string>

#include "ui/UIBasePanel.h"

class UITextComp;

class UIAdditionPanel : public UIBasePanel<std::string> {
public:
    void OnRefresh() override;
    void Close() override;

protected:
    void InitProperties() override;

private:
    void ScrollBy(float dy);

    UITextComp* _content = nullptr;
    platform::WeakRef<platform::RectTransform> _viewport;
};
