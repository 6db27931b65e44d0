/*
 * Searches the parameters one by one by name, so the first of two equal names wins. Access for
 * writing appends what is missing, while access for reading leaves the record as it is.
 */
#include "match/board/level/LevelParameter.h"

namespace lorimel {

LevelParameter& Parameterized::operator[](std::string_view name)
{
    const auto found = std::ranges::find(parameters, name, &LevelParameter::name);
    return found != parameters.end() ? *found : parameters.emplace_back(LevelParameter{.name = std::string{name}});
}

const LevelParameter& Parameterized::operator[](std::string_view name) const
{
    // One shared object, so the reference returned for a missing name outlives the call.
    static const LevelParameter kMissing{.discolorExtension = {.discolorElementOfGroup = GeneratorGroup{nullptr}}};
    const auto found = std::ranges::find(parameters, name, &LevelParameter::name);
    return found != parameters.end() ? *found : kMissing;
}

bool Parameterized::HasParameter(std::string_view name) const
{
    return std::ranges::find(parameters, name, &LevelParameter::name) != parameters.end();
}

} // namespace lorimel
