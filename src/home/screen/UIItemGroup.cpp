/*
 * Runs one choice of style for a room node, from the offer to a saved or undone result. SetData
 * resets the strip for a node, SelectItem swaps the piece in the room and counts the tap, and a
 * confirm or a cancel then ends the choice through onEvent_. A confirm locks the taps, reports the
 * choice and leaves the saving to a timer, while a cancel puts back the style that the level has
 * stored. SetData has to come first, since the later steps work on the node and the choice it
 * sets.
 */
#include "home/screen/UIItemGroup.h"

#include "analytics/BIDecoration.h"
#include "engine/ui/widgets/Button.h"
#include "framework/events/EventBusManager.h"
#include "framework/routines/TimeSheduler.h"
#include "framework/systems/AudioSubSystem.h"
#include "framework/util/CommonUtil.h"
#include "framework/util/GlobalData.h"
#include "gamedata/constants/ColorAudioConst.h"
#include "gamedata/constants/PathManager.h"
#include "gamedata/tables/DataUtils.h"
#include "home/progress/LevelManager.h"
#include "home/room/Room.h"
#include "home/room/RoomManager.h"
#include "home/screen/UIDecorationMainController.h"
#include "home/tasks/GameTaskSubSystem.h"
#include "home/tasks/guide/GuideSubSystem.h"
#include "ui/widgets/UISelectableItem.h"
#include "ui/window/BoundChildren.h"

