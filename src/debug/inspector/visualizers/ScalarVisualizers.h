#pragma once

#include "debug/inspector/VisualizerBase.h"

namespace lorimel::inspection {

/// Bools, characters and numbers, and whatever has not even a type. A number too large for its field keeps its low
/// bits.
class PrimitiveVisualizer final : public VisualizerBase {
public:
    bool InspectSelf(Inspector& inspector, const std::string& name, const InspectedValue& data) const override;
};

class StringVisualizer final : public VisualizerBase {
public:
    bool InspectSelf(Inspector& inspector, const std::string& name, const InspectedValue& data) const override;
};

/// Shows the value's name, and does not edit it.
class EnumVisualizer final : public VisualizerBase {
public:
    bool InspectSelf(Inspector& inspector, const std::string& name, const InspectedValue& data) const override;
};

} // namespace lorimel::inspection
