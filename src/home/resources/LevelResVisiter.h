#pragma once

#include "framework/application/GlobalSystem.h"

#include <string>

namespace lorimel {

/// Knows which bundles a room or a chapter needs, and which of them are missing.
// TODO(LevelResVisiter): the look-ups.
class LevelResVisiter final : public GlobalSystem<LevelResVisiter> {
public:
    /// One bundle to fetch.
    struct FileInfo {
        std::string key;
        std::string md5;
        std::string group;
    };
};

} // namespace lorimel
