#include "protocol/RC4.h"

#include <array>
#include <cstdint>
#include <numeric>
#include <stdexcept>

namespace lorimel {

// Written out because OpenSSL 3 keeps this cipher in a legacy provider that a system need not have.
std::string RC4::Encrypt(std::string_view key, std::string_view data)
{
    if (key.empty())
        throw std::invalid_argument{"the cipher key is empty"};

    std::array<std::uint8_t, 256> state{};
    std::iota(state.begin(), state.end(), std::uint8_t{0});
    std::uint8_t j = 0;
    for (std::size_t index = 0; index < state.size(); ++index) {
        j += state[index] + static_cast<std::uint8_t>(key[index % key.size()]);
        std::swap(state[index], state[j]);
    }

    std::string result{data};
    std::uint8_t i = 0;
    j = 0;
    for (char& byte : result) {
        j += state[++i];
        std::swap(state[i], state[j]);
        byte = static_cast<char>(byte ^ state[static_cast<std::uint8_t>(state[i] + state[j])]);
    }
    return result;
}

} // namespace lorimel
