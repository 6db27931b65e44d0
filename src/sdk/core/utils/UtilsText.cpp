/*
 * Turns numbers, sizes, times and player ids into text for display, filters characters out of
 * texts, and hashes and parses them. The filters walk UTF-8 one whole character at a time through
 * a shared helper, so a multi-byte character is kept or dropped as a unit. Nothing here keeps
 * state between calls.
 */
#include "engine/core/Strings.h"
#include "engine/text/Utf8.h"
#include "sdk/core/Utils.h"
#include "sdk/core/crypto/Digest.h"

#include <hb.h>

#include <regex>

namespace lorimel::Utils {

namespace {

// Added when an id is written and subtracted when it is read. Changing it would make every id
// already written down lead to another player.
constexpr std::uint64_t kPlayerIdOffset = 11'715'540;
constexpr int kHexadecimal = 16;
constexpr char32_t kLastBasicCharacter = 0xFFFF;

std::string GroupDigits(std::string number)
{
    constexpr std::size_t kGroup = 3;
    const std::size_t firstDigit = number.starts_with('-') ? 1 : 0;
    // Works leftwards from the decimal point, or from the end if there is none, so that earlier
    // insertions do not shift later ones: 1234567 becomes 1234,567 and then 1,234,567. Counting
    // from the first digit keeps a comma from following the minus sign in -123.
    for (std::size_t end = std::min(number.find('.'), number.size()); end > firstDigit + kGroup; end -= kGroup)
        number.insert(end - kGroup, ",");
    return number;
}

static_assert(sizeof(wchar_t) == sizeof(char32_t), "a wide text holds whole characters");

std::wstring Widen(std::string_view text)
{
    std::wstring characters;
    for (std::size_t at = 0; at < text.size(); at = utf8::Next(text, at))
        characters += static_cast<wchar_t>(utf8::At(text, at));
    return characters;
}

/// `unwanted` is asked once for each character, in order.
std::string RemoveIf(std::string_view text, auto unwanted)
{
    std::string kept;
    for (std::size_t at = 0; at < text.size(); at = utf8::Next(text, at)) {
        if (!unwanted(utf8::At(text, at)))
            kept += text.substr(at, utf8::Next(text, at) - at);
    }
    return kept;
}

bool IsUnprintable(char32_t character)
{
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), character)) {
    case HB_UNICODE_GENERAL_CATEGORY_CONTROL:
    case HB_UNICODE_GENERAL_CATEGORY_FORMAT:
    case HB_UNICODE_GENERAL_CATEGORY_UNASSIGNED:
    case HB_UNICODE_GENERAL_CATEGORY_PRIVATE_USE:
    case HB_UNICODE_GENERAL_CATEGORY_SURROGATE:
        return true;
    default:
        // Everything beyond the basic plane goes too, whatever its category, which takes in most
        // emoji.
        return character > kLastBasicCharacter;
    }
}

} // namespace

std::string FormatNumber(std::int64_t number)
{
    return GroupDigits(std::to_string(number));
}

std::string FormatMoney(float amount)
{
    // The sign is set before the dollar and the amount formatted without it: -1234.5 gives
    // -$1,234.50.
    return (amount < 0 ? "-$" : "$") + GroupDigits(fmt::format("{:.2f}", std::abs(amount)));
}

std::string FormatSize(float bytes)
{
    constexpr float kKilobyte = 1024;
    constexpr float kMegabyte = kKilobyte * kKilobyte;
    constexpr float kLeastShown = 0.1f;

    if (bytes <= 0)
        return "0K";
    if (bytes < kMegabyte)
        return fmt::format("{:.1f}K", std::max(bytes / kKilobyte, kLeastShown));
    return fmt::format("{:.1f}M", bytes / kMegabyte);
}

