#pragma once

#include <stdexcept>

namespace lorimel {

/// A text that does not spell what it should: a coordinate, a range, a level.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace lorimel
