/*
 * Keeps a process-wide list of scene objects for each tag. Components enter their object on
 * creation and take it out on destruction, and the static getters read the same lists.
 */
#include "framework/components/ObjectTag.h"

#include "engine/core/Immortal.h"
#include "engine/core/Random.h"

#include <map>

namespace lorimel {

namespace {

struct Registry {
    std::map<std::string, std::vector<Handle<SceneObject>>> objects;
};

// Looking up an unknown tag adds an empty list for it, so the reference can be read or appended to
// at once.
std::vector<Handle<SceneObject>>& Tagged(const std::string& tag)
{
    return Immortal<Registry>().objects[tag];
}

} // namespace

// Returns a copy, so a caller may create or destroy tagged objects while going through it.
std::vector<Handle<SceneObject>> ObjectTag::Get(const std::string& tag)
{
    return Tagged(tag);
}

Handle<SceneObject> ObjectTag::GetFirst(const std::string& tag)
{
    const auto& objects = Tagged(tag);
    return objects.empty() ? nullptr : objects.front();
}

Handle<SceneObject> ObjectTag::GetRandom(const std::string& tag)
{
    const auto& objects = Tagged(tag);
    return objects.empty() ? nullptr : objects[Random::Range(0, static_cast<int>(objects.size()))];
}

void ObjectTag::OnCreate()
{
    // Remembered so that OnDestroy searches the right list even if the public tag has changed
    // since.
    registeredTag_ = tag;
    Tagged(tag).push_back(OwnerHandle());
}

void ObjectTag::OnDestroy()
{
    auto& objects = Tagged(registeredTag_);
    if (const auto found = std::ranges::find(objects, OwnerHandle()); found != objects.end())
        objects.erase(found);
}

} // namespace lorimel
