/*
 * Keeps one overlay for the whole program; installing another destroys the one before, and null
 * removes it.
 */
#include "engine/render/Overlay.h"

#include "engine/core/Immortal.h"

namespace lorimel {

Overlay* Overlay::Current()
{
    return Immortal<std::unique_ptr<Overlay>>().get();
}

void Overlay::Install(std::unique_ptr<Overlay> overlay)
{
    Immortal<std::unique_ptr<Overlay>>() = std::move(overlay);
}

} // namespace lorimel
