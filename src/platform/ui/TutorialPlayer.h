// The tutorial overlay player: plays named stages (TutorialStage.h) over the whole game.
//
// Stages are assets: the stage "x" is the text resource "Tutorial/x" (Resources.h), read on
// first ask and kept. A stage that is missing or does not parse is logged once, as one warning
// naming it, and counts as absent from then on.
//
// Playing a stage shows its steps in order. While a step shows, the player's own root canvas,
// sorted above every layer of the game, dims the screen except the rectangle of the step's
// focus target (its layout rectangle as the screen sees it, grown by FocusPadding, kept on the
// screen and widened to whole pixels), frames that rectangle with an outline shape, and writes
// the step's text in the default font beside it (below when there is room, else above, else
// over the middle). A step without a target, or whose target is destroyed or inactive, dims
// the whole screen. The hole follows the target
// as it moves. Every tap anywhere on the screen advances; the tap on the last step hides the
// overlay and raises the stage's OnComplete once. The overlay takes every press while it shows,
// so nothing under it is touched.
//
// A stage played while another plays waits for it and starts when it completes (a stage that
// waits or plays is not added again): a second lesson never cuts a first one short, so a caller
// waiting on a completion is never left waiting.
//
// Present() is the game's test for a tutorial: a player exists (enabled, on an active node) and
// holds the stage. Without a player (headless) it is simply false, with no warning.
#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/base/Rect.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/OutlineShape.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Text.h"
#include "platform/ui/TutorialStage.h"

namespace platform {

class TutorialPlayer : public Behaviour, public IPointerClickHandler {
public:
    static constexpr std::string_view kStagePathPrefix = "Tutorial/";
    // Above every panel layer of the game (each layer's orders start at layer x 1000).
    static constexpr int kSortingOrder = 30000;
    // Canvas units: the overlay is laid out for a 1080 x 1920 portrait screen, like the game.
    static constexpr float FocusPadding = 12.0f;
    static constexpr float FrameWidth = 6.0f;

    // A new player on a node of its own (with its canvas and overlay parts), hidden until a
    // stage plays.
    static TutorialPlayer* Create(GameObject* parent = nullptr);
    // The player in use (the last enabled), or null.
    static TutorialPlayer* Current();
    // Current() exists and holds the stage.
    static bool Present(std::string_view stage);

    // The stage, read on first ask; null when it is missing or does not parse.
    TutorialStage* GetStage(std::string_view name);
    // Plays the stage (or queues it behind the one playing); false when there is no such stage.
    bool Play(std::string_view name);

    bool IsPlaying() const { return _playing != nullptr; }
    TutorialStage* PlayingStage() const { return _playing; }
    // The step showing, 0-based; meaningful while playing.
    size_t StepIndex() const { return _step; }
    // Where the focus hole is, in screen pixels (origin lower-left); empty without a target.
    Rect FocusRect() const { return _focusScreen; }

    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Begin(TutorialStage* stage);
    void Advance();
    void ShowStep();
    void Refresh();
    void PlaceDim(size_t index, float x, float y, float width, float height);
    bool TargetRect(Rect& screen) const;
    void PlaceLabel(const Rect& hole, bool hasHole, float width, float height);

    std::unordered_map<std::string, std::unique_ptr<TutorialStage>> _stages;
    TutorialStage* _playing = nullptr;
    size_t _step = 0;
    std::deque<TutorialStage*> _waiting;
    Rect _focusScreen;

    WeakRef<GameObject> _overlay;
    // Bottom, top, left and right of the hole.
    std::array<WeakRef<Image>, 4> _dims;
    WeakRef<OutlineShape> _frame;
    WeakRef<Text> _label;
};

}  // namespace platform
