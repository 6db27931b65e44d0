/*
 * Builds the chapter map, follows the player's scrolling and leads into a room. Initialize sets up
 * the world, with one island for each chapter; after that, dragAction is where a new middle island
 * takes effect, whether it comes from the scroll view, from caculatorMove or from a room that
 * could not be entered. It works out the chapter, sets the texts and hands a reached chapter to
 * ShowRoomsOf, whose cards call gotoRoom when tapped. A foreground index, as held by hourseIndex_,
 * is larger than its chapter index by kFirstHouseIndex.
 */
#include "home/map/GameLevelSelectionMainController.h"

#include "engine/object/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/ScrollView.h"
#include "gamedata/tables/HomeTables.h"
#include "home/map/MapPicture.h"
#include "home/map/RoomNotices.h"
#include "home/map/RoomTaskStateItem.h"
#include "home/progress/LevelManager.h"
#include "home/resources/LevelResVisiter.h"
#include "home/tasks/GameTaskSubSystem.h"
#include "match/board/MatchGameSystem.h"
#include "ui/scroll/ScrollViewCenter.h"
#include "ui/window/UIRoot.h"

namespace lorimel {

namespace {

constexpr char kForeground[] = "LevelSelectionFGScrollView";

/// A layer behind the islands, and the share of its width by which it moves while they pass from end to end.
struct Backdrop {
    const char* content;
    ResCommonItem item;
    float travel;
};

// BuildWorld fills each of these layers and MoveBackdrops shifts them, so a further layer needs a
// row here, its path in the window and a preloaded template.
constexpr Backdrop kBackdrops[] = {
    {"LevelSelectionMSScrollView/Viewport/Content", ResCommonItem::GameLevelSelectionWorldMSItem, 0.5f},
    {"LevelSelectionCSScrollView/Viewport/Content", ResCommonItem::GameLevelSelectionWorldCSItem, 0.1f},
    {"LevelSelectionXLSScrollView/Viewport/Content", ResCommonItem::GameLevelSelectionWorldXLSItem, 0.1f},
};

Handle<SceneObject> AddItem(ResCommonItem item, const Handle<SceneObject>& parent)
{
    // The template must already be in PreloadTemplates; nothing is loaded here.
    return Instantiate(MatchGameSystem::Instance().PreloadTemplates.at(item), parent);
}

// Goes by the ids alone, so a later room must have a higher one: with room 5 current, 4 is
// completed, 5 in progress and 6 locked.
RoomTaskState StateOf(int roomId)
{
    const int currentId = LevelManager::Instance().GetCurrentRoomId();
    if (roomId == currentId)
        return RoomTaskState::Propressing;
    return roomId < currentId ? RoomTaskState::Completed : RoomTaskState::Lock;
}

} // namespace

void GameLevelSelectionMainController::Initialize()
{
    BuildWorld();
    rectCenter_ = Child<ScrollViewCenter>(kForeground);
    // Comes after BuildWorld, so that the islands are already there.
    rectCenter_->SetChild();
    rectCenter_->DragAction = [this](int index) { dragAction(index); };
    Child<ScrollView>(kForeground)->onValueChanged.Add(this, &GameLevelSelectionMainController::MoveBackdrops);
    OnClick("GameLevelSelection/ExitButton", &GameLevelSelectionMainController::Exit);
}

void GameLevelSelectionMainController::BuildWorld()
{
    const std::vector<TableChapter>& chapters = LevelManager::Instance().GetAllChapterDatas();
    const Handle<SceneObject> foreground = Child(kForeground)->Require("Viewport/Content");
    AddItem(ResCommonItem::GameLevelSelectionWorldFGLeftItem, foreground);
    for (const TableChapter& chapter : chapters) {
        const Handle<SceneObject> house = AddItem(ResCommonItem::GameLevelSelectionWorldFGItem, foreground);
        house->Require<Image>("LevelPointGroup/BuildingPoint1")->SetSprite(MapPicture(chapter.Chapter_PicRes));
        // Compares addresses, so the loop has to run over references: a copy of the row would
        // never be the last one.
        house->Require("CommingSoonGroup")->SetActive(&chapter == &chapters.back());
        for (const Backdrop& backdrop : kBackdrops)
            AddItem(backdrop.item, Child(backdrop.content));
    }
    AddItem(ResCommonItem::GameLevelSelectionWorldFGRightItem, foreground);
}

void GameLevelSelectionMainController::Show(const IntentData&)
{
    GameTaskSubSystem::allowShowTaskPanel = false;
    // One short of the current island, because caculatorMove adds the missing step: chapter index
    // 0 gives 1 here and 2, the first house, after it.
    hourseIndex_ = kFirstHouseIndex - 1 + LevelManager::Instance().CurrentChapterIndex();
    caculatorMove(true);
}

void GameLevelSelectionMainController::OnRelease()
{
    GameTaskSubSystem::allowShowTaskPanel = false;
}

// The limit is checked before the step, and a refused step runs neither moveTo nor dragAction.
// Going back, 2 still steps to 1, and 1 stays.
void GameLevelSelectionMainController::caculatorMove(bool right)
{
    // Past the sixth island the map is left where it stands, to be dragged.
    constexpr int kLastStep = 6;
    if (right && hourseIndex_ > kLastStep) {
        hourseIndex_ = kLastStep;
        return;
    }
    if (!right && hourseIndex_ <= 1) {
        hourseIndex_ = 1;
        return;
    }
    hourseIndex_ += right ? 1 : -1;
    rectCenter_->moveTo(hourseIndex_);
    dragAction(hourseIndex_);
}

void GameLevelSelectionMainController::dragAction(int index)
{
    hourseIndex_ = index;
    const LevelManager& levels = LevelManager::Instance();
    const std::vector<TableChapter>& chapters = levels.GetAllChapterDatas();
    // Index 2 is chapter 0 and index 4 is chapter 2; the water at 0 and 1 counts as chapter 0 too.
    // An index beyond the last chapter makes `exists` false, which also keeps the table from being
    // read out of range below.
    const int chapterIndex = std::max(index - kFirstHouseIndex, 0);
    const bool exists = chapterIndex < std::ssize(chapters);
    const bool reached = exists && chapterIndex <= levels.CurrentChapterIndex();

    SetText("GameLevelSelection/HomeNameGroup/NameText",
            exists ? chapters[chapterIndex].Chapter_Name : "&key.UI_COMINGSOON_Title");
    SetText("GameLevelSelection/LevelStateGroup/LockState/BackgroundImage/DescriptionText",
            exists ? "&key.UI_MAP_ChapterLocked" : "&key.UI_MAP_OpenSea");
    SetVisible("GameLevelSelection/LevelListGroup", reached);
    SetVisible("GameLevelSelection/LevelStateGroup", !reached);
    if (reached)
        ShowRoomsOf(chapters[chapterIndex]);
}

// Builds new cards only when the chapter changes. For the same chapter it refreshes just their
// download part, and leaves their state and name as they were set.
void GameLevelSelectionMainController::ShowRoomsOf(const TableChapter& chapter)
{
    // A card that was hidden has stopped following its download.
    if (std::exchange(listedChapterId_, chapter.id) == chapter.id) {
        for (const Handle<RoomTaskStateItem>& item : roomItems_)
            item->checkDownloadStatus();
        return;
    }

    // Taking the old list out leaves roomItems_ empty, which the loop below relies on to tell its
    // first card.
    for (const Handle<RoomTaskStateItem>& item : std::exchange(roomItems_, {})) {
        item->Owner().SetActive(false);
        Destroy(item->OwnerHandle());
    }
    for (const RoomLevel& room : LevelManager::Instance().GetAllRoomLevels(chapter.id)) {
        const auto card = AddItem(ResCommonItem::GameLevelSelectionItem, Child("GameLevelSelection/LevelListGroup"));
        const Handle<RoomTaskStateItem> item = card->AddComponent<RoomTaskStateItem>();
        item->SetIcon(MapPicture(room.GetImage()));
        item->SetStatus(room.GetID(), StateOf(room.GetID()), room.GetName());
        // The id is copied because `room` belongs to a temporary list that is gone after the loop.
        item->selectAction = [this, roomId = room.GetID()] { gotoRoom(roomId); };
        // Only the first card finds the list empty and so shows no path leading to it; push_back
        // must stay after this line.
        item->DecoImage()->SetActive(!roomItems_.empty());
        roomItems_.push_back(item);
    }
}

// With a travel of 0.5, a width of 2000 and scrolled.x at 0.5, the layer stands at x = -500. The
// width is read on each call, and y is kept.
void GameLevelSelectionMainController::MoveBackdrops(Vec2 scrolled)
{
    for (const Backdrop& backdrop : kBackdrops) {
        RectTransform& layer = *Child<RectTransform>(backdrop.content);
        layer.SetAnchoredPosition({-backdrop.travel * layer.Width() * scrolled.x, layer.AnchoredPosition().y});
    }
}

bool GameLevelSelectionMainController::OnBack()
{
    Exit();
    return true;
}

// Leaves by way of the current room. While its bundles are not ready the map simply stays open,
// because EnterRoomLevel would change the game's state for such a room.
void GameLevelSelectionMainController::Exit()
{
    const int roomId = LevelManager::Instance().GetCurrentRoomId();
    if (LevelResVisiter::Instance().IsRoomResReady(roomId))
        gotoRoom(roomId);
}

void GameLevelSelectionMainController::gotoRoom(int roomId)
{
    // A second tap while the curtain is closing ends here, so the room is not entered twice.
    if (std::exchange(leaving_, true))
        return;
    UIRoot::Instance().ShowLoadingAni(WhileAlive(this, [this, roomId] {
        // After success the flag stays set while the window closes. After failure it is cleared,
        // so that a room can be chosen again, and dragAction has the listed cards check their
        // downloads anew.
        leaving_ = LevelManager::Instance().EnterRoomLevel(roomId);
        if (leaving_)
            CloseButtonClick();
        else
            dragAction(hourseIndex_);
    }));
}

// Works without the curtain and without leaving_. IsOpen has to be asked here, as EnterRoomLevel
// does not ask it.
void GameLevelSelectionMainController::openRoom()
{
    LevelManager& levels = LevelManager::Instance();
    const RoomLevel& room = levels.GetRoomLevel(levels.GetCurrentRoomId());
    if (!room.IsOpen())
        RoomNotices::ShowWhyClosed(room);
    else if (levels.EnterRoomLevel(room.GetID()))
        CloseButtonClick();
}

} // namespace lorimel