std::string GetTimeString(std::string format, int seconds)
{
    struct Unit {
        std::string_view padded;
        std::string_view plain;
        std::int64_t milliseconds;
    };
    constexpr Unit kUnits[] = {
        {"%dd", "%d", 86'400'000}, {"%hh", "%h", 3'600'000}, {"%mm", "%m", 60'000}, {"%ss", "%s", 1000}};
    // Stands in for "%ms" meanwhile, or the minutes would take its "%m".
    constexpr std::string_view kMilliseconds = "\x1f";

    format = ReplaceAll(format, "%ms", kMilliseconds);
    const std::int64_t total = seconds * std::int64_t{1000};
    std::int64_t left = total;
    for (const Unit& unit : kUnits) {
        const std::int64_t count = left / unit.milliseconds;
        // Looked up before the replacement, which removes the placeholder. The plain form is also
        // the start of the padded one, so this finds either.
        const bool shown = format.find(unit.plain) != std::string::npos;
        if (format.find(unit.padded) != std::string::npos)
            format = ReplaceAll(format, unit.padded, fmt::format("{:02}", count));
        else
            format = ReplaceAll(format, unit.plain, std::to_string(count));
        // A unit that is not shown takes nothing away, so the next one counts from the whole
        // total: 3661 seconds as "%mm:%ss" give 61:01, and as "%hh:%mm:%ss" 01:01:01.
        left = shown ? total % unit.milliseconds : total;
    }
    return ReplaceAll(format, kMilliseconds, std::to_string(left));
}

std::string GetLevelDisplay(int levelId)
{
    constexpr int kLevelsPerChapter = 100;
    return std::to_string(levelId % kLevelsPerChapter);
}

std::string RemoveEmoji(std::string_view text, std::string_view pattern)
{
    // The standard library's expressions know no Unicode categories.
    if (pattern == R"(\p{C})")
        return Validate(text);

    const std::wstring characters = Widen(text);
    const std::wregex expression{Widen(pattern)};
    // One flag for each character, not each byte, since the matches are found in the widened text
    // and their positions count characters.
    std::vector<bool> matched(characters.size());
    for (std::wsregex_iterator match{characters.begin(), characters.end(), expression}, end; match != end; ++match)
        std::fill_n(matched.begin() + match->position(), match->length(), true);
    // The iterator stays in step with the text only because the predicate is asked once per
    // character, in order.
    return RemoveIf(text, [next = matched.cbegin()](char32_t) mutable { return *next++; });
}

std::string Validate(std::string_view text)
{
    return RemoveIf(text, IsUnprintable);
}

std::string ValidateEx(std::string_view text)
{
    static constexpr std::pair<char32_t, char32_t> kEmoji[] = {
        {0x1F300, 0x1F5FF}, {0x1F910, 0x1F918}, {0x1F980, 0x1F984}, {0x1F9C0, 0x1F9C0}};
    return RemoveIf(text, [](char32_t character) {
        return std::ranges::any_of(kEmoji,
                                   [&](auto range) { return character >= range.first && character <= range.second; });
    });
}

std::string GetMD5Hash(std::string_view text)
{
    constexpr char32_t kLastAscii = 0x7F;
    std::string ascii;
    // Each character outside ASCII becomes one question mark, so texts that differ only in such
    // characters have the same hash.
    for (const char32_t character : Widen(text))
        ascii += character <= kLastAscii ? static_cast<char>(character) : '?';
    return ToUpper(Digest::Md5Hex(ascii));
}

NameValueCollection ParseQueryString(std::string_view text)
{
    if (const std::size_t mark = text.find('?'); mark != std::string_view::npos)
        text.remove_prefix(mark + 1);

    NameValueCollection query;
    for (const std::string& piece : Split(text, '&')) {
        const std::vector<std::string> parts = Split(piece, '=');
        // A piece without exactly one equals sign is still added under its name, with an empty
        // value. Names and values are not percent-decoded here.
        query.Add(parts.front(), parts.size() == 2 ? parts.back() : "");
    }
    return query;
}

std::string PlayerIdToString(std::uint64_t playerId)
{
    // Lower-case and without a prefix: player 1 is written as b2c3d5.
    return fmt::format("{:x}", playerId + kPlayerIdOffset);
}

std::uint64_t StringToPlayerId(std::string_view text)
{
    std::uint64_t shown = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), shown, kHexadecimal);
    // The whole text must be used up, so an empty text, a "0x" prefix, trailing characters or a
    // number too large for 64 bits all throw.
    if (error != std::errc{} || end != text.data() + text.size())
        throw std::invalid_argument("A player id is a hexadecimal number");
    return shown - kPlayerIdOffset;
}

} // namespace lorimel::Utils
