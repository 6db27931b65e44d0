/*
 * Holds clips in a list where Add keeps each name to one entry, searched from the front. ReadJson
 * empties the list, fills it through Add in the order written, and only then checks that each
 * named next clip exists, since a clip may name one further down.
 */
#include "engine/animation/clip/ClipSet.h"

#include "engine/core/Json.h"
#include "engine/reflect/TypeOf.h"

namespace lorimel {

void ClipSet::Add(const AssetRef<AnimationClip>& clip, std::string_view name)
{
    // Renaming happens on a copy, so the asset that others share keeps its own name.
    AssetRef<AnimationClip> named = clip;
    if (clip->Name() != name) {
        named = MakeAsset<AnimationClip>(*clip);
        named->SetName(std::string{name});
    }
    const auto old = std::ranges::find(clips_, Find(name));
    if (old == clips_.end())
        clips_.push_back(named);
    else
        *old = named;
}

AssetRef<AnimationClip> ClipSet::Find(std::string_view name) const
{
    const auto found = std::ranges::find_if(clips_, [&](const auto& clip) { return clip->Name() == name; });
    return found == clips_.end() ? nullptr : *found;
}

void ClipSet::ReadJson(const Json& json, const ReadContext& context)
{
    if (!json.is_structured())
        throw ReadError("expected clips by name");
    clips_.clear();
    for (const auto& [key, value] : json.items()) {
        try {
            AssetRef<AnimationClip> clip;
            lorimel::ReadJson(clip, value, context);
            // A list entry is named by its last part: "Ui/PopIn" becomes "PopIn".
            const std::string name = json.is_array() ? Split(value.get<std::string>(), '/').back() : key;
            Add(clip ? clip : MakeAsset<AnimationClip>(), name);
        } catch (const std::exception& error) {
            throw ReadError::Within(key, error);
        }
    }
    for (const auto& clip : clips_) {
        if (!clip->Next().empty() && !Find(clip->Next()))
            throw ReadError::Within(clip->Name(), ReadError("there is no next clip \"" + clip->Next() + "\""));
    }
}

} // namespace lorimel
