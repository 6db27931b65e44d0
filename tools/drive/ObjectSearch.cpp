#include "drive/ObjectSearch.h"

#include "engine/core/Strings.h"
#include "engine/object/Scene.h"

namespace lorimel::drive {
namespace {

constexpr std::string_view kCloneMark = "(Clone)";

bool IsCalled(std::string_view name, std::string_view wanted)
{
    while (name != wanted && name.ends_with(kCloneMark))
        name.remove_suffix(kCloneMark.size());
    return name == wanted || wanted == "*";
}

bool EndsIn(const SceneObject* object, std::span<const std::string> names)
{
    if (names.empty())
        return true;
    if (!object)
        return false;
    const SceneObject* parent = object->Parent().Get();
    const std::span<const std::string> before = names.first(names.size() - 1);
    if (names.back() == "**")
        return EndsIn(object, before) || EndsIn(parent, names);
    return IsCalled(object->Name(), names.back()) && EndsIn(parent, before);
}

void Walk(std::span<SceneObject* const> objects, Search search, const std::function<void(SceneObject&)>& visit)
{
    for (SceneObject* object : objects) {
        if (object->IsDoomed() || (search == Search::Active && !object->ActiveSelf()))
            continue;
        visit(*object);
        Walk(object->ChildView(), search, visit);
    }
}

/// Takes a closing "[N]" off the path.
std::optional<std::size_t> TakeOrdinal(std::string_view& tail)
{
    const std::size_t open = tail.rfind('[');
    if (!tail.ends_with(']') || open == std::string_view::npos)
        return std::nullopt;
    const auto ordinal = ParseNumber<std::size_t>(tail.substr(open + 1, tail.size() - open - 2));
    if (ordinal)
        tail = tail.substr(0, open);
    return ordinal;
}

} // namespace

bool HasPath(const SceneObject& object, std::string_view tail)
{
    return EndsIn(&object, Split(tail, '/'));
}

void ForEachObject(Search search, const std::function<void(SceneObject&)>& visit)
{
    Walk(Scene::Roots(), search, visit);
}

std::vector<Handle<SceneObject>> FindObjects(std::string_view tail, Search search)
{
    const std::optional<std::size_t> ordinal = TakeOrdinal(tail);
    const std::vector<std::string> names = Split(tail, '/');
    std::vector<Handle<SceneObject>> found;
    std::size_t matches = 0;
    ForEachObject(search, [&](SceneObject& object) {
        if (EndsIn(&object, names) && (!ordinal || ++matches == *ordinal))
            found.emplace_back(&object);
    });
    return found;
}

} // namespace lorimel::drive
