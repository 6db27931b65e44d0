#pragma once

#include "framework/application/GlobalSystem.h"

namespace lorimel {

/// Fetches a room's missing bundles in the background.
// TODO(AutoResDownloader): all of it.
class AutoResDownloader final : public GlobalSystem<AutoResDownloader> {};

} // namespace lorimel
