/*
 * Compares two dotted version texts field by field as numbers, and throws on a field that it
 * cannot read.
 */
#include "framework/text/UpdateChecker.h"

#include "engine/core/Strings.h"

#include <stdexcept>

namespace lorimel {

namespace {

int NumberOf(const std::string& field)
{
    const std::optional<int> number = ParseNumber<int>(field);
    if (!number)
        throw std::invalid_argument("not a version number: " + field);
    return *number;
}

} // namespace

bool UpdateChecker::isVersionUpGrade(std::string_view versionSaved, std::string_view versionCurrent) const
{
    if (versionSaved.empty() || versionCurrent.empty())
        return false;

    const std::vector<std::string> saved = Split(versionSaved, '.');
    const std::vector<std::string> current = Split(versionCurrent, '.');
    for (std::size_t i = 0; i < saved.size() && i < current.size(); ++i) {
        // The first difference decides, and later fields are not even parsed. Comparing numbers,
        // not text, makes "1.10" newer than "1.9".
        if (NumberOf(saved[i]) != NumberOf(current[i]))
            return NumberOf(saved[i]) < NumberOf(current[i]);
    }
    // All the shared fields are equal, so extra ones on either side do not count.
    return false;
}

} // namespace lorimel
