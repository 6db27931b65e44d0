#pragma once

#include "framework/application/GlobalSystem.h"

namespace lorimel {

/// The match module's subsystem: it makes the GameController, and preloads the items that windows have in common.
// TODO(MatchGameSystem): PreloadAsset and the preloaded templates.
class MatchGameSystem final : public GlobalSystem<MatchGameSystem>, public IInitable {
public:
    void Init() override;
    void Release() override;

    void PreloadAsset() {}
};

} // namespace lorimel
