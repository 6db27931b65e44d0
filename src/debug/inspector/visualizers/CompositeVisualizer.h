#pragma once

#include "debug/inspector/VisualizerBase.h"

namespace lorimel::inspection {

/// Whatever no other visualizer claims: a record with its fields, and any other type by its name alone.
class CompositeVisualizer final : public VisualizerBase {
public:
    bool InspectSelf(Inspector& inspector, const std::string& name, const InspectedValue& data) const override;
    bool HasChildren(const InspectedValue& data) const override { return data.type->As<RecordType>(); }
    bool InspectChildren(Inspector& inspector, const std::string& path, const InspectedValue& data) const override;
};

} // namespace lorimel::inspection
