#pragma once

namespace lorimel {

void RegisterHome();

} // namespace lorimel
