/*
 * Looks for the first amount in an activity's settings that lies outside 0 to kMaxRewardAmount.
 * Fault parses the text, and FaultIn walks it depth first, building the path as it goes: a -1
 * under "n" in the first "activityconfig" element is reported as "settings.activityconfig[0].n is
 * -1" with the range. Numbers are tested directly, texts through BarListFits.
 */
#include "liveops/SettingsAmounts.h"

#include "engine/core/Json.h"
#include "engine/http/PeerLimits.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace lorimel {
namespace {

constexpr auto kMaxAmount = static_cast<double>(peer_limits::kMaxRewardAmount);

bool Fits(double number)
{
    // NaN fails both comparisons and so does not fit.
    return number >= 0 && number <= kMaxAmount;
}

/// A text made of nothing but whole numbers between bars, each of which fits; any other text is no number.
bool BarListFits(std::string_view text)
{
    if (text.empty() || text.find_first_not_of("-0123456789|") != std::string_view::npos)
        return true;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t bar = std::min(text.find('|', start), text.size());
        const std::string_view part = text.substr(start, bar - start);
        std::int64_t number = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
        // "5|-1" fails at its second part. An empty part, as in "1||2", is no number and passes,
        // but one too long for 64 bits is refused.
        if (error == std::errc::result_out_of_range || (error == std::errc{} && !Fits(static_cast<double>(number))))
            return false;
        // Without a further bar this steps past the size and ends the loop.
        start = bar + 1;
    }
    return true;
}

std::optional<std::string> FaultIn(const Json& value, const std::string& where)
{
    switch (value.type()) {
    case Json::value_t::object:
        for (const auto& [key, member] : value.items()) {
            if (auto why = FaultIn(member, where + "." + key))
                return why;
        }
        return std::nullopt;
    case Json::value_t::array:
        for (std::size_t index = 0; index < value.size(); ++index) {
            if (auto why = FaultIn(value[index], fmt::format("{}[{}]", where, index)))
                return why;
        }
        return std::nullopt;
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
        if (!Fits(value.get<double>()))
            return fmt::format("{} is {}, outside 0 to {}", where, value.dump(), peer_limits::kMaxRewardAmount);
        return std::nullopt;
    case Json::value_t::string:
        if (!BarListFits(value.get_ref<const std::string&>()))
            return fmt::format("{} is \"{}\", with a number outside 0 to {}", where,
                               value.get_ref<const std::string&>(), peer_limits::kMaxRewardAmount);
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<std::string> SettingsAmounts::Fault(const std::string& settings)
{
    if (settings.empty())
        return std::nullopt;
    Json json;
    try {
        json = ParseJson(settings);
    } catch (const std::exception&) {
        // Text that cannot be parsed has no amounts to judge, so it is not reported here.
        return std::nullopt;
    }
    return FaultIn(json, "settings");
}

} // namespace lorimel
