#pragma once

#include "protocol/Fwd.h"

namespace lorimel::EventEnvelope {

/// The encoded payload, with what is known right now of the player, the device and the save.
proto::BiEvent Wrap(const proto::Message& payload);

} // namespace lorimel::EventEnvelope
