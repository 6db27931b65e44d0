#pragma once

#include "engine/object/Component.h"

namespace lorimel {

/// The behaviour on the root of every window.
// TODO(UIWindow): opening, closing and looking up children.
class UIWindow : public Component {};

} // namespace lorimel
