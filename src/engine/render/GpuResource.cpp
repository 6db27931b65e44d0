#include "engine/render/GpuResource.h"

#include <atomic>

namespace lorimel {

void GpuResource::MarkChanged()
{
    // The packer makes textures and meshes on several threads.
    static std::atomic<std::uint64_t> lastRevision = 0;
    revision_ = ++lastRevision;
}

} // namespace lorimel
