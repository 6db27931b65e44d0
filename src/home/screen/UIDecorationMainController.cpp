/*
 * Runs the home screen as buttons that slide in and out over the room, with one shared lock,
 * CommonUtil::allowClickItem, against taps that come too soon. Actions that lead elsewhere take
 * the lock first; it is given back when the window opens or reloads, when the task count changes
 * or when a choice of style is cancelled, among other places. A tap on the room goes through
 * OnRoomTapped to ShowNodeItems, which swaps the buttons for the style strip, and OnSelectionEnded
 * swaps them back. Requests from other windows arrive at ShowUIDecorationMain, which picks the
 * animation.
 */
#include "home/screen/UIDecorationMainController.h"

#include "analytics/BIGameEvent.h"
#include "engine/animation/clip/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/TapHold.h"
#include "framework/application/Game.h"
#include "framework/application/ITinyGame.h"
#include "framework/application/Main.h"
#include "framework/events/EventBusManager.h"
#include "framework/routines/TimeSheduler.h"
#include "framework/states/StateLoginMain.h"
#include "framework/systems/AudioSubSystem.h"
#include "framework/util/ColorUtils.h"
#include "framework/util/CommonUtil.h"
#include "gamedata/constants/ColorAudioConst.h"
#include "gamedata/constants/ColorUINameConst.h"
#include "gamedata/constants/ConfigKeys.h"
#include "gamedata/family/AubrellCommon.h"
#include "gamedata/family/AubrellUIBase.h"
#include "home/progress/LevelManager.h"
#include "home/room/Room.h"
#include "home/room/RoomManager.h"
#include "home/room/RoomModeController.h"
#include "home/screen/RoomTapArea.h"
#include "home/screen/UIItemGroup.h"
#include "home/screen/bubbles/BubbleLayer.h"
#include "home/tasks/GameTaskSubSystem.h"
#include "home/tasks/guide/GuideSubSystem.h"
#include "home/tasks/guide/UIGuidePortraitController.h"
#include "liveops/ActivityNotices.h"
#include "liveops/pass/OneTimePassMgr.h"
#include "liveops/piggy/PiggyBankActivityMgr.h"
#include "liveops/treasure/GameTreasureMgr.h"
#include "liveops/wheel/PrizeWheel.h"
#include "liveops/wheel/UISpinController.h"
#include "liveops/wheel/WheelReminder.h"
#include "ui/currency/PublicTitleBar.h"
#include "ui/feedback/ToastManager.h"
#include "ui/popup/PopWindowBuilder.h"
#include "ui/window/UIManager.h"
#include "ui/window/UINameConst.h"
#include "ui/window/UIRoot.h"

