/// This game's advert rules.
#pragma once

#include "ads/AubrellAdBase.h"

namespace lorimel {

// TODO(DecoAds): the daily caps, and showing adverts through the mediation.
class DecoAds final : public AubrellAdBase {};

} // namespace lorimel
