#pragma once

#include "debug/inspector/InspectedValue.h"

namespace lorimel::inspection {

class Inspector;

/// Draws one kind of value. It keeps nothing about any one value; each `Inspect...` says whether it changed something.
class VisualizerBase {
public:
    virtual ~VisualizerBase() = default;

    /// Follows the name on the value's foldout.
    virtual std::string GetLabelPostfix(const InspectedValue& data) const { return {}; }

    /// The value's own row. Where a foldout shows the name already, the row goes on after it.
    virtual bool InspectSelf(Inspector& inspector, const std::string& name, const InspectedValue& data) const
    {
        return false;
    }

    virtual bool HasChildren(const InspectedValue& data) const { return false; }
    /// Without a foldout.
    virtual bool AlwaysShowChildren() const { return false; }

    /// Never called for an empty value.
    virtual bool InspectChildren(Inspector& inspector, const std::string& path, const InspectedValue& data) const
    {
        return false;
    }

protected:
    /// Sets a bool, number or text as the game would, so that a saved value marks the save as changed.
    static bool ApplyValueIfNotEqual(const InspectedValue& data, const Scalar& income);
};

} // namespace lorimel::inspection
