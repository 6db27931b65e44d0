/*
 * Registers component classes in two maps, by type id and by name; Add fills both, and each Find
 * reads one.
 */
#include "engine/reflect/ClassRegistry.h"

#include <unordered_map>

namespace lorimel {

namespace {

struct Classes {
    std::unordered_map<const std::type_info*, ComponentClass> byId;
    // These keys own no characters, so the text they view must outlive the map.
    std::unordered_map<std::string_view, ComponentClass> byName;
};

template <class Map>
const ComponentClass* FindIn(const Map& map, const typename Map::key_type& key)
{
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

} // namespace

void ClassRegistry::Add(const std::type_info& id, ComponentClass componentClass)
{
    Classes& classes = Immortal<Classes>();
    // A repeated id leaves before the name check, which would otherwise take it for a clash.
    if (!classes.byId.emplace(&id, componentClass).second)
        return;
    if (!classes.byName.emplace(componentClass.type->Name(), componentClass).second)
        throw std::logic_error("two component classes are named " + componentClass.type->Name());
}

const ComponentClass* ClassRegistry::Find(std::string_view name)
{
    return FindIn(Immortal<Classes>().byName, name);
}

const ComponentClass* ClassRegistry::Find(const std::type_info& id)
{
    return FindIn(Immortal<Classes>().byId, &id);
}

} // namespace lorimel
