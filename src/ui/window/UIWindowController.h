#pragma once

#include "ui/window/UIWindow.h"

namespace lorimel {

/// A window with look-ups that log what is missing.
// TODO(UIWindowController): the look-ups.
class UIWindowController : public UIWindow {};

} // namespace lorimel
