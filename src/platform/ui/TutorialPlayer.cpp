/*
 * Plays tutorial stages as a dimmed overlay with a framed hole around the current step's target
 * and a text beside it. Play loads a stage through GetStage and begins it, or queues it behind the
 * one playing; clicks go through Advance, which shows the next step or ends the stage and takes
 * the next from the queue. While a stage plays, LateUpdate lays everything out again, so the hole
 * follows a moving target. Layout mixes screen pixels and canvas units, converted by the canvas
 * scale.
 */
#include "platform/ui/TutorialPlayer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/assets/Resources.h"
#include "platform/base/Color.h"
#include "platform/base/JsonValueText.h"
#include "platform/base/Log.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/RectTransformUtility.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"

namespace platform {

namespace {

constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.7f};
constexpr Color kFrame{1.0f, 0.82f, 0.2f, 1.0f};
// These lengths are in canvas units, so they are compared only with sizes already divided by the
// canvas scale.
constexpr float kMargin = 40.0f;
constexpr float kGap = 24.0f;
constexpr float kLabelWidth = 900.0f;
constexpr float kLabelHeight = 240.0f;
constexpr int kFontSize = 44;

WeakRef<TutorialPlayer>& CurrentRef() {
    static WeakRef<TutorialPlayer> current;
    return current;
}

// A node placed by its lower-left corner in its parent's rectangle.
GameObject* MakeCornerNode(const char* name, GameObject* parent) {
    GameObject* node = GameObject::CreateUI(name, parent);
    RectTransform* rect = node->GetRectTransform();
    rect->SetAnchorMin(Vector2::Zero());
    rect->SetAnchorMax(Vector2::Zero());
    rect->SetPivot(Vector2::Zero());
    return node;
}

// Expects a node with its anchors and pivot at the lower-left corner, as MakeCornerNode sets them;
// x and y are then its corner in the parent. Negative sizes become 0.
void Place(Component* part, float x, float y, float width, float height) {
    RectTransform* rect = part->GetGameObject().GetRectTransform();
    rect->SetAnchoredPosition({x, y});
    rect->SetSizeDelta({std::max(0.0f, width), std::max(0.0f, height)});
}

}  // namespace

TutorialPlayer* TutorialPlayer::Create(GameObject* parent) {
    GameObject* root = GameObject::CreateUI("TutorialPlayer", parent);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetRenderMode(Canvas::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(kSortingOrder);
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->SetScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080.0f, 1920.0f});
    scaler->SetMatchWidthOrHeight(1.0f);
    root->AddComponent<GraphicRaycaster>();

    GameObject* overlay = GameObject::CreateUI("Overlay", root);
    RectTransform* overlayRect = overlay->GetRectTransform();
    overlayRect->SetAnchorMin(Vector2::Zero());
    overlayRect->SetAnchorMax(Vector2::One());
    overlayRect->SetSizeDelta(Vector2::Zero());
    // Only the overlay is hidden between stages. The root stays active, so the player remains
    // registered as the current one.
    overlay->SetActive(false);

    // Takes every press on the screen, the hole included; drawn as nothing.
    GameObject* blocker = GameObject::CreateUI("Blocker", overlay);
    blocker->GetRectTransform()->SetAnchorMin(Vector2::Zero());
    blocker->GetRectTransform()->SetAnchorMax(Vector2::One());
    blocker->GetRectTransform()->SetSizeDelta(Vector2::Zero());
    blocker->AddComponent<Image>()->SetColor(Color::Clear());

    auto* player = root->AddComponent<TutorialPlayer>();
    player->_overlay = overlay;
    // The order is fixed by Refresh, which places the dims by index: 0 bottom, 1 top, 2 left, 3
    // right.
    const char* dimNames[] = {"DimBottom", "DimTop", "DimLeft", "DimRight"};
    for (size_t i = 0; i < player->_dims.size(); ++i) {
        auto* dim = MakeCornerNode(dimNames[i], overlay)->AddComponent<Image>();
        dim->SetColor(kDim);
        dim->SetRaycastTarget(false);
        player->_dims[i] = dim;
    }
    auto* frame = MakeCornerNode("Frame", overlay)->AddComponent<OutlineShape>();
    frame->SetColor(kFrame);
    frame->SetWidth(FrameWidth);
    player->_frame = frame;
    auto* label = MakeCornerNode("Text", overlay)->AddComponent<Text>();
    label->SetFontSize(kFontSize);
    label->SetColor(Color::White());
    label->SetRaycastTarget(false);
    label->SetVerticalOverflow(Text::VerticalWrap::Overflow);
    player->_label = label;
    return player;
}

TutorialPlayer* TutorialPlayer::Current() {
    return CurrentRef().Get();
}

