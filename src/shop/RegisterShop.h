#pragma once

namespace lorimel {

void RegisterShop();

} // namespace lorimel
