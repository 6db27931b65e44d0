/*
 * Steps through UTF-8 and decodes it. Character starts are found by skipping continuation bytes,
 * so stepping works on malformed text too. At checks a sequence's length with Next, and Prefix
 * counts characters with it.
 */
#include "engine/text/Utf8.h"

#include <algorithm>
#include <bit>

namespace lorimel::utf8 {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr int kLongestSequence = 4;

bool Continues(char byte)
{
    return (byte & 0xC0) == 0x80;
}

} // namespace

std::size_t Next(std::string_view text, std::size_t offset)
{
    for (++offset; offset < text.size() && Continues(text[offset]);)
        ++offset;
    return std::min(offset, text.size());
}

std::size_t Previous(std::string_view text, std::size_t offset)
{
    while (offset > 0 && Continues(text[--offset])) {
    }
    return offset;
}

char32_t At(std::string_view text, std::size_t offset)
{
    const auto lead = static_cast<unsigned char>(text[offset]);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    // Refuses a stray continuation byte, a lead with too many ones, and a sequence with too few or
    // too many continuation bytes.
    if (length == 1 || length > kLongestSequence || Next(text, offset) != offset + length)
        return kReplacement;
    // The bytes E3 81 82 have three leading ones, which leaves 3 of the lead; six bits from each
    // other byte make 0x3042.
    char32_t code = lead & (0x7F >> length);
    for (const char byte : text.substr(offset + 1, length - 1))
        code = code << 6 | (byte & 0x3F);
    return code;
}

int Length(std::string_view text)
{
    return static_cast<int>(std::ranges::count_if(text, [](char byte) { return !Continues(byte); }));
}

std::string_view Prefix(std::string_view text, int count)
{
    std::size_t end = 0;
    for (; count > 0 && end < text.size(); --count)
        end = Next(text, end);
    return text.substr(0, end);
}

} // namespace lorimel::utf8
