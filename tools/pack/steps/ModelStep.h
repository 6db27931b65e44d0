#pragma once

#include "pack/steps/ContentStep.h"

namespace lorimel::pack {

/// Bakes the models of `rooms/` into templates and meshes, and takes the pictures of them that drawings may show.
class ModelStep final : public ContentStep {
public:
    void Pack(Content& content) override;
};

} // namespace lorimel::pack
