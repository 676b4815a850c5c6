/*
 * Keeps one process-wide text measurer and hands out a fixed one while none is installed, so a
 * reference already taken does not follow a later replacement or reset.
 */
#include "platform/FontMetrics.h"

namespace platform {
namespace {

std::unique_ptr<TextMeasurer>& Installed() {
    static std::unique_ptr<TextMeasurer> measurer;
    return measurer;
}

}  // namespace

const TextMeasurer& FontMetrics::Measurer() {
    static const FixedTextMeasurer fixed;
    const auto& installed = Installed();
    return installed ? *installed : static_cast<const TextMeasurer&>(fixed);
}

void FontMetrics::SetMeasurer(std::unique_ptr<TextMeasurer> measurer) {
    Installed() = std::move(measurer);
}

void FontMetrics::ResetForTests() { Installed().reset(); }

}  // namespace platform
