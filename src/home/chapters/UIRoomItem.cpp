/*
 * Turns a room into a card of the album: StatusOf works out its state, and SetStatus shows the
 * parts that belong to it. Binding first puts the card back to rest, so that nothing from an
 * earlier room stays. A tap depends on the card's place: away from the middle it scrolls there, in
 * the middle it enters the room or tells why it is closed. The sounds hang on callbacks that
 * belong to no single card, and the window removes them when it is destroyed.
 */
#include "home/chapters/UIRoomItem.h"

#include "engine/animation/clip/Animator.h"
#include "engine/ui/widgets/Slider.h"
#include "framework/util/GlobalData.h"
#include "gamedata/constants/ColorAudioConst.h"
#include "gamedata/family/Sound.h"
#include "home/chapters/UIChapterSelectController.h"
#include "home/map/RoomNotices.h"
#include "ui/widgets/AnimationEventReceiver.h"
#include "ui/widgets/UIUtils.h"
#include "ui/window/BoundChildren.h"

namespace lorimel {

namespace {

constexpr char kName[] = "HomeNameGroup/Text";
constexpr char kBar[] = "DecorationScheduleGroup/Slider";
constexpr char kBarEffect[] = "DecorationScheduleGroup/Slider/Effect";
constexpr char kNewState[] = "EventPhotographImage/NewState";
constexpr float kSmallestScale = 0.85f;

constexpr std::pair<const char*, const char*> kSoundOfEvent[] = {
    {"OnGiftBegin", ColorAudioConst::box_fly},
    {"OnRoomCompleteEvent", ColorAudioConst::stamp},
    {"OnGiftOpen", ColorAudioConst::box_open},
    {"OnUnLock", ColorAudioConst::unlock},
};

UIRoomItem::Status StatusOf(const RoomLevel& room)
{
    using enum UIRoomItem::Status;
    // The order decides: a room that is to be continued shows as ComingSoon whether or not it is
    // open, and only an open room is asked if it is finished. New is not among the results.
    if (room.IsToBeContinuedRoomLevel())
        return ComingSoon;
    if (!room.IsOpen())
        return Lock;
    return room.IsFinished() ? Complete : Normal;
}

float DecoratedShare(const RoomLevel& room)
{
    // Counting at least one node avoids a division by zero in a room that has none. With three of
    // four nodes decorated the share is 0.75.
    const std::size_t nodes = std::max<std::size_t>(room.GetAllNodeItems().size(), 1);
    return static_cast<float>(room.GetAllDecoedNodeItems().size()) / static_cast<float>(nodes);
}

} // namespace

const BoundChildren UIRoomItem::kBoundChildren{
    "UIChapterSelect",
    "BGImage/PhotographsPanel/LevelListScrollView/Viewport/Content/PhotographsLevelCell",
    {kName, kBar, kBarEffect, kNewState}};

void UIRoomItem::InitUI(UISceneObjectWrapper& view)
{
    view.BindButton([this] { OnButtonEnter(); });
    // The callback captures the sound and not the card, so it does not depend on a card that may
    // be gone when the event fires.
    for (const auto& [event, sound] : kSoundOfEvent)
        AnimationEventReceiver::AddCallback(event, [sound] { PlaySound(sound); });
}

// Being static, this needs no card, so the window can call it while it is being destroyed.
void UIRoomItem::RemoveAnimationReceiver()
{
    for (const auto& [event, sound] : kSoundOfEvent)
        AnimationEventReceiver::RemoveCallback(event);
}

UIChapterSelectController& UIRoomItem::Window() const
{
    return *std::any_cast<UIChapterSelectController*>(Context());
}

void UIRoomItem::OnBindData(const RoomLevel& room)
{
    room_ = room;
    // An animation may have left these parts altered, so they return to rest before the status
    // decides which of them are seen.
    for (const char* part : {kBar, kNewState, "LockState", "CompleteState"})
        View().Child<Animator>(part)->Play("rest");
    View().SetVisible(kBarEffect, false);
    ShowNotice(false);

    UIUtils::SetImage(View().Child("EventPhotographImage"),
                      ChapterPagerWindow::PicturePath(Window().CurrentChapterId(), room));
    View().SetText(kName, GlobalData::g_ShowId ? "RoomID:" + std::to_string(room.GetID()) : room.GetName());
    View().Child<Slider>(kBar)->SetValue(DecoratedShare(room));
    // This has to follow the name above, because ComingSoon writes its message over it.
    SetStatus(StatusOf(room));
}

void UIRoomItem::SetStatus(Status status)
{
    // The bar stays for a complete room, but its box shows only while work is under way.
    // ComingSoon hides all the parts below and leaves just the message.
    const bool underWay = status == Status::Normal || status == Status::New;
    View().SetVisible("LockState", status == Status::Lock);
    View().SetVisible("CompleteState", status == Status::Complete);
    View().SetVisible(kNewState, status == Status::New);
    View().SetVisible(kBar, underWay || status == Status::Complete);
    View().SetVisible("DecorationScheduleGroup/Slider/box", underWay);
    if (status == Status::ComingSoon)
        View().SetText(kName, "&key.UI_GENERAL_MSG_Tap_To_Continue");
}

void UIRoomItem::OnDistancePercentFromViewCenter(float percent)
{
    // A card shrinks with distance but not without limit: 0.5 gives 0.85, 0.9 stays 0.9, and
    // anything above 1 gives 1.
    SetScale(std::clamp(percent, kSmallestScale, 1.0f));
}

void UIRoomItem::OnButtonEnter()
{
    if (ChapterPagerWindow::isAnimating)
        return;
    // Only the middle card acts on its room, so a card at the side takes one tap to come forward
    // and another to enter.
    if (Index() != Window().CurrentRoomIndex())
        Window().ScrollToRoom(Index());
    else if (room_.IsOpen())
        Window().EnterRoom(room_.GetID());
    else
        RoomNotices::ShowWhyClosed(room_);
}

float UIRoomItem::PlaySliderAnimator()
{
    // The effect stays visible after the animation until the card is bound again.
    View().SetVisible(kBarEffect, true);
    return Play(kBar, "Slider_Completed");
}

float UIRoomItem::Play(const char* part, const char* state)
{
    // SetStatus may have hidden the part, so it is shown before its animation starts.
    View().SetVisible(part, true);
    return View().PlayAnimation(state, part);
}

} // namespace lorimel
