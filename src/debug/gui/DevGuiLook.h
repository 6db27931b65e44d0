#pragma once

namespace lorimel {

/// Gives the current Dear ImGui context the game's navy and teal.
void ApplyDevGuiStyle();

/// Renders its font, Latin and CJK, for a screen with `scale` pixels to the unit.
void LoadDevGuiFont(float scale);

} // namespace lorimel
