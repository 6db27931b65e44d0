/*
 * Shows the state of one room and tells single taps from double ones, passing each on to a
 * callback that the owner must set before the first tap, since calling an empty std::function
 * throws.
 */
#include "home/chapters/UIChapterColorRoomListItem.h"

#include "engine/time/Time.h"
#include "home/chapters/ChapterPagerWindow.h"
#include "home/progress/LevelManager.h"
#include "ui/widgets/UIUtils.h"

namespace lorimel {

namespace {

constexpr float kSelectedScale = 1.2f;
constexpr double kDoubleTapSeconds = 0.35;

} // namespace

void UIChapterColorRoomListItem::OnCreate()
{
    OnClick(".", &UIChapterColorRoomListItem::OnTapped);
    UpdateStatus();
}

void UIChapterColorRoomListItem::UpdateStatus()
{
    SetText("RoomName/Text", room_.GetName());
    SetVisible("LockedIndicator", !room_.IsOpen());
    SetVisible("FinishedRoomIndicator", room_.IsFinished());
    SetVisible("MostRecentWorkingIndicator", room_.GetID() == LevelManager::Instance().GetCurrentRoomId());
    UIUtils::SetImage(Child("RoomThumbnailImage/Image"), ChapterPagerWindow::PicturePath(chapterId_, room_));
}

void UIChapterColorRoomListItem::SetSelect(bool selected)
{
    Owner().SetLocalScale(selected ? kSelectedScale : 1);
}

void UIChapterColorRoomListItem::OnTapped()
{
    // The exchange stores this tap's time and hands back the one before. Taps at 0 and 0.3 seconds
    // call onTap and then onDoubleTap; had the second come at 0.5, it would call onTap again.
    const std::optional<double> last = std::exchange(lastTapTime_, Time::UnscaledNow());
    if (last && Time::UnscaledNow() - *last <= kDoubleTapSeconds)
        onDoubleTap();
    else
        onTap();
}

} // namespace lorimel
