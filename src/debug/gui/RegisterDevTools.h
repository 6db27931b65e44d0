#pragma once

namespace lorimel {

/// Adds the tools that are drawn with Dear ImGui. Only development builds link them; call it before the game starts.
void RegisterDevTools();

} // namespace lorimel
