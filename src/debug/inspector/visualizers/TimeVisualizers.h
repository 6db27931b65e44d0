#pragma once

#include "debug/inspector/VisualizerBase.h"

namespace lorimel::inspection {

/// A `DateTime`: its text and its ticks can be edited, and its kind stays.
class DateTimeVisualizer final : public VisualizerBase {
public:
    std::string GetLabelPostfix(const InspectedValue& data) const override;
    bool InspectSelf(Inspector& inspector, const std::string& name, const InspectedValue& data) const override;
    bool HasChildren(const InspectedValue&) const override { return true; }
    bool InspectChildren(Inspector& inspector, const std::string& path, const InspectedValue& data) const override;
};

/// A `TimeSpan` as [-][d.]hh:mm:ss[.fffffff]. It also reads a bare number of days, and hh:mm.
class TimeSpanVisualizer final : public VisualizerBase {
public:
    bool InspectSelf(Inspector& inspector, const std::string& name, const InspectedValue& data) const override;
};

/// An integer marked with `UnixTimestampAttribute`, as local time.
class UnixTimeStampVisualizer final : public VisualizerBase {
public:
    std::string GetLabelPostfix(const InspectedValue& data) const override;
    bool InspectSelf(Inspector& inspector, const std::string& name, const InspectedValue& data) const override;
    bool HasChildren(const InspectedValue&) const override { return true; }
    bool InspectChildren(Inspector& inspector, const std::string& path, const InspectedValue& data) const override;
};

} // namespace lorimel::inspection
