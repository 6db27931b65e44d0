#include "engine/core/Json.h"

namespace lorimel {

Json ParseJson(std::string_view text)
{
    // Copying and writing a value recurse, so outside text must not choose the depth of our stack.
    constexpr int kMaxDepth = 200;
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxDepth)
            throw std::runtime_error("JSON is nested too deeply");
        return true;
    };
    constexpr bool kThrow = true;
    constexpr bool kAllowComments = true;
    return Json::parse(text, limitDepth, kThrow, kAllowComments);
}

std::string ToText(const Json& json, int indent)
{
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

} // namespace lorimel
