#pragma once

namespace lorimel {

void RegisterRender();

} // namespace lorimel
