/*
 * Builds a small UI tree and returns its root: a canvas with its scaler, holding a black image
 * that fills it and the message text. MessageOf makes that text from the error, and Stretch places
 * both children by anchors alone, so the layout follows the window's size.
 */
#include "app/StartFailureScreen.h"

#include "platform/base/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

// Above every panel's canvas, whatever the start left standing.
constexpr int kSortingOrder = 30000;

// With size delta and position at zero the rectangle is exactly the area between its anchors. The
// message's {0.08, 0.2} to {0.92, 0.8} thus covers 84% of the parent's width and 60% of its
// height.
void Stretch(platform::RectTransform& rect, platform::Vector2 min, platform::Vector2 max) {
    rect.SetAnchorMin(min);
    rect.SetAnchorMax(max);
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
}

}  // namespace

std::string StartFailureScreen::MessageOf(const std::string& error) {
    return "启动失败\n\n" + error + "\n\n按任意键退出";
}

platform::GameObject* StartFailureScreen::Show(const std::string& error) {
    using namespace platform;
    GameObject* screen = GameObject::CreateUI(NodeName);
    Canvas* canvas = screen->AddComponent<Canvas>();
    canvas->SetSortingOrder(kSortingOrder);
    CanvasScaler* scaler = screen->AddComponent<CanvasScaler>();
    scaler->SetScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    // At 1 the scale follows the height alone: a window 960 high draws at half the reference size,
    // whatever its width.
    scaler->SetMatchWidthOrHeight(1.0f);

    // Made before the message because later siblings draw on top; in the other order the black
    // image would cover the text.
    GameObject* backdrop = GameObject::CreateUI("Backdrop", screen);
    Stretch(*backdrop->GetRectTransform(), {0.0f, 0.0f}, {1.0f, 1.0f});
    backdrop->AddComponent<Image>()->SetColor(Color(0.0f, 0.0f, 0.0f, 1.0f));

    GameObject* label = GameObject::CreateUI("Message", screen);
    Stretch(*label->GetRectTransform(), {0.08f, 0.2f}, {0.92f, 0.8f});
    Text* text = label->AddComponent<Text>();
    text->SetText(MessageOf(error));
    text->SetFontSize(44);
    text->SetColor(Color(1.0f, 1.0f, 1.0f, 1.0f));
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetHorizontalOverflow(Text::HorizontalWrap::Wrap);
    // Markup in an error message is text to show, not colours to apply.
    text->SetSupportRichText(false);
    return screen;
}