// Asking loads and parses the stage if it was not requested before, so the first call can cost a
// file read and log a warning.
bool TutorialPlayer::Present(std::string_view stage) {
    TutorialPlayer* player = Current();
    return player != nullptr && player->GetStage(stage) != nullptr;
}

void TutorialPlayer::OnEnable() {
    CurrentRef() = this;
}

void TutorialPlayer::OnDisable() {
    // Another player enabled later may have taken the place; disabling this one must not remove
    // it.
    if (CurrentRef().Get() == this)
        CurrentRef() = nullptr;
}

// The map owns the stages, and _playing and _waiting hold plain pointers into it, so an entry must
// not be removed while its stage plays or waits.
TutorialStage* TutorialPlayer::GetStage(std::string_view name) {
    auto it = _stages.find(std::string(name));
    if (it != _stages.end())
        return it->second.get();

    std::unique_ptr<TutorialStage> stage;
    const std::string path = std::string(kStagePathPrefix) + std::string(name);
    const std::optional<std::string> text = Resources::LoadText(path);
    if (!text) {
        Log::Warning("tutorial: no stage " + JsonValueText::Quote(name) + " (" + path + ")");
    } else {
        std::string error;
        stage = TutorialStage::Parse(std::string(name), *text, &error);
        if (stage == nullptr) {
            Log::Warning("tutorial: the stage " + JsonValueText::Quote(name) +
                         " does not parse, skipped: " + error);
        }
    }
    // A failure is kept too, so asking again is quiet.
    TutorialStage* found = stage.get();
    _stages.emplace(std::string(name), std::move(stage));
    return found;
}

// True means the stage is playing or will play, not that it started now. Asking twice does not
// queue it twice: with A playing, two calls for B leave one B waiting.
bool TutorialPlayer::Play(std::string_view name) {
    TutorialStage* stage = GetStage(name);
    if (stage == nullptr)
        return false;
    if (_playing == stage || std::find(_waiting.begin(), _waiting.end(), stage) != _waiting.end())
        return true;
    if (_playing != nullptr) {
        _waiting.push_back(stage);
        return true;
    }
    Begin(stage);
    return true;
}

// Step 0 is read at once, so the stage must have at least one object.
void TutorialPlayer::Begin(TutorialStage* stage) {
    _playing = stage;
    _step = 0;
    if (GameObject* overlay = _overlay.Get())
        overlay->SetActive(true);
    ShowStep();
}

void TutorialPlayer::OnPointerClick(PointerEventData& data) {
    (void)data;
    if (_playing != nullptr)
        Advance();
}

// Needs a stage playing. With three objects the steps are 0, 1 and 2, and a click on step 2 ends
// the stage.
void TutorialPlayer::Advance() {
    if (_step + 1 < _playing->ObjectCount()) {
        ++_step;
        ShowStep();
        return;
    }
    TutorialStage* done = _playing;
    // Cleared before the listeners run, so a Play call from one of them begins its stage at once
    // instead of queueing it.
    _playing = nullptr;
    _focusScreen = Rect();
    if (GameObject* overlay = _overlay.Get())
        overlay->SetActive(false);
    // A listener may play the next lesson itself; the queue goes on only if none did.
    done->OnComplete().Invoke();
    if (_playing == nullptr && !_waiting.empty()) {
        TutorialStage* next = _waiting.front();
        _waiting.pop_front();
        Begin(next);
    }
}

void TutorialPlayer::LateUpdate() {
    if (_playing != nullptr)
        Refresh();
}

