#pragma once

#include "engine/object/SceneObject.h"

namespace lorimel::drive {

/// The live objects whose paths end in `tail`, in the order of the tree. "(Clone)" may be left out of a name, "*"
/// stands for any one name and "**" for any number of them, and a closing "[2]" keeps only the second match.
std::vector<Handle<SceneObject>> FindObjects(std::string_view tail, Search search = Search::Active);

/// Whether FindObjects would find it by `tail`, which has no closing "[2]".
bool HasPath(const SceneObject& object, std::string_view tail);

/// Visits parents before their children.
void ForEachObject(Search search, const std::function<void(SceneObject&)>& visit);

} // namespace lorimel::drive
