#pragma once

namespace lorimel {

enum class UIWindowType { Normal, PopupTip, Fixed };

/// From back to front.
enum class UIWindowLayer { None, BackGround, Normal, ForeGround, Guide, Tips, Effect, Waiting, Max };

} // namespace lorimel
