/*
 * Shows due activity notices one by one after the home screen is entered. OnHomeEntered moves
 * stage_ to Fetching or straight to Showing, the request's answer moves it on, and OnUpdate opens
 * a notice after each quiet half second until none is left and the stage goes Idle.
 */
#include "liveops/ActivityNotices.h"

#include "engine/object/SceneObject.h"
#include "engine/time/Time.h"
#include "liveops/ActivityEntryButton.h"
#include "liveops/ActivityRequest.h"
#include "liveops/BaseActivityMgr.h"
#include "liveops/HomeQuiet.h"
#include "sdk/online/api/APIManager.h"
#include "ui/window/UIManager.h"

namespace lorimel {

namespace {

/// Long enough for a story, a guide or a prompt that is on its way to come first.
constexpr float kQuietSeconds = 0.5f;

} // namespace

void ActivityNotices::OnHomeEntered()
{
    for (const TimedActivity& activity : ActivityRequest::Registered()) {
        if (activity.onHomeEntered)
            activity.onHomeEntered();
    }
    RefreshEntryButtons();
    quietSeconds_ = 0;
    shown_.clear();
    // The answer still on its way will move the stage on for this entry as well.
    if (stage_ == Stage::Fetching)
        return;
    if (!APIManager::Instance().HasLogin()) {
        stage_ = Stage::Showing;
        return;
    }

    // Set before the request, which calls back at once when the cached list is still valid; set
    // after it, Fetching would overwrite Showing and no notice would come.
    stage_ = Stage::Fetching;
    ActivityRequest::Instance().RequestActivityInfosFromServer([notices = Handle<ActivityNotices>{this}] {
        // The home screen may be gone by the time the server answers.
        if (!notices)
            return;
        notices->stage_ = Stage::Showing;
        notices->RefreshEntryButtons();
    });
}

void ActivityNotices::RefreshEntryButtons() const
{
    for (const Handle<ActivityEntryButton>& button :
         Owner().GetComponentsInChildren<ActivityEntryButton>(Search::IncludeInactive))
        button->checkBtnShow();
}

void ActivityNotices::OnUpdate()
{
    if (stage_ != Stage::Showing)
        return;
    // One unquiet frame starts the count again: 0.4 seconds of quiet, a window, then 0.2 more do
    // not add up.
    quietSeconds_ = IsHomeQuiet(Owner()) ? quietSeconds_ + Time::Delta() : 0;
    if (quietSeconds_ < kQuietSeconds)
        return;
    quietSeconds_ = 0;
    if (!ShowNextNotice())
        stage_ = Stage::Idle;
}

bool ActivityNotices::ShowNextNotice()
{
    const auto show = [this](const std::string& window, const BaseActivityMgr& manager, const IntentData& arguments) {
        // The key joins window and activity id, so the same window can still come up for another
        // activity. An activity without a window for this notice is passed over unrecorded.
        if (window.empty() || !shown_.insert(window + "/" + manager.currentActId()).second)
            return false;
        UIManager::Instance().OpenWindow(window, arguments);
        return true;
    };
    const auto arguments = [](const std::function<IntentData()>& make) { return make ? make() : IntentData{}; };
    for (const TimedActivity& activity : ActivityRequest::Registered()) {
        const BaseActivityMgr& manager = activity.manager();
        if (manager.needShowEndPanel() && show(activity.endNotice, manager, arguments(activity.endArguments)))
            return true;
    }
    for (const TimedActivity& activity : ActivityRequest::Registered()) {
        const BaseActivityMgr& manager = activity.manager();
        if (manager.needShowOpenPanel() && show(activity.openNotice, manager, arguments(activity.openArguments)))
            return true;
    }
    return false;
}

} // namespace lorimel
