/*
 * Checks, without a world or a canvas, how many seconds taps are held for after a layer leaves.
 */
#include "engine/ui/events/TapHold.h"

#include <gtest/gtest.h>

namespace lorimel {
namespace {

TEST(TapHold, HoldsWhatWasAimedAtALayerThatTakesTapsAndIsSeen)
{
    constexpr double kBack = TapHold::kComeBackSeconds;
    struct Case {
        const char* layer;
        TapHold::Leaving leaving;
        double seconds;
    };
    // A way out adds its length to the hold, whoever closed the layer. Without one, only the
    // player's own closing holds anything. A layer that is hidden or lets taps through gives 0,
    // whatever else is set.
    const Case kCases[] = {
        {"closed by a tap or the back key", {.byThePlayer = true}, kBack},
        {"closed by code, with no press", {.byThePlayer = false}, 0},
        {"playing its way out, by a tap", {.byThePlayer = true, .wayOut = 0.6}, 0.6 + kBack},
        {"playing its way out, by code", {.byThePlayer = false, .wayOut = 0.6}, 0.6 + kBack},
        {"a notice that taps pass through", {.takesTaps = false, .byThePlayer = true, .wayOut = 0.6}, 0},
        {"hidden already", {.shown = false, .byThePlayer = true, .wayOut = 0.6}, 0},
    };
    for (const Case& each : kCases)
        EXPECT_DOUBLE_EQ(TapHold::Seconds(each.leaving), each.seconds) << each.layer;
}

} // namespace
} // namespace lorimel
