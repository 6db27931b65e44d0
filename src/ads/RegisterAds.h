#pragma once

namespace lorimel {

void RegisterAds();

} // namespace lorimel
