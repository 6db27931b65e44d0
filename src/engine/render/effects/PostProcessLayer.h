#pragma once

#include "engine/render/effects/PostProcessVolume.h"

namespace lorimel {

/// While it runs, its camera's solid meshes get the look of the first active volume.
class PostProcessLayer final : public Component {
public:
    /// The running volumes that have some weight.
    std::vector<Handle<PostProcessVolume>> ActiveVolumes() const
    {
        std::vector<Handle<PostProcessVolume>> volumes;
        for (PostProcessVolume* volume : PostProcessVolume::Running()) {
            if (volume->weight > 0)
                volumes.emplace_back(volume);
        }
        return volumes;
    }
};

} // namespace lorimel
