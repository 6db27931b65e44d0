/*
 * Presents a hand-made member list as a container, with the member names as keys. Get supplies the
 * value to draw, and Set passes an edited one to the member's callback.
 */
#include "debug/inspector/visualizers/StaticVisualizer.h"

namespace lorimel::inspection {
namespace {

// Of two members with one name, the first is found. The pointer leads into the list and holds only
// while that is unchanged.
const StaticClass::Member* FindMember(const InspectedValue& collection, const std::string& name)
{
    const std::vector<StaticClass::Member>& members = collection.As<StaticClass>().members;
    const auto found = std::ranges::find(members, name, &StaticClass::Member::name);
    return found == members.end() ? nullptr : &*found;
}

} // namespace

GUIContainerTools::KeyList StaticVisualizer::Keys(const InspectedValue& collection) const
{
    KeyList keys;
    for (const StaticClass::Member& member : collection.As<StaticClass>().members)
        keys.push_back(member.name);
    return keys;
}

InspectedValue StaticVisualizer::Get(const InspectedValue& collection, const std::string& key) const
{
    const StaticClass::Member* member = FindMember(collection, key);
    // An unknown name yields an empty value.
    return member ? member->value : InspectedValue{};
}

void StaticVisualizer::Set(const InspectedValue& collection, const std::string& key, const InspectedValue& value) const
{
    // A member without a callback ignores the edit.
    if (const StaticClass::Member* member = FindMember(collection, key); member && member->set)
        member->set(value);
}

} // namespace lorimel::inspection
