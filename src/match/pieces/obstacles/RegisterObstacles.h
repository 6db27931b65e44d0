#pragma once

namespace lorimel {

void RegisterObstacles();

} // namespace lorimel
