#include "ads/Util.h"

#include <algorithm>

namespace lorimel {

std::string Util::RemoveEmojiFromString(std::string_view text)
{
    // In UTF-8 exactly those characters take four bytes.
    constexpr unsigned char kFourByteLead = 0xF0;

    std::string kept;
    for (std::size_t at = 0; at < text.size();) {
        if (static_cast<unsigned char>(text[at]) >= kFourByteLead)
            at += 4;
        else
            kept += text[at++];
    }
    return kept;
}

} // namespace lorimel
