#pragma once

#include "match/board/content/ILiveContent.h"

#include <string>

namespace lorimel {

enum class BoosterUseType { Null, Front, Gameing };
LORIMEL_ENUM(BoosterUseType, Null, Front, Gameing)

/// A one-shot tool that acts on the board. Whoever wants one puts its template into the session's queue; the
/// BoosterAssistant then runs a fresh copy to its end.
class IBooster : public ILiveContent {
    LORIMEL_DESCRIBE(IBooster, ILiveContent, boosterSoundName, boosterUseType)

public:
    virtual Routine Logic() = 0;

    /// A sound id in decimal, or empty. Set on the template by whoever queues it.
    std::string boosterSoundName;
    BoosterUseType boosterUseType = BoosterUseType::Null;
};

/// A booster that needs nothing from the player, and cannot be called off.
class ISingleUseBooster : public IBooster {};

} // namespace lorimel
