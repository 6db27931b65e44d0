#pragma once

#include "pack/steps/ContentStep.h"

namespace lorimel::pack {

/// Packs the templates, every `Name.KIND.json` whose kind is registered, and plain texts.
class DocumentStep final : public ContentStep {
public:
    void Pack(Content& content) override;
};

} // namespace lorimel::pack
