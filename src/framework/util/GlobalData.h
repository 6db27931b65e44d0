#pragma once

#include "framework/assets/PathFile.h"

namespace lorimel {

struct GlobalData {
    /// Makes the chapter, room and item lists show their table ids. The developer menu switches it.
    static inline bool g_ShowId = false;
    static inline PathFile g_pathFile;
};

} // namespace lorimel
