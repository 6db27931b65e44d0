/// Small things that several corners of the match need.
#pragma once

#include "engine/object/SceneObject.h"

namespace lorimel {

/// The children in order; with `all`, each is followed by its own descendants. Inactive ones count.
std::vector<Handle<SceneObject>> AllChild(const SceneObject& object, bool all = true);
std::vector<Handle<SceneObject>> AndAllChild(const Handle<SceneObject>& object, bool all = true);

/// A class name for people: ("ColorCollectionGoal", "", "Goal") gives "Color Collection".
std::string NameFormat(std::string_view name, std::string_view prefix = {}, std::string_view suffix = {},
                       bool addSpaces = true);

/// The value under `key`, or a default one.
template <class Map>
typename Map::mapped_type GetValue(const Map& map, const typename Map::key_type& key)
{
    return map.contains(key) ? map.at(key) : typename Map::mapped_type{};
}

} // namespace lorimel
