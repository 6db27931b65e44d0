/// The digest behind the login checksum.
#pragma once

#include <string>
#include <string_view>

namespace lorimel {

class Sha1 {
public:
    /// As 40 lower-case hexadecimal digits.
    static std::string HashEx(std::string_view text);
    /// In standard Base64.
    static std::string Hash(std::string_view text);
};

} // namespace lorimel
