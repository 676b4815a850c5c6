/*
 * Shows a ready-made text in a content node that the panel scrolls itself, by moving the node's
 * anchored position. Opening writes the text and returns to the top; each drag then passes its
 * vertical movement through the same clamped step.
 */
#include "screens/meta/UIAdditionPanel.h"

#include <algorithm>

#include "core/AudioHelper.h"
#include "platform/ui/PointerEventData.h"
#include "ui/UIButtonComp.h"
#include "ui/UIDragListener.h"
#include "ui/UITextComp.h"

void UIAdditionPanel::InitProperties() {
    _content = AddTextComp("AdditionItem/ScrollView/Viewport/Content");
    _viewport = FindRectTransform("AdditionItem/ScrollView/Viewport");
    AddButtonComp("AdditionItem/CloseBtn", [this] { Close(); });
    if (platform::GameObject* view = FindGameObject("AdditionItem/ScrollView")) {
        UIDragListener::Get(
            view, nullptr, [this](const platform::PointerEventData& d) { ScrollBy(d.delta.y); },
            nullptr, nullptr);
    }
}

void UIAdditionPanel::OnRefresh() {
    if (_content != nullptr)
        _content->SetText(arg);
    // A step this large is clamped to offset 0, so a newly opened text starts at its first line
    // wherever the last one was left.
    ScrollBy(-1e9f);
}

// The content hangs from the viewport's top; dragging up shows its later lines.
void UIAdditionPanel::ScrollBy(float dy) {
    platform::RectTransform* view = _viewport.Get();
    platform::RectTransform* content =
        _content != nullptr ? _content->rectTransform.Get() : nullptr;
    if (view == nullptr || content == nullptr)
        return;
    // With a content of 900 and a viewport of 600 the overflow is 300, so an offset of 250 dragged
    // by 80 stops at 300, not 330. A content shorter than the viewport gives 0, which keeps the
    // clamp's range valid and pins the text.
    const float overflow = std::max(0.0f, content->GetRect().height - view->GetRect().height);
    platform::Vector2 at = content->AnchoredPosition();
    at.y = std::clamp(at.y + dy, 0.0f, overflow);
    content->SetAnchoredPosition(at);
}

void UIAdditionPanel::Close() {
    UIBasePanel::Close();
    AudioHelper::PlaySoundEffectAudio("ClickBtn");
}
