#pragma once

namespace lorimel {

void RegisterFramework();

} // namespace lorimel
