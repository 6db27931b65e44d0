#pragma once

#include "engine/object/Component.h"
#include "liveops/EActivityType.h"

#include <set>
#include <string>

namespace lorimel {

/// Sits on the home screen. On each entry it fetches the activity list, if the player is logged in, and then shows the
/// notices that have come due: first every end notice, then every opening notice, one at a time and only while the
/// home screen is quiet.
class ActivityNotices final : public Component {
public:
    void OnHomeEntered();

    /// Has each entry button on the home screen look again.
    void RefreshEntryButtons() const;

private:
    enum class Stage { Idle, Fetching, Showing };

    void OnUpdate() override;
    /// False when none is due.
    bool ShowNextNotice();

    Stage stage_ = Stage::Idle;
    float quietSeconds_ = 0;
    /// What this entry has shown already, so that a notice that is closed without being settled is not shown again.
    std::set<std::string> shown_;
};

} // namespace lorimel
