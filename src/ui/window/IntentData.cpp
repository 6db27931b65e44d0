/*
 * Builds the error for window data that is absent or of the wrong type, naming the index and both
 * types.
 */
#include "ui/window/IntentData.h"

#include "engine/core/Fault.h"

#include <fmt/format.h>

namespace lorimel {

void IntentData::ThrowMismatch(std::size_t index, const std::type_info& wanted) const
{
    // Has goes first, since indexing past the end is undefined.
    const std::string found = Has(index) ? PlainName((*this)[index].type()) : "missing";
    throw std::invalid_argument(fmt::format("intent data [{}] is {}, not {}", index, found, PlainName(wanted)));
}

} // namespace lorimel