// Gives the upright box, in screen pixels, around the target's projected corners, so a rotated
// target gets its enclosing box. On false the output is left untouched.
bool TutorialPlayer::TargetRect(Rect& screen) const {
    GameObject* target = _playing->ObjectAt(_step).FocusTarget();
    if (target == nullptr || !target->ActiveInHierarchy())
        return false;
    const RectTransform* rect = target->GetRectTransform();
    if (rect == nullptr)
        return false;
    const Canvas* canvas = Canvas::Of(*target);
    const Camera* camera = canvas != nullptr ? canvas->EventCamera() : nullptr;
    Vector2 lo{0.0f, 0.0f};
    Vector2 hi{0.0f, 0.0f};
    bool first = true;
    for (const Vector3& corner : rect->WorldCorners()) {
        const Vector2 p = RectTransformUtility::WorldToScreenPoint(camera, corner);
        // The first corner replaces the zero start values; otherwise the box would always reach to
        // the screen's origin.
        lo = first ? p : Vector2{std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = first ? p : Vector2{std::max(hi.x, p.x), std::max(hi.y, p.y)};
        first = false;
    }
    screen = Rect(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
    return true;
}

void TutorialPlayer::Refresh() {
    const Canvas* canvas = GetGameObject().GetComponent<Canvas>();
    const float scale = canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
    // From here width and height are in canvas units: at scale 2, a screen 1080 pixels wide is 540
    // units.
    const float width = static_cast<float>(Screen::Width()) / scale;
    const float height = static_cast<float>(Screen::Height()) / scale;

    // The hole, grown by the padding, kept on the screen and widened to whole pixels so the
    // dims around it meet without a seam.
    Rect screenRect;
    bool hasHole = TargetRect(screenRect);
    Rect hole;
    if (hasHole) {
        const float pad = FocusPadding * scale;
        const float screenW = static_cast<float>(Screen::Width());
        const float screenH = static_cast<float>(Screen::Height());
        // Lower edges round down and upper edges up, so the hole never shrinks: with a pad of 10,
        // edges at 50.4 and 90.2 become 40 and 101.
        const float x0 = std::clamp(std::floor(screenRect.x - pad), 0.0f, screenW);
        const float y0 = std::clamp(std::floor(screenRect.y - pad), 0.0f, screenH);
        const float x1 = std::clamp(std::ceil(screenRect.XMax() + pad), 0.0f, screenW);
        const float y1 = std::clamp(std::ceil(screenRect.YMax() + pad), 0.0f, screenH);
        // A target wholly off the screen clamps to an empty box and counts as no hole.
        hasHole = x1 > x0 && y1 > y0;
        _focusScreen = hasHole ? Rect(x0, y0, x1 - x0, y1 - y0) : Rect();
        hole = Rect(x0 / scale, y0 / scale, (x1 - x0) / scale, (y1 - y0) / scale);
    }
    if (!hasHole) {
        hole = Rect();
        _focusScreen = Rect();
    }
    if (hasHole) {
        // Bottom and top span the full width; left and right are only as high as the hole, so the
        // translucent dims do not overlap and darken. On a 1000 by 2000 canvas with a hole at
        // (200, 500) sized 300 by 100, the bottom is 500 high, the top starts at 600, the left is
        // 200 wide and the right starts at 500.
        PlaceDim(0, 0.0f, 0.0f, width, hole.y);
        PlaceDim(1, 0.0f, hole.YMax(), width, height - hole.YMax());
        PlaceDim(2, 0.0f, hole.y, hole.x, hole.height);
        PlaceDim(3, hole.XMax(), hole.y, width - hole.XMax(), hole.height);
    } else {
        // Without a hole one dim covers the screen and the others shrink to nothing.
        PlaceDim(0, 0.0f, 0.0f, width, height);
        for (size_t i = 1; i < _dims.size(); ++i)
            PlaceDim(i, 0.0f, 0.0f, 0.0f, 0.0f);
    }
    if (OutlineShape* frame = _frame.Get()) {
        frame->SetEnabled(hasHole);
        Place(frame, hole.x, hole.y, hole.width, hole.height);
    }
    if (_label)
        PlaceLabel(hole, hasHole, width, height);
}

void TutorialPlayer::PlaceDim(size_t index, float x, float y, float width, float height) {
    if (Image* dim = _dims[index].Get())
        Place(dim, x, y, width, height);
}

void TutorialPlayer::ShowStep() {
    // Only on a change of step: the text is copied, and a steady frame must not allocate.
    if (Text* label = _label.Get())
        label->SetText(_playing->ObjectAt(_step).Text());
    // Places the new step at once rather than at the next LateUpdate.
    Refresh();
}

// Needs a live label, which Refresh checks. The label goes below the hole if it fits there, else
// above, else stays at mid-height, where it may cover the hole. Its text is aligned to the edge
// nearest the hole.
void TutorialPlayer::PlaceLabel(const Rect& hole, bool hasHole, float width, float height) {
    Text* label = _label.Get();
    const float w = std::max(0.0f, std::min(kLabelWidth, width - 2.0f * kMargin));
    const float centreX = hasHole ? hole.Center().x : width * 0.5f;
    // The inner max keeps the upper bound from falling below the lower, which std::clamp requires.
    // At width 1080 the label is 900 wide and x stays within 40 to 140, so a hole centred at 200
    // gives -250, clamped to 40.
    const float x = std::clamp(centreX - w * 0.5f, kMargin, std::max(kMargin, width - kMargin - w));
    float y = (height - kLabelHeight) * 0.5f;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    if (hasHole) {
        // In a height of 1920, a hole at y 800 leaves room below and puts the label at 536. One
        // from 200 to 500 does not (-64), so the label goes above, at 524.
        if (hole.y - kGap - kLabelHeight >= kMargin) {
            y = hole.y - kGap - kLabelHeight;
            anchor = TextAnchor::UpperCenter;
        } else if (hole.YMax() + kGap + kLabelHeight <= height - kMargin) {
            y = hole.YMax() + kGap;
            anchor = TextAnchor::LowerCenter;
        }
    }
    label->SetAlignment(anchor);
    Place(label, x, y, w, kLabelHeight);
}

}  // namespace platform
