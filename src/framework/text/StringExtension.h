#pragma once

#include <string_view>

namespace lorimel {

class StringExtension {
public:
    /// Tables write "none" for a cell that is left empty on purpose.
    static bool IsEmptyString(std::string_view text) { return text.empty() || text == "none"; }
};

/// Orders longer texts first.
struct StringLengthComparer {
    static int Compare(std::string_view x, std::string_view y) { return (x.size() < y.size()) - (x.size() > y.size()); }

    bool operator()(std::string_view x, std::string_view y) const { return Compare(x, y) < 0; }
};

} // namespace lorimel