namespace lorimel {

namespace {

constexpr Vec3 kTaskTipOffset{60, 130, 0};

/// Where the middle of the strip goes so as not to hide the item that is being chosen: where it is wanted if that is
/// free, or else below or above the item, or else beside it. In canvas units from the bottom left.
Vec2 ClearOf(Rect item, Vec2 wanted, Vec2 size)
{
    // Growing the item by half the strip's size lets the strip be tested as a single point. An
    // item from (400, 400) to (600, 600) and a strip of 200 by 100 give low (300, 350) and high
    // (700, 650), so a wanted (500, 500) is covered and (500, 350) is taken, where the two just
    // touch.
    const Vec2 half = size / 2.0f;
    const Vec2 low = item.Min() - half;
    const Vec2 high = item.Max() + half;
    const Vec2 furthest = UIRoot::Instance().CanvasSize() - half;
    const Vec2 candidates[] = {wanted, {wanted.x, low.y}, {wanted.x, high.y}, {low.x, wanted.y}, {high.x, wanted.y}};
    for (const Vec2& candidate : candidates) {
        // Clamping comes before the test, because it can push a candidate back over the item. With
        // half.y 50 and an item that starts at y 80, low.y is 30; the clamp lifts it to 50, which
        // is covered, and the next candidate is tried.
        const Vec2 place = glm::clamp(candidate, half, furthest);
        if (place.x <= low.x || place.x >= high.x || place.y <= low.y || place.y >= high.y)
            return place;
    }
    // No place is free, so the strip covers the item; this value has not been clamped to the
    // canvas.
    return wanted;
}

} // namespace

// Constructor and destructor are defined here because the header only declares UIItemGroup and
// BubbleLayer, and unique_ptr needs the whole type to delete them.
UIDecorationMainController::UIDecorationMainController() = default;
UIDecorationMainController::~UIDecorationMainController() = default;

void UIDecorationMainController::PrivateAwake()
{
    currencyGroup = Child("TitleBar/UICurrencyGroup")->GetOrAddComponent<PublicTitleBar>();
    currencyGroup->SetClicked(true);

    bubbles_ = std::make_unique<BubbleLayer>(OwnerHandle());
    // Whatever event is not a confirmation counts as a cancelled choice.
    uiItemsSelection_ = std::make_unique<UIItemGroup>(Child("SelectUI"), [this](UIItemGroup::Event event) {
        OnSelectionEnded(event == UIItemGroup::Event::SelectionConfirm);
    });
    uiItemsSelection_->SetActive(false);

    BindButtons();
    Child<RoomTapArea>("RoomTapArea")->onTap.Add(this, &UIDecorationMainController::OnRoomTapped);

    using Self = UIDecorationMainController;
    // These last until the window is destroyed, not until it is closed, so that a closed window
    // still hears ShowUIDecorationMain and can open itself again.
    EventBusManager::Subscribe(EventManagerType::SelectDecoration_DoTask, this, &Self::TaskCallBack);
    EventBusManager::Subscribe(EventManagerType::GameTaskCountChange, this, &Self::TaskCountChanged);
    EventBusManager::Subscribe(EventManagerType::ShowUIDecorationMain, this, &Self::ShowUIDecorationMain);
}

void UIDecorationMainController::BindButtons()
{
    using Self = UIDecorationMainController;
    OnClick("Bottom/MsgUI/BtnNextGoToLevel", &Self::OnButtonGoToTinyGame);
    OnClick("Bottom/MsgUI/BtnRoomList", &Self::OnButtonGameTask);
    OnClick("Bottom/MsgUI/BtnBluePrint", &Self::OnButtonShowMap);
    OnClick("Bottom/MsgUI/BtnWatch", &Self::OnButtonWatch);
    OnClick("TitleBar/BtnSet",
            [this] { LeaveFor([] { PopWindowBuilder::Instance().Pop(PopName::GameSettingPanel); }); });
    OnClick("TitleBar/BtnGallery", [] { UIManager::Instance().OpenWindow(ColorUINameConst::UIGallery); });
    OnClick("SideColumn/SpinButton", &Self::ShowSpin);
    OnClick("SideColumn/ButtonKittyFeeder", &Self::ShowCat);
}

void UIDecorationMainController::OnOpenWindow(const IntentData&)
{
    SetVisible("EffectClean", false);
    GalleryButton()->SetActive(false);
    uiItemsSelection_->SetActive(false);
    ShowRoomInfo(true);
    GameTreasureMgr::Instance().checkIconInMain(Child("SideColumn"));
    OneTimePassMgr::Instance().checkIconInMain(Child("EntryColumn"));
    PiggyBankActivityMgr::Instance().checkIconInMain(Child("EntryColumn"));
    Owner().GetOrAddComponent<WheelReminder>()->OnHomeEntered();
    Owner().GetOrAddComponent<ActivityNotices>()->OnHomeEntered();
    SetText("Bottom/MsgUI/BtnNextGoToLevel/Txt", std::to_string(Main::Game().GetTinyGame().GetCurrentLevel()));
    // Moves nothing unless the screen had slid away before.
    playAnim(kAppear);
    CommonUtil::allowClickItem = true;

    // Reads the flag and clears it in one step, so that the music and the guide below belong to a
    // single return from a level.
    if (!std::exchange(FromMatchGame, false))
        return;
    PlayMusic(Sound::HomeMusic);
    if (!GuideSubSystem::Instance().IsFinished(GuideId::TaskFrist)) {
        UIGuidePortraitController::TryShowGuide(GameTaskRectTrans(), GuideId::TaskThird);
        BIGameEvent::LogEvent(bi::GameEventType::GameEventFteTaskButton, true);
    }
}

void UIDecorationMainController::OnReloadWindow()
{
    CommonUtil::allowClickItem = true;
}

void UIDecorationMainController::OnCloseWindow(bool destroy)
{
    // Taps stay locked until something opens or reloads this window, or gives the lock back in
    // another way.
    CommonUtil::allowClickItem = false;
    UIGuidePortraitController::HideGuide();
    if (!destroy)
        return;

    // The object lasts until the end of the frame, by when its successor may be listening too.
    using Self = UIDecorationMainController;
    EventBusManager::Unsubscribe(EventManagerType::SelectDecoration_DoTask, this, &Self::TaskCallBack);
    EventBusManager::Unsubscribe(EventManagerType::GameTaskCountChange, this, &Self::TaskCountChanged);
    EventBusManager::Unsubscribe(EventManagerType::ShowUIDecorationMain, this, &Self::ShowUIDecorationMain);
}

bool UIDecorationMainController::OnBack()
{
    // Without a strip, the key is used up only while the screen is locked. With one it is used up
    // in any case, even when the choice may not be cancelled.
    if (!uiItemsSelection_->IsActive())
        return IsLocked();
    if (uiItemsSelection_->CanCancel())
        uiItemsSelection_->OnSelectionCancel();
    return true;
}

void UIDecorationMainController::OnUpdate()
{
    bubbles_->Update();
}

void UIDecorationMainController::ShowRoomInfo(bool show, bool ignoreCurrency)
{
    for (const char* group : {"Bottom/MsgUI", "TitleBar", "EntryColumn", "SideColumn/BtnChest"})
        SetVisible(group, show);
    // These two buttons have conditions of their own, so showing the room's buttons need not show
    // them.
    SetKittyVisible(show);
    TryShowSpinButton(show);
    if (!ignoreCurrency)
        currencyGroup->UpdateAllLabel();
}

void UIDecorationMainController::SetKittyVisible(bool show)
{
    // The stored value is text, and anything but exactly "true" keeps the button hidden.
    KittyButton()->SetActive(show &&
                             ColorUtils::GetColorExtensionData(ColorExtensionDataKey::CanCatIconShow) == "true");
}

void UIDecorationMainController::TryShowSpinButton(bool show)
{
    SetVisible("SideColumn/SpinButton", show && PrizeWheel::IsUnlocked());
}

void UIDecorationMainController::ShowUIDecorationMain(const std::any& args)
{
    // A window that closes over the map must not bring the room's buttons there.
    if (!RoomManager::Instance().GetCurrentRoom())
        return;
    if (!Owner().ActiveSelf())
        UIManager::Instance().OpenWindow(UINameConst::UIDecorationMain);

    // The payload decides: nothing brings the screen in, a string names the clip, a function runs
    // after the screen has slid away, and anything else just slides it away. any_cast matches the
    // exact type, so a bare string literal or a lambda that is not wrapped in std::function ends
    // in the last case.
    if (!args.has_value())
        playAnim(kAppear);
    else if (const auto* clip = std::any_cast<std::string>(&args))
        playAnim(*clip);
    else if (const auto* action = std::any_cast<std::function<void()>>(&args))
        playAnim(kDisappear, *action);
    else
        playAnim(kDisappear);
}

bool UIDecorationMainController::IsSlidAway() const
{
    const std::string& state = GetComponent<Animator>()->CurrentState();
    return state == kDisappear || state == kTaskDisappear;
}

// A request for either appear clip plays the partner of the clip by which the screen left: after
// kTaskDisappear, asking for kAppear plays kTaskAppear. Other names are played as given.
void UIDecorationMainController::playAnim(const std::string& name, std::function<void()> action)
{
    const Handle<Animator> animator = GetComponent<Animator>();
    if (name == kAppear || name == kTaskAppear) {
        // Only what has left comes back, and what is there already does not jump.
        if (IsSlidAway())
            animator->Play(animator->CurrentState() == kDisappear ? kAppear : kTaskAppear);
    } else {
        animator->Play(name);
        // The room behind would take the taps that were aimed at the buttons that slide away.
        if (name == kDisappear || name == kTaskDisappear)
            SwallowTapsWhileLeaving(CommonUtil::GetAnimTime(animator, name));
    }
    // The delay is the length of the clip that was asked for, and the action is scheduled even if
    // nothing had to be played.
    if (action)
        TimeSheduler::Schedule(CommonUtil::GetAnimTime(animator, name), std::move(action));
}

bool UIDecorationMainController::IsLocked() const
{
    // The animator's state counts as well as the flag, so a screen that has slid away stays locked
    // even after something else has set allowClickItem.
    return !CommonUtil::allowClickItem || bubbles_->IsShowGuide() || IsSlidAway();
}

void UIDecorationMainController::LeaveFor(std::function<void()> action)
{
    if (IsLocked())
        return;
    // Locked before the slide begins, so that a second press during the animation cannot schedule
    // a second action. This method does not unlock; what the action leads to has to.
    CommonUtil::allowClickItem = false;
    playAnim(kDisappear, std::move(action));
}

void UIDecorationMainController::OnButtonGoToTinyGame()
{
    // LeaveFor asks this too, but by then the guide would be hidden and marked as finished by a
    // press that leads nowhere.
    if (IsLocked())
        return;
    UIGuidePortraitController::HideGuide();
    GuideSubSystem::Instance().SetFinished(GuideId::FirstClickGotoTinyGame);
    LeaveFor([] { AubrellCommon::Instance().m_UI->ShowMatchStartPanel(); });
}

void UIDecorationMainController::OnButtonGameTask()
{
    const auto showTip = [this](const char* text) {
        ToastManager::Instance().ShowCustomMessage(text, kTaskTipOffset, GameTaskRectTrans());
    };
    const LevelManager& levels = LevelManager::Instance();
    // Comes before the lock is asked, so this tip shows even on a locked screen. It applies when
    // the room on view has a lower id than the current one, say 2 against 3.
    if (levels.CurrentInRoomId() < levels.GetCurrentRoomId()) {
        showTip("&key.UI_TIPS_TASK_MSG");
    } else if (IsLocked()) {
        return;
    } else if (GameTaskSubSystem::Instance().allTaskIsFinish()) {
        showTip("&key.UI_TASK_COMPLETE");
    } else {
        // The popup opens over the buttons without a slide, so the flag alone keeps them from
        // being pressed behind it.
        CommonUtil::allowClickItem = false;
        PopWindowBuilder::Instance().Pop(PopName::GameTask);
    }
}

void UIDecorationMainController::OnButtonShowMap()
{
    if (IsLocked())
        return;
    CommonUtil::allowClickItem = false;
    Main::Game().ChangeState(StateLoginMain::Instance());
}

void UIDecorationMainController::OnButtonWatch()
{
    // The buttons stay over the tour. While it lasts they are locked, so that a second tour cannot start over it.
    if (IsLocked())
        return;
    CommonUtil::allowClickItem = false;
    RoomModeController::StartAShowOfRoom();
}

void UIDecorationMainController::ShowCat()
{
    UIGuidePortraitController::HideGuide();
    GuideSubSystem::Instance().SetFinished(GuideId::CatIcon);
    UIManager::Instance().OpenWindow(UINameConst::UIKittyFeeder);
}

void UIDecorationMainController::ShowSpin()
{
    // The lock is asked but not taken here, unlike in the actions that leave the screen.
    if (IsLocked())
        return;
    GuideSubSystem::Instance().SetFinished(GuideId::Spin);
    UISpinController::Show();
}

void UIDecorationMainController::OnRoomTapped(Vec2 screenPosition)
{
    const auto room = RoomManager::Instance().GetCurrentRoom();
    // PlaceStrip uses the current room without asking again, so a missing room has to end the tap
    // here.
    if (IsLocked() || uiItemsSelection_->IsActive() || !room || !room->GetCamera())
        return;
    const auto hit = RoomTapArea::NodeAt(*room, screenPosition);
    // No value means that the ray met nothing; an empty node, handled below, means that it met
    // something this room has no node for.
    if (!hit) {
        uiItemsSelection_->OnSelectionCancel();
        return;
    }
    const Checked<RoomNode>& node = *hit;
    // Just a node that offers a choice of styles, and has already been decorated, opens the strip
    // by a tap. A node still to be decorated gets it through its task, in TaskCallBack.
    if (!node || node->InstallType() != RoomNode::NodeInstallType::Selection ||
        !LevelManager::Instance().RoomInView().IsNodeDecoed(node->ID()))
        return;

    room->PlayAnimation(node->ID(), Room::ItemSelectionAnimation);
    room->PlayGFX(node->ID(), Room::ItemTapGfx);
    bubbles_->HidePanel();
    bubbles_->ShowAllBubbles(false);
    ShowNodeItems(node->Cfg());
}

// Shared by a tap on furniture and by a task. A task has to give itself to the strip before it
// calls this.
void UIDecorationMainController::ShowNodeItems(const TableRoom_Node& node)
{
    AudioSubSystem::Instance().PlayHomeSoundByName(ColorAudioConst::Room_item_tap);
    ShowRoomInfo(false);

    UIItemGroup& strip = *uiItemsSelection_;
    strip.SetActive(true);
    strip.SetData(node);
    const int saved = LevelManager::Instance().RoomInView().GetNodeFinishedIndex(node.id);
    // A node without a usable saved style starts on the default one.
    if (RoomLevel::IsLegalSelectedIndex(saved))
        strip.SetUISelect(saved);
    else
        strip.SelectItem(RoomLevel::NodeDefaultItemIndex);
    // Comes last because it reads the item's rectangle and the strip's size as they stand after
    // the steps above.
    PlaceStrip(node.id);
}

// Needs a current room. Screen pixels are divided by the canvas scale, so at a scale of 2 the
// pixel 600 becomes 300 canvas units.
void UIDecorationMainController::PlaceStrip(int nodeId)
{
    const UIRoot& root = UIRoot::Instance();
    const Room& room = *RoomManager::Instance().GetCurrentRoom();
    const Vec2 pixelsPerUnit = root.GetScreenCanvasScale();
    // Set before MarkPosition() is read below as the place where the strip is wanted.
    bubbles_->SetOpenBubbleOperationPanelPos(room.GetRoomNodeScreenPos(nodeId) / pixelsPerUnit);

    const Handle<SceneObject> origin = Child("ScreenOrigin");
    const Handle<SceneObject> strip = uiItemsSelection_->GetSceneObject();
    const Rect item = room.GetItemScreenRect(nodeId);
    // ClearOf works in canvas units from the bottom left, so the mark is brought into the space of
    // ScreenOrigin first and the result is taken back out of it afterwards.
    const Vec2 place =
        ClearOf(Rect::FromCorners(item.Min() / pixelsPerUnit, item.Max() / pixelsPerUnit),
                origin->InverseTransformPoint(bubbles_->MarkPosition()), RectTransform::Of(*strip).Size());
    strip->SetPosition(origin->TransformPoint({place, 0}));
    root.FitUIPos(strip, 0, 0, 0, 0);
}

void UIDecorationMainController::OnSelectionEnded(bool confirmed)
{
    // The room behind would take the taps that were aimed at the strip's buttons, and open another strip.
    TapHold::Leave(uiItemsSelection_->IsActive(), true);
    // Goes off only after the hold above has read whether the strip was active.
    uiItemsSelection_->SetActive(false);
    ShowRoomInfo(true);
    bubbles_->ShowAllBubbles(true);
    bubbles_->ShowDragBubbleSuccessEffect(kZero, false);
    // A confirmed choice leaves the panel and the lock as they are; when it ends a task,
    // TaskCountChanged unlocks the screen.
    if (!confirmed) {
        bubbles_->HidePanel();
        CommonUtil::allowClickItem = true;
    }
}

} // namespace lorimel
