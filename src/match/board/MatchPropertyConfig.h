#pragma once

#include "framework/singleton/CommonSingleton.h"

#include <string>

namespace lorimel {

/// Where the match module's assets lie.
// TODO(MatchPropertyConfig): the other paths.
struct MatchPropertyConfig final : CommonSingleton<MatchPropertyConfig> {
    const std::string music_prefix = "UI/Basic/Audios/BGM";
    const std::string sound_prefix = "UI/Basic/Audios/Sound";
};

} // namespace lorimel
