/*
 * Keeps the installed text measurer and a change counter in function-local statics, and answers
 * with the fixed metric while none is installed.
 */
#include "platform/ui/FontMetrics.h"

namespace platform {
namespace {

std::unique_ptr<TextMeasurer>& Installed() {
    static std::unique_ptr<TextMeasurer> measurer;
    return measurer;
}

int& GenerationCounter() {
    static int generation = 0;
    return generation;
}

}  // namespace

const TextMeasurer& FontMetrics::Measurer() {
    static const FixedTextMeasurer fixed;
    const auto& installed = Installed();
    return installed ? *installed : static_cast<const TextMeasurer&>(fixed);
}

void FontMetrics::SetMeasurer(std::unique_ptr<TextMeasurer> measurer) {
    // Destroys the previous measurer, so a reference obtained from Measurer must not be kept
    // across this call.
    Installed() = std::move(measurer);
    ++GenerationCounter();
}

int FontMetrics::Generation() { return GenerationCounter(); }

void FontMetrics::ResetForTests() {
    Installed().reset();
    ++GenerationCounter();
}

}  // namespace platform
