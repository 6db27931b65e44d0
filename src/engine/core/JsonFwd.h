#pragma once

#include <nlohmann/json_fwd.hpp>

namespace lorimel {

/// A JSON value whose objects keep their key order. Include Json.h to look inside one.
using Json = nlohmann::ordered_json;

} // namespace lorimel