namespace lorimel {

namespace {

/// The new furniture has this long to itself before the story goes on.
constexpr float kConfirmSeconds = 0.5f;

constexpr char kDebugLabel[] = "SelectFurnituresGroup/DebugId";

} // namespace

const BoundChildren UIItemGroup::kBoundChildren{"UIDecorationMain", "SelectUI", {kDebugLabel}};

UIItemGroup::UIItemGroup(const Handle<SceneObject>& view, std::function<void(Event)> onEvent)
    : UISceneObjectWrapper(view), onEvent_(std::move(onEvent))
{
    for (int index = 0; index < kSlots; ++index) {
        const auto slot = Child(fmt::format("SelectFurnituresGroup/FurnituresLayout/FurnitureItem{}", index));
        uiItems_.push_back(std::make_unique<UISelectableItem>(slot, "IconTesture", "NoBadge/SelectedIndicator", "",
                                                              "GuidePoint", [this, index] { SelectItem(index); }));
    }
    // Of the two buttons this one is kept, because SetData switches it on and off and CanCancel
    // reads its state.
    btnCancel_ =
        OnClick("SelectFurnituresGroup/DecisionMakingGroup/CloseSelectButton", &UIItemGroup::OnSelectionCancel);
    OnClick("SelectFurnituresGroup/DecisionMakingGroup/ConfirmSelectButton", &UIItemGroup::OnSelectionConfirm);
}

UIItemGroup::~UIItemGroup() = default;

int UIItemGroup::CurrentNodeId() const
{
    return nodeCfg_ ? nodeCfg_->id : DataUtils::kInvalidId;
}

bool UIItemGroup::CanCancel() const
{
    return btnCancel_->Interactable();
}

// Keeps the address of the row, not a copy, so the row must outlive its use here. Calling it again
// starts a fresh choice: no slot marked and the tap count back at 0.
void UIItemGroup::SetData(const TableRoom_Node& nodeCfg)
{
    nodeCfg_ = &nodeCfg;
    itemChangeTime_ = 0;
    SetUISelect(kNoChoice);

    const bool guided = !GuideSubSystem::Instance().IsFinished(GuideId::FirstSelectItem);
    btnCancel_->SetInteractable(!guided);
    if (guided)
        GuideSubSystem::Instance().SetShowingGuide(GuideId::FirstSelectItem);

    for (int index = 0; index < kSlots; ++index) {
        UISelectableItem& slot = *uiItems_[index];
        // With two icons in the row, slots 0 and 1 are shown and slot 2 is hidden. Icons past the
        // third have no slot.
        const bool used = index < std::ssize(nodeCfg.Nod_Item_Res2D);
        slot.SetActive(used);
        slot.ShowGuide(guided);
        if (used)
            slot.SetIcon(PathManager::GetItem2DRes(nodeCfg.Nod_Room_ID, nodeCfg.Nod_Item_Res2D[index]));
    }
    SetVisible(kDebugLabel, GlobalData::g_ShowId);
    SetText(kDebugLabel, std::to_string(nodeCfg.id));
}

// kNoChoice equals no slot's index, so passing it clears the mark from all of them.
void UIItemGroup::SetUISelect(int index)
{
    currentSelectIndex_ = index;
    for (int slot = 0; slot < kSlots; ++slot)
        uiItems_[slot]->SetSelected(slot == index);
}

void UIItemGroup::SelectItem(int index)
{
    AudioSubSystem::Instance().PlayHomeSoundByName(ColorAudioConst::Room_item_select);
    SetUISelect(index);
    // Counts taps, not different styles: tapping 0, 1 and 1 again gives 3, which goes into the
    // report as itemDecisionTime.
    ++itemChangeTime_;

    Room& room = *RoomManager::Instance().GetCurrentRoom();
    const int nodeId = CurrentNodeId();
    room.ChangeItem(nodeId, index, [&] {
        room.LitItem(nodeId, LevelManager::Instance().RoomInView().IsNodeLit(nodeId));
        room.PlayAnimation(nodeId, Room::ItemSelectionAnimation);
        room.PlayGFX(nodeId, Room::ItemSelectionGfx);
    });
}

void UIItemGroup::OnSelectionConfirm()
{
    // Until a slot is tapped there is no style to save, so the strip stays open and nothing is
    // reported.
    if (currentSelectIndex_ == kNoChoice)
        return;
    // Holds off further taps on the room until the timer in FinishTaskLater allows them again.
    CommonUtil::allowClickItem = false;
    AudioSubSystem::Instance().PlayHomeSoundByName(ColorAudioConst::Room_item_confirm);
    GuideSubSystem::Instance().SetFinished(GuideId::FirstSelectItem);
    GuideSubSystem::Instance().ClearShowingGuide();

    LevelManager& levels = LevelManager::Instance();
    DecorationRecord& report = BIDecoration::Info;
    report.feature = "purchase_style";
    report.roomId = levels.CurrentInRoomId();
    report.roomItemId = CurrentNodeId();
    report.itemStyleId = currentSelectIndex_;
    report.itemDecisionTime = itemChangeTime_;
    BIDecoration::Commit();

    Room& room = *RoomManager::Instance().GetCurrentRoom();
    room.PlayAnimation(CurrentNodeId(), Room::ItemConfirmAnimation);
    room.PlayGFX(CurrentNodeId(), Room::ItemConfirmGfx);
    // The owner hears of the end before FinishTaskLater reads the node and the style, so its
    // handler must not call SetData on this strip.
    onEvent_(Event::SelectionConfirm);
    FinishTaskLater();
}

void UIItemGroup::FinishTaskLater()
{
    std::optional<int> taskId;
    // Only the first entry of Type_value counts: with {101, 102} a confirm on node 101 takes the
    // task, one on 102 leaves it. The exchange empties the member, so a second confirm cannot take
    // the same task.
    if (task && !task->Type_value.empty() && task->Type_value.front() == CurrentNodeId())
        taskId = std::exchange(task, std::nullopt)->id;

    // The style is kept in the step that does the task, so that a game cut off in between finds neither done.
    LevelManager& levels = LevelManager::Instance();
    // The values are captured now and `this` is not, so the strip may be hidden, refilled or
    // destroyed before the timer fires.
    TimeSheduler::Schedule(kConfirmSeconds, [taskId, room = levels.CurrentInRoomId(), node = CurrentNodeId(),
                                             style = currentSelectIndex_] {
        // First, since the story after the task locks the taps again.
        CommonUtil::allowClickItem = true;
        LevelManager::Instance().FinishRoomNode(room, node, style);
        // Asked when the timer fires, since the task may have been done by another way in the
        // meantime.
        if (taskId && !GameTaskSubSystem::Instance().isTaskDone(*taskId))
            GameTaskSubSystem::Instance().markFinishTask(*taskId, true);
    });
}

void UIItemGroup::OnSelectionCancel()
{
    // Without a node or a loaded room there is nothing to put back, but the owner is still told of
    // the cancel.
    const auto room = RoomManager::Instance().GetCurrentRoom();
    if (nodeCfg_ && room) {
        const RoomLevel& level = LevelManager::Instance().RoomInView();
        const int nodeId = CurrentNodeId();
        room->ChangeItem(nodeId, level.GetNodeFinishedIndex(nodeId),
                         [&] { room->LitItem(nodeId, level.IsNodeLit(nodeId)); });
    }
    onEvent_(Event::SelectionCancel);
    EventBusManager::Fire(EventManagerType::ShowUIDecorationMain, UIDecorationMainController::kTaskAppear);
}

} // namespace lorimel
