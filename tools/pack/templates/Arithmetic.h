#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace lorimel::pack {

/// Works out a formula such as "($i - 1) * 120" or "floor($i / 3)". Throws std::runtime_error for a malformed one.
double Evaluate(std::string_view formula, const std::function<double(const std::string&)>& valueOf);

} // namespace lorimel::pack
