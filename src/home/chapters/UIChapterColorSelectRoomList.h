#pragma once

#include "ui/scroll/UIListItem.h"

namespace lorimel {

class UIChapterColorRoomListItem;
class UIChapterSelectColorController;
struct TableChapter;

/// A chapter's card, with a thumbnail for each room. Its list's context is the window.
/// Showing the current chapter when all its rooms are finished opens the next.
class UIChapterColorSelectRoomList final : public UIListItem<TableChapter> {
public:
    void SetSelect(const UIChapterColorRoomListItem& selected);

private:
    void InitUI(UISceneObjectWrapper&) override {}
    void OnBindData(const TableChapter& chapter) override;

    UIChapterSelectColorController& Window() const;

    std::vector<Handle<UIChapterColorRoomListItem>> items_;
};

} // namespace lorimel
