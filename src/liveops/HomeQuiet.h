#pragma once

namespace lorimel {

class SceneObject;

/// Whether the home screen is free for something new: it takes taps, no story or guide is showing, and no window
/// stands over `homeScreen`.
bool IsHomeQuiet(const SceneObject& homeScreen);

} // namespace lorimel
