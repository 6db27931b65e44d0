#pragma once

#include "pack/steps/ContentStep.h"

namespace lorimel::pack {

/// Joins the files of each table under `tables/` into one text asset, and checks the rows against their class.
class TableStep final : public ContentStep {
public:
    void Pack(Content& content) override;
};

} // namespace lorimel::pack
