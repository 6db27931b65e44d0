/*
 * Keeps the due prompts sorted by priority and opens at most one for each request. TryPopup sets
 * poping_ and starts a routine that waits a frame, takes the first entry out and shows its window.
 * Until EndPoping clears poping_, further requests are ignored.
 */
#include "screens/prompts/UIPopupManager.h"

#include "framework/routines/RoutineManager.h"
#include "gamedata/online/FaceBookSubSystem.h"
#include "home/tasks/guide/GuideSubSystem.h"
#include "home/tasks/story/StorySubSystem.h"
#include "screens/UIInterface.h"
#include "sdk/core/DebugUtil.h"

namespace lorimel {

namespace {

void PopUp(PopupSubSystem::PopupType type)
{
    using enum PopupSubSystem::PopupType;
    switch (type) {
    case LikeUs:
        return UIInterface::Instance().ShowLikeUsUI(true);
    case RateUs:
        return UIInterface::Instance().ShowRateUsUI(true);
    case BindFacebook:
        return UIInterface::Instance().ShowBindFaceBook(FaceBookSubSystem::PositionPopUp);
    }
}

} // namespace

std::string UIPopupManager::PopupData::ToString() const
{
    return fmt::format("type:{0}, level:{1}, priority:{2}", EnumName(type), level, priority);
}

void UIPopupManager::Add(const PopupData& data)
{
    DebugUtil::Log("UIPopupManager.Enqueue, data( type:{0}, level:{1})", EnumName(data.type), data.level);
    datas_.try_emplace(data.priority, data);
}

void UIPopupManager::TryPopup()
{
    // Returning here raises no signal, unlike the branch below for a story that is showing.
    if (poping_ || datas_.empty() || GuideSubSystem::Instance().IsShowingGuide())
        return;
    if (!CanPopUp()) {
        EndPoping();
    } else {
        poping_ = true;
        RoutineManager::Instance().StartRoutine(CoNextFramePopUpNext());
    }
    DebugUtil::Log("UIPopupManager.PopupNext, and poping become {0}", poping_ ? "True" : "False");
}

bool UIPopupManager::CanPopUp() const
{
    return !datas_.empty() && StorySubSystem::HasInstance() && !StorySubSystem::Instance().IsShowing();
}

Routine UIPopupManager::CoNextFramePopUpNext()
{
    co_yield NextFrame{};
    // Asked again, as a story may have begun during the frame. The entry leaves the queue before
    // its window is opened.
    if (CanPopUp())
        Guard([this] { PopUp(datas_.extract(datas_.begin()).mapped().type); });
    EndPoping();
}

void UIPopupManager::EndPoping()
{
    // Cleared before the signal, so that a listener may call TryPopup again at once.
    poping_ = false;
    onPopingEnd_.Raise();
}

} // namespace lorimel
