#pragma once

#include "engine/animation/clip/AnimationClip.h"

namespace lorimel {

/// Clips by name, in the order written. In JSON: `{"Shop_appear": "PopIn", "idle": {...}}`, or a list of names.
/// Each clip in a set carries the name that it has there.
class ClipSet {
public:
    /// Replaces a clip of the same name.
    void Add(const AssetRef<AnimationClip>& clip, std::string_view name);

    /// Empty when there is none.
    AssetRef<AnimationClip> Find(std::string_view name) const;
    const std::vector<AssetRef<AnimationClip>>& All() const { return clips_; }

    void ReadJson(const Json& json, const ReadContext& context);

private:
    std::vector<AssetRef<AnimationClip>> clips_;
};

} // namespace lorimel
