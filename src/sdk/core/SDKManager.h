#pragma once

#include "engine/object/Component.h"

namespace lorimel {

/// Marks an object of a scene as the SDK's. The services themselves start on first use.
class SDKManager final : public Component {};

} // namespace lorimel
