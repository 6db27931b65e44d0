#pragma once

#include "engine/core/JsonFwd.h"

#include <string>

namespace lorimel::pack {

/// Throws unless the row fits the class of that table.
void CheckRow(const std::string& table, const Json& row);

} // namespace lorimel::pack
