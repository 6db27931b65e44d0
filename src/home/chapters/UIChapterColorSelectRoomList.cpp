/*
 * Rebuilds a chapter's card whenever data is bound to it: title and cover, then a fresh thumbnail
 * for each room. Taps come back through callbacks set here: a single one marks the room and
 * reports it to the window, a double one enters the room if it is open.
 */
#include "home/chapters/UIChapterColorSelectRoomList.h"

#include "engine/object/Scene.h"
#include "gamedata/constants/PathManager.h"
#include "home/chapters/UIChapterColorRoomListItem.h"
#include "home/chapters/UIChapterSelectColorController.h"
#include "home/map/MapPicture.h"
#include "home/progress/LevelManager.h"
#include "sdk/online/bundles/ResourcesManager.h"

namespace lorimel {

UIChapterSelectColorController& UIChapterColorSelectRoomList::Window() const
{
    // The cast throws unless the context holds exactly this pointer type, which the window passes
    // as `this` when it builds the list.
    return *std::any_cast<UIChapterSelectColorController*>(Context());
}

void UIChapterColorSelectRoomList::OnBindData(const TableChapter& chapter)
{
    const LevelManager& levels = LevelManager::Instance();
    const std::vector<RoomLevel> rooms = levels.GetAllRoomLevels(chapter.id);
    // One open room is enough to unlock the card; a chapter without rooms counts as locked.
    View().SetVisible("ChapterLocked", std::ranges::none_of(rooms, &RoomLevel::IsOpen));
    View().SetText("ChapterUnlocked/ChapterTitle", ChapterPagerWindow::TitleOf(chapter));
    View().SetSprite("ChapterUnlocked/ChapterCoverImage", MapPicture(chapter.Chapter_PicRes));

    // The exchange empties items_ at once, so that SetSelect does not walk over thumbnails that
    // are being destroyed.
    for (const Handle<UIChapterColorRoomListItem>& item : std::exchange(items_, {}))
        Destroy(item->OwnerHandle());

    const auto thumbnail = ResourcesManager::Instance().LoadResource<SceneObject>(
        PathManager::Join(PathManager::uiTemplatePathUnderExport.front(), "UIRoomThumbnail"));
    for (const RoomLevel& room : rooms) {
        const auto view = Instantiate(thumbnail, View().Child("ChapterUnlocked/BottomRoomList/RoomList"));
        const auto item = items_.emplace_back(view->AddComponent<UIChapterColorRoomListItem>(chapter.id, room));
        item->onTap = [this, item] { SetSelect(*item); };
        // The room is captured by value, because `rooms` is gone by the time of a tap.
        item->onDoubleTap = [this, room] {
            if (room.IsOpen())
                Window().EnterRoom(room.GetID());
        };
        // This selects the room in the window too, so its enter button is ready without a tap.
        if (room.GetID() == levels.GetCurrentRoomId())
            SetSelect(*item);
    }

    if (chapter.id == levels.GetCurrentChapterId() && std::ranges::all_of(rooms, &RoomLevel::IsFinished))
        Window().MoveToNextChapter();
}

void UIChapterColorSelectRoomList::SetSelect(const UIChapterColorRoomListItem& selected)
{
    // Items are compared by address, so `selected` must be one of this card's own thumbnails.
    for (const Handle<UIChapterColorRoomListItem>& item : items_)
        item->SetSelect(item.Get() == &selected);
    Window().SetCurrentSelectRoom(selected.Level());
}

} // namespace lorimel
