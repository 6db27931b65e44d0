#pragma once

#include "engine/object/SceneObject.h"
#include "engine/time/DateTime.h"

#include <functional>

namespace lorimel {

/// Keeps a label counting down to the end of a timed activity by the server's clock, as "HH:MM:SS" from an hour up,
/// "MM:SS" below and "Finished" at the end, when `ended` runs. Call it once for each label.
void FollowActivityEnd(const Handle<SceneObject>& label, std::function<DateTime()> end,
                       std::function<void()> ended = {});

/// "Finished" once the end is reached.
inline constexpr char kActivityFinished[] = "Finished";

} // namespace lorimel
