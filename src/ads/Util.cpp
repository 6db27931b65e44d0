/*
 * Converts texts and numbers for the plug-in layer without keeping any state.
 */
#include "ads/Util.h"

#include "ads/Constants.h"
#include "engine/core/Strings.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>

namespace lorimel {

std::string Util::RemoveEmojiFromString(std::string_view text)
{
    // In UTF-8 exactly those characters take four bytes.
    constexpr unsigned char kFourByteLead = 0xF0;

    std::string kept;
    for (std::size_t at = 0; at < text.size();) {
        // A lead byte skips itself and the three bytes after it, so the input must be whole UTF-8
        // characters; shorter ones are copied byte by byte.
        if (static_cast<unsigned char>(text[at]) >= kFourByteLead)
            at += 4;
        else
            kept += text[at++];
    }
    return kept;
}

std::vector<std::string> Util::DecodeEngineMessage(std::string_view message)
{
    return message.empty() ? std::vector<std::string>{} : Split(message, Constants::kEngineMessageDelimiter);
}

std::vector<std::string> Util::DecodeStructString(std::string_view text)
{
    return text.empty() ? std::vector<std::string>{} : Split(text, Constants::kStructDelimiter);
}

std::string Util::EncodeStructString(const std::vector<std::string>& pieces)
{
    // No pieces and one empty piece both give an empty text, which decodes to no pieces.
    return fmt::to_string(fmt::join(pieces, std::string_view{&Constants::kStructDelimiter, 1}));
}

int Util::Float01MapToInteger(float value01, int a, int b)
{
    const auto [low, high] = std::minmax(a, b);
    // For 0.25 between 10 and 0, low is 0 and high 10, and 2.5 rounds up to 3. Fractions above 1
    // are capped at high.
    return std::min(low + static_cast<int>(std::ceil(static_cast<float>(high - low) * value01)), high);
}

} // namespace lorimel
