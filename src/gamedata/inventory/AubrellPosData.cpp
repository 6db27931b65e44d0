/*
 * Writes one parameter of a tag as text for analytics.
 */
#include "gamedata/inventory/AubrellPosData.h"

#include <fmt/format.h>

namespace lorimel {

std::string AubrellPosData::ParamText(std::size_t index) const
{
    if (index >= m_Params.size())
        return {};
    // Handled before the visit, because fmt would write a bool in lower case.
    if (const bool* flag = std::get_if<bool>(&m_Params[index]))
        return *flag ? "True" : "False";
    return std::visit([](const auto& value) { return fmt::to_string(value); }, m_Params[index]);
}

} // namespace lorimel
