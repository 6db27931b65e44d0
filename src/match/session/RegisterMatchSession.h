#pragma once

namespace lorimel {

void RegisterMatchSession();

} // namespace lorimel
