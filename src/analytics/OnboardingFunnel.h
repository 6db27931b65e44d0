#pragma once

#include "gamedata/inventory/AubrellPosData.h"

namespace lorimel::OnboardingFunnel {

/// Reports a step of a new player's way, once for each save. Other positions are ignored.
void Reach(const AubrellPosData& pos);

} // namespace lorimel::OnboardingFunnel
