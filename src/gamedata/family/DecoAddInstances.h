/// Fills the slots of `AubrellCommon` with this game's services.
#pragma once

namespace lorimel {

namespace DecoAddInstances {

/// Runs once, before the first scene loads.
void RuntimeInitialize();
void InitAubrellCommon();

} // namespace DecoAddInstances

} // namespace lorimel
