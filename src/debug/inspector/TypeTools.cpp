#include "debug/inspector/TypeTools.h"

#include "engine/core/Immortal.h"
#include "engine/core/Strings.h"

#include <map>

namespace lorimel::inspection {
namespace {

using MarksByField = std::map<const Field*, std::unique_ptr<const IMark>>;

} // namespace

void TypeTools::Annotate(const Field& field, std::unique_ptr<const IMark> mark)
{
    Immortal<MarksByField>()[&field] = std::move(mark);
}

const IMark* TypeTools::GetAttribute(const Field& field)
{
    const MarksByField& marks = Immortal<MarksByField>();
    const auto found = marks.find(&field);
    return found == marks.end() ? nullptr : found->second.get();
}

void TypeTools::TrySort(std::vector<std::string>& keys)
{
    const auto number = [](const std::string& key) { return ParseNumber<std::int64_t>(key); };
    if (std::ranges::all_of(keys, &std::optional<std::int64_t>::has_value, number))
        std::ranges::sort(keys, {}, number);
    else
        std::ranges::sort(keys);
}

} // namespace lorimel::inspection
