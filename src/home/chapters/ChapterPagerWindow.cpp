/*
 * Keeps a chapter pager in step with LevelManager for the windows that derive from it. A window
 * fills its list first and then calls OpenAtCurrentChapter, which makes the pager on first use and
 * starts it at the player's chapter. Page turns come back through the virtual
 * OnChapterPageChanged, which records the index that CurrentChapterId reads.
 */
#include "home/chapters/ChapterPagerWindow.h"

#include "engine/ui/widgets/ScrollView.h"
#include "framework/util/GlobalData.h"
#include "gamedata/constants/ColorAudioConst.h"
#include "gamedata/constants/PathManager.h"
#include "gamedata/family/Sound.h"
#include "gamedata/tables/HomeTables.h"
#include "home/progress/LevelManager.h"
#include "ui/scroll/UIListBase.h"
#include "ui/scroll/UIPageable.h"

namespace lorimel {

namespace {

constexpr float kSlowPageTurn = 2;

} // namespace

std::string ChapterPagerWindow::TitleOf(const TableChapter& chapter)
{
    return GlobalData::g_ShowId ? "ChapterID:" + std::to_string(chapter.id) : chapter.Chapter_Name;
}

std::string ChapterPagerWindow::PicturePath(int chapterId, const RoomLevel& room)
{
    return PathManager::Join(PathManager::GetChapter2DResAB(chapterId), room.GetImage());
}

Handle<UIPageable> ChapterPagerWindow::MakePager(UIListBase& list, std::function<void(int)> onPageChanged)
{
    const Handle<UIPageable> pager = list.GetSceneObject()->AddComponent<UIPageable>();
    pager->DelegatePageChanged = std::move(onPageChanged);
    return pager;
}

int ChapterPagerWindow::CurrentChapterId() const
{
    // A page's index is also its place in the chapter table: page 0 is the first entry, whatever
    // its id.
    return LevelManager::Instance().GetAllChapterDatas().at(currentChapterIndex_).id;
}

void ChapterPagerWindow::OpenAtCurrentChapter(UIListBase& chapterList)
{
    const LevelManager& levels = LevelManager::Instance();
    // The flag is static, so one left set by an animation that was cut short would carry over into
    // this opening.
    isAnimating = false;
    currentChapterIndex_ = levels.CurrentChapterIndex();
    // A window can open again, so the pager is added only once. The callback makes a virtual call,
    // so that an override runs too.
    if (!pageableChapter_)
        pageableChapter_ = MakePager(chapterList, [this](int index) { OnChapterPageChanged(index); });
    pageableChapter_->Init(chapterList.GetScrollView(), static_cast<int>(levels.GetAllChapterDatas().size()),
                           currentChapterIndex_);
}

void ChapterPagerWindow::OnChapterPageChanged(int index)
{
    currentChapterIndex_ = index;
    PlaySound(ColorAudioConst::map_change);
}

void ChapterPagerWindow::ScrollToCurrentChapter(float speed)
{
    pageableChapter_->GotoPage(LevelManager::Instance().CurrentChapterIndex(), speed);
}

void ChapterPagerWindow::MoveToNextChapter()
{
    LevelManager::Instance().OpenNextChapter();
    // The next chapter has to be opened first, because the scroll takes its target from
    // LevelManager.
    ScrollToCurrentChapter(kSlowPageTurn);
}

void ChapterPagerWindow::EnterRoom(int roomId)
{
    if (LevelManager::Instance().EnterRoomLevel(roomId))
        CloseWindowWithinUIMgr(true);
}

} // namespace lorimel
