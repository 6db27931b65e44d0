#pragma once

#include <nlohmann/json_fwd.hpp>

namespace lorimel {

template <class T, class>
struct JsonSerializer;

/// A JSON value whose objects keep their key order, and which converts a number only to a type that holds it. Include
/// Json.h to look inside one.
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t,
                                  double, std::allocator, JsonSerializer>;

} // namespace lorimel
