#pragma once

namespace lorimel {

void RegisterDebug();

} // namespace lorimel
