/*
 * Reduces a scaler's settings and a screen size to a single pixels-per-unit factor that is always
 * finite and positive, and exposes the same settings to a field visitor.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/FieldVisitor.h"

namespace platform {

float CanvasScaler::ComputeScaleFactor(float screenWidth, float screenHeight) const {
    float factor = _scaleFactor;
    if (_scaleMode == ScaleMode::ScaleWithScreenSize) {
        if (_referenceResolution.x <= 0.0f || _referenceResolution.y <= 0.0f ||
            screenWidth <= 0.0f || screenHeight <= 0.0f) {
            return 1.0f;
        }
        float match = std::clamp(_matchWidthOrHeight, 0.0f, 1.0f);
        // Blending logarithms lets opposite ratios cancel: 1600x300 against 800x600 gives logs 1
        // and -1, so a match of 0.5 yields a factor of 1, where averaging the ratios would yield
        // 1.25.
        float logWidth = std::log2(screenWidth / _referenceResolution.x);
        float logHeight = std::log2(screenHeight / _referenceResolution.y);
        factor = std::exp2(logWidth + (logHeight - logWidth) * match);
    }
    return std::isfinite(factor) && factor > 0.0f ? factor : 1.0f;
}

void CanvasScaler::VisitFields(FieldVisitor& v) {
    v.Enum("scaleMode", _scaleMode, kScaleModeNames);
    v.Field("scaleFactor", _scaleFactor);
    v.Field("referenceResolution", _referenceResolution);
    v.Field("matchWidthOrHeight", _matchWidthOrHeight);
}

}  // namespace platform
