#include "engine/host/Heap.h"

#include <malloc.h>

#include <thread>

namespace lorimel {

void Heap::KeepHeadroom()
{
#ifdef __GLIBC__
    // Also fixes the size past which a block is mapped apart at the allocator's 128 KiB, rather than letting it follow
    // the largest block freed.
    ::mallopt(M_TOP_PAD, static_cast<int>(kHeadroomBytes));
#endif
}

void Heap::GiveBackFreePages()
{
#ifdef __GLIBC__
    std::thread([] {
        ::mallopt(M_TOP_PAD, static_cast<int>(kSettledHeadroomBytes));
        ::malloc_trim(kSettledHeadroomBytes);
    }).detach();
#endif
}

} // namespace lorimel
