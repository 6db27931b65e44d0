#pragma once

#include <functional>

namespace lorimel {

class LevelDesign;

/// The match scene without its bars, panels and guides, for tools and tests: the real rules on a real board.
namespace BareMatch {

/// Loads the scene, which takes a few calls of `runFrame`. The game must have been booted.
void Open(const std::function<void()>& runFrame);

/// Starts a level in it, in place of any other.
void Start(const LevelDesign& design);

} // namespace BareMatch

} // namespace lorimel
