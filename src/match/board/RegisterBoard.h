#pragma once

namespace lorimel {

void RegisterBoard();

} // namespace lorimel
