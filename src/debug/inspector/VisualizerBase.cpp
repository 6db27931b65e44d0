#include "debug/inspector/VisualizerBase.h"

namespace lorimel::inspection {

bool VisualizerBase::ApplyValueIfNotEqual(const InspectedValue& data, const Scalar& income)
{
    // By text, under which a NaN equals itself.
    const auto& type = data.TypeAs<ScalarType>();
    if (ScalarText(type.Get(data.address)) == ScalarText(income))
        return false;
    // A number typed past what the field holds changes nothing, as a text that is no number leaves an id alone.
    if (!type.Holds(income))
        return false;
    type.Edit(data.address, income);
    return true;
}

} // namespace lorimel::inspection
