#pragma once

#include "ui/window/UIWindowController.h"

namespace lorimel {

class RoomLevel;
class UIListBase;
class UIPageable;
struct TableChapter;

/// What the two chapter windows share: a pager with a page for each chapter, and the way into a room.
class ChapterPagerWindow : public UIWindowController {
public:
    /// A chapter's name, or its id while the developers' switch is on.
    static std::string TitleOf(const TableChapter& chapter);
    static std::string PicturePath(int chapterId, const RoomLevel& room);

    /// The chapter whose page is on show.
    int CurrentChapterId() const;

    void ScrollToCurrentChapter(float speed);
    void MoveToNextChapter();

    /// Closes the window if the room could be entered.
    void EnterRoom(int roomId);

    /// While it is set, cards ignore taps.
    static inline bool isAnimating = false;

protected:
    /// Gives a list the behaviour of a pager.
    static Handle<UIPageable> MakePager(UIListBase& list, std::function<void(int)> onPageChanged);

    /// Turns to the player's chapter, once the list has its data.
    void OpenAtCurrentChapter(UIListBase& chapterList);
    virtual void OnChapterPageChanged(int index);

    Handle<UIPageable> pageableChapter_;
    int currentChapterIndex_ = 0;
};

} // namespace lorimel
