#include "engine/host/Heap.h"

#include <malloc.h>

namespace lorimel {

void Heap::KeepHeadroom()
{
#ifdef __GLIBC__
    // Also fixes the size past which a block is mapped apart at the allocator's 128 KiB, rather than letting it follow
    // the largest block freed.
    ::mallopt(M_TOP_PAD, static_cast<int>(kHeadroomBytes));
#endif
}

} // namespace lorimel
