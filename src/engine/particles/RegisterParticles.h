#pragma once

namespace lorimel {

void RegisterParticles();

} // namespace lorimel
