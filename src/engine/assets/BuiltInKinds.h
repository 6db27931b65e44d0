#pragma once

#include "engine/assets/AssetKinds.h"

namespace lorimel {

inline constexpr const char* kShaderKind = "shader";

/// Texts, templates, and everything that the renderer draws with.
std::vector<AssetKind> BuiltInKinds();

} // namespace lorimel
