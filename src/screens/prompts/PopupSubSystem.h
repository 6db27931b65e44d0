#pragma once

#include "engine/reflect/Describe.h"
#include "engine/time/DateTime.h"
#include "framework/application/GlobalSystem.h"

#include <vector>

namespace lorimel {

/// Decides when the player is asked to like the page, rate the game or connect an account. Prompts that fall due wait
/// in the `UIPopupManager`; whether one is done with, and when it may come again, is kept in the save.
class PopupSubSystem final : public GlobalSystem<PopupSubSystem> {
public:
    enum class PopupType { LikeUs, RateUs, BindFacebook };

    /// A row of the table "global_popup". It is due when exactly `place` levels have been finished, and from then on
    /// whenever a day's count of levels reaches `limitPerDay`.
    struct PopupData {
        PopupType type;
        int priority;
        int place;
        int limitPerDay;
    };

    void OnGameResReady();

    /// Counts a won level towards today's, after the player's level has risen, and passes both counts on.
    void OnLevelFinished();
    void OnWordLevelFinished(int levelCount, int todayLevelCount);

    bool CanPopUp(const PopupData& data) const;

    /// The earliest local time at which that prompt may come again. Nothing is kept for a type without a row.
    void SetNextPopupTime(PopupType type, const DateTime& time);
    void ClearPopupIntervalTime();

    void Finished(PopupType type);
    bool HasFinished(PopupType type) const;

private:
    std::vector<PopupData> popupCfgs_;
};

LORIMEL_ENUM(PopupSubSystem::PopupType, LikeUs, RateUs, BindFacebook)

} // namespace lorimel
