/*
 * Holds the one measurer shared by all texts, with a counter that shows cached layouts when it was
 * replaced.
 */
#include "platform/ui/TextMeasurer.h"

#include "platform/ui/FixedAdvanceTextMeasurer.h"

namespace Engine {
namespace {

struct MeasurerState {
    std::unique_ptr<ITextMeasurer> Measurer = std::make_unique<FixedAdvanceTextMeasurer>();
    unsigned Generation = 1;
};

MeasurerState& State() {
    static MeasurerState state;
    return state;
}

}  // namespace

ITextMeasurer& TextMeasurer::Current() { return *State().Measurer; }

std::unique_ptr<ITextMeasurer> TextMeasurer::Install(std::unique_ptr<ITextMeasurer> measurer) {
    auto& state = State();
    // Null puts the fixed-advance measurer back, so Current() still has one to return. After the
    // swap, measurer holds the old one, which the caller then owns.
    if (!measurer) measurer = std::make_unique<FixedAdvanceTextMeasurer>();
    std::swap(state.Measurer, measurer);
    ++state.Generation;
    return measurer;
}

unsigned TextMeasurer::Generation() { return State().Generation; }

}  // namespace Engine
