/// Decides when the player is asked to like the page, rate the game or connect an account.
#pragma once

#include "engine/time/DateTime.h"
#include "framework/application/GlobalSystem.h"

namespace lorimel {

// TODO(PopupSubSystem): the prompt table, its conditions and the stored times.
class PopupSubSystem final : public GlobalSystem<PopupSubSystem> {
public:
    enum class PopupType { LikeUs, RateUs, BindFacebook };

    void OnGameResReady() {}
    /// The earliest time at which that prompt may come again.
    void SetNextPopupTime(PopupType type, const DateTime& time) {}
};

} // namespace lorimel
