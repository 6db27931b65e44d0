#pragma once

#include "match/session/goals/ILevelGoal.h"

namespace lorimel {

/// Fills its object with live counters of the running level's goals, each time that it is switched on.
class TargetPanel : public Component {
public:
    /// New counters that follow the running level's goals. With `isTarget`, collected pieces fly to them.
    static ILevelGoal::Counters LiveCounters(bool isTarget);
    /// Makes these the container's only children.
    static void Fill(const Handle<SceneObject>& container, const ILevelGoal::Counters& counters);

protected:
    virtual ILevelGoal::Counters EmitCounters() { return LiveCounters(false); }

private:
    void OnEnable() override { Fill(OwnerHandle(), EmitCounters()); }
};

/// The same with counters that stand still, for a level that need not be running.
class TargetPanelPreview final : public TargetPanel {
    LORIMEL_DESCRIBE(TargetPanelPreview, Component, type_)

    ILevelGoal::Counters EmitCounters() override;

    PreviewType type_ = PreviewType::Target;
};

} // namespace lorimel
