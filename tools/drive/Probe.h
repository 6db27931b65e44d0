/// What a player would make of an object: where it is on the screen, what it says, and whether it can be tapped.
#pragma once

#include "engine/object/SceneObject.h"

#include <optional>

namespace lorimel::drive {

/// Where to put the finger, or why a finger would not reach the object.
struct Aim {
    Vec2 point{};
    /// Empty when it can be tapped.
    std::string objection;
};

Aim AimAt(const SceneObject& object);

/// The text of its own label or input field.
std::optional<std::string> TextOf(const SceneObject& object);

/// Whether it has a component that answers taps.
bool IsControl(const SceneObject& object);

/// Why nothing is active at a path: there is no such object, or it is switched off.
std::string WhyAbsent(const std::string& path);

} // namespace lorimel::drive
