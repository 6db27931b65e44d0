#pragma once

#include "pack/steps/ContentStep.h"

namespace lorimel::pack {

/// Turns each `levels/**/NUMBER*.level` into the game's level file of that number, by the legends beside them.
/// It comes after the tables, which give the pieces their element ids.
class LevelStep final : public ContentStep {
public:
    void Pack(Content& content) override;
};

} // namespace lorimel::pack
