/*
 * Reads insets from one, two or four numbers and writes them as four.
 */
#include "engine/ui/Insets.h"

#include "engine/core/Json.h"
#include "engine/reflect/TypeInfo.h"

namespace lorimel {

void Insets::ReadJson(const Json& json, const ReadContext&)
{
    const auto values = json.is_array() ? json.get<std::vector<float>>() : std::vector{json.get<float>()};
    const std::size_t count = values.size();
    // Also keeps an empty array from the remainders below. Short lists repeat: [8, 4] gives left
    // 8, bottom 4, right 8, top 4.
    if (count != 1 && count != 2 && count != 4)
        throw ReadError("expected a number, [horizontal, vertical] or [left, bottom, right, top]");
    *this = {values[0], values[1 % count], values[2 % count], values[3 % count]};
}

void Insets::WriteJson(Json& json) const
{
    json = {left, bottom, right, top};
}

} // namespace lorimel
