// The process-wide text measurer (TextMeasurer.h): the fixed headless metric until the front
// end installs its own.
#pragma once

#include <memory>

#include "platform/ui/TextMeasurer.h"

namespace platform {

class FontMetrics {
public:
    static const TextMeasurer& Measurer();
    // Null puts the fixed metric back.
    static void SetMeasurer(std::unique_ptr<TextMeasurer> measurer);
    // Changes whenever the measurer does, so remembered sizes know they are stale.
    static int Generation();
    static void ResetForTests();
};

}  // namespace platform
