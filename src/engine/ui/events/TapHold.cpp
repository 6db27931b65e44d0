#include "engine/ui/events/TapHold.h"

#include "engine/input/Input.h"
#include "engine/ui/events/EventSystem.h"

namespace lorimel {

double TapHold::Seconds(const Leaving& layer)
{
    // What was not seen, or let taps through anyway, was aimed at by nobody.
    if (!layer.shown || !layer.takesTaps)
        return 0;
    // Through a way out the layer still looks as if it were there to be tapped, whoever sent it away.
    if (layer.wayOut > 0)
        return layer.wayOut + kComeBackSeconds;
    // A layer that code takes away at once, with no press in the frame, leaves no tap behind it.
    return layer.byThePlayer ? kComeBackSeconds : 0;
}

void TapHold::Leave(bool shown, bool takesTaps, double wayOut)
{
    const double seconds = Seconds({shown, takesTaps, ByThePlayer(), wayOut});
    if (seconds > 0)
        EventSystem::SwallowTaps(seconds);
}

bool TapHold::ByThePlayer()
{
    return Input::PointerDown() || Input::PointerUp() || Input::BackPressed();
}

} // namespace lorimel
