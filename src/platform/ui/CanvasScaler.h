// How a root canvas's units relate to screen pixels.
// - ConstantPixelSize: one canvas unit is scaleFactor screen pixels.
// - ScaleWithScreenSize: the canvas is laid out for referenceResolution and scaled to the
//   screen, matching its width (matchWidthOrHeight 0), its height (1) or a blend in log space.
//   With a match of 1 the canvas is always referenceResolution.y units high and its width
//   follows the screen's aspect.
#pragma once

#include <array>
#include <string_view>

#include "platform/base/Vector2.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/NodeChanges.h"

namespace platform {

class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    static constexpr std::array<std::string_view, 2> kScaleModeNames = {"ConstantPixelSize",
                                                                        "ScaleWithScreenSize"};

    ScaleMode GetScaleMode() const { return _scaleMode; }
    void SetScaleMode(ScaleMode m) { NodeChanges::Write(*this, _scaleMode, m); }
    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float v) { NodeChanges::Write(*this, _scaleFactor, v); }
    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 v) { NodeChanges::Write(*this, _referenceResolution, v); }
    float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float v) { NodeChanges::Write(*this, _matchWidthOrHeight, v); }

    // Screen pixels per canvas unit on a screen of that size; 1 for unusable settings.
    float ComputeScaleFactor(float screenWidth, float screenHeight) const;

    bool NeedsRectTransform() const override { return true; }
    void VisitFields(FieldVisitor& visitor) override;

private:
    ScaleMode _scaleMode = ScaleMode::ConstantPixelSize;
    float _scaleFactor = 1.0f;
    Vector2 _referenceResolution{800.0f, 600.0f};
    float _matchWidthOrHeight = 0.0f;
};

}  // namespace platform
