#include "platform/sdl/MeasurerScope.h"

#include "platform/sdl/TtfTextMeasurer.h"
#include "platform/ui/FontMetrics.h"

namespace platform::sdl {
namespace {

// FontMetrics owns its measurer; the scene renderer shares this one, so the installed one only
// forwards.
class SharedMeasurer : public TextMeasurer {
public:
    explicit SharedMeasurer(std::shared_ptr<const TtfTextMeasurer> inner)
        : _inner(std::move(inner)) {}
    float Advance(char32_t cp, int fontSize, FontStyle style, const Font* font) const override {
        return _inner->Advance(cp, fontSize, style, font);
    }
    float LineHeight(int fontSize, const Font* font) const override {
        return _inner->LineHeight(fontSize, font);
    }

private:
    std::shared_ptr<const TtfTextMeasurer> _inner;
};

}  // namespace

MeasurerScope::MeasurerScope(std::shared_ptr<const TtfTextMeasurer> measurer) {
    FontMetrics::SetMeasurer(std::make_unique<SharedMeasurer>(std::move(measurer)));
}

MeasurerScope::~MeasurerScope() {
    FontMetrics::SetMeasurer(nullptr);
}

}  // namespace platform::sdl
