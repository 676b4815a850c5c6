// Installs the front end's text measurer (TtfTextMeasurer.h) as the process-wide one for the
// scope's life and puts the fixed metric back after, so layout measures with the faces that are
// drawn only while a front end draws.
#pragma once

#include <memory>

namespace platform::sdl {

class TtfTextMeasurer;

class MeasurerScope {
public:
    explicit MeasurerScope(std::shared_ptr<const TtfTextMeasurer> measurer);
    ~MeasurerScope();
    MeasurerScope(const MeasurerScope&) = delete;
    MeasurerScope& operator=(const MeasurerScope&) = delete;
};

}  // namespace platform::sdl
