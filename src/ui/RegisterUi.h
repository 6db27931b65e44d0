#pragma once

namespace lorimel {

void RegisterUi();

} // namespace lorimel
