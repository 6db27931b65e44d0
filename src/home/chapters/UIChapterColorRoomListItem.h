#pragma once

#include "home/progress/RoomLevel.h"
#include "ui/window/UIView.h"

#include <optional>

namespace lorimel {

/// A room's thumbnail on its chapter's card.
class UIChapterColorRoomListItem final : public UIView {
public:
    UIChapterColorRoomListItem(int chapterId, RoomLevel room) : chapterId_(chapterId), room_(room) {}

    const RoomLevel& Level() const { return room_; }
    void UpdateStatus();
    void SetSelect(bool selected);

    /// The first tap of a double tap is a tap too.
    std::function<void()> onTap;
    std::function<void()> onDoubleTap;

private:
    void OnCreate() override;
    void OnTapped();

    int chapterId_;
    RoomLevel room_;
    std::optional<double> lastTapTime_;
};

} // namespace lorimel
