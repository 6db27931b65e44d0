#pragma once

#include "engine/object/SceneObject.h"

#include <map>

namespace lorimel {

/// The parts of a model by name. Of two with the same name, the first counts.
class Skeleton {
public:
    explicit Skeleton(std::span<const Handle<SceneObject>> transforms = {});

    /// Empty for an unknown name.
    Handle<SceneObject> GetBone(std::string_view name) const;

private:
    std::map<std::string, Handle<SceneObject>, std::less<>> bones_;
};

} // namespace lorimel
