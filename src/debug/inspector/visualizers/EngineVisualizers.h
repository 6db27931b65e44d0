#pragma once

#include "debug/inspector/VisualizerBase.h"

namespace lorimel::inspection {

/// What a handle points at: a scene object with its pose, components and children, or a component with its fields.
class EngineObjectVisualizer final : public VisualizerBase {
public:
    /// Scene objects as a map by name, in which the second of a name is "Name[2]".
    static InspectedValue ByName(std::span<SceneObject* const> objects);

    bool InspectSelf(Inspector& inspector, const std::string& name, const InspectedValue& data) const override;
    bool HasChildren(const InspectedValue&) const override { return true; }
    bool InspectChildren(Inspector& inspector, const std::string& path, const InspectedValue& data) const override;
};

/// An asset's name.
class AssetVisualizer final : public VisualizerBase {
public:
    bool InspectSelf(Inspector& inspector, const std::string& name, const InspectedValue& data) const override;
};

/// Vectors, colours and rectangles, with their numbers right below.
class EngineTypeVisualizer final : public VisualizerBase {
public:
    bool InspectSelf(Inspector& inspector, const std::string& name, const InspectedValue& data) const override;
    bool HasChildren(const InspectedValue&) const override { return true; }
    bool AlwaysShowChildren() const override { return true; }
    bool InspectChildren(Inspector& inspector, const std::string& path, const InspectedValue& data) const override;
};

} // namespace lorimel::inspection
