#pragma once

#include "pack/art/Drawing.h"
#include "pack/art/SvgDefinitions.h"

namespace lorimel::pack {

/// Adds a `*.defs.svg` file to what all drawings share.
void ReadSharedDefinitions(const SourceFile& file, SvgDefinitions& shared);

/// Splits an SVG file into its sprites, one for each variant. Throws ContentError.
std::vector<Drawing> ReadSheet(const SourceFile& file, const SvgDefinitions& shared);

} // namespace lorimel::pack
