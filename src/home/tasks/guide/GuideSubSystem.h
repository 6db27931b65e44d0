#pragma once

#include "framework/application/GlobalSystem.h"
#include "home/tasks/guide/GuideId.h"

#include <set>

namespace lorimel {

/// Knows which of the home's guides the player is through with, and which one is on the screen.
///
/// A guide with a save point (`save_depended`) is never saved itself: it is finished once that other guide is.
class GuideSubSystem final : public GlobalSystem<GuideSubSystem> {
public:
    /// A guide without a row counts as finished. Without `checkSave`, only what was finished ahead of its save point
    /// during this run counts.
    bool IsFinished(GuideId id, bool checkSave = true) const;
    void SetFinished(GuideId id);

    /// For developers: every guide shows again.
    void ResetStorage();

    void SetShowingGuide(GuideId id);
    void ClearShowingGuide() { showingGuide_ = GuideId::None; }
    bool IsShowingGuide() const { return showingGuide_ > GuideId::None; }
    GuideId GetShowingGuideId() const { return showingGuide_; }

private:
    std::set<GuideId> cacheGuideFinished_;
    GuideId showingGuide_ = GuideId::None;
};

} // namespace lorimel
