#pragma once

#include "ui/window/PopWindow.h"

namespace lorimel {

class RoomTaskStateItem;
class ScrollViewCenter;
struct TableChapter;

/// The map: the harbour, with an island for each chapter, and beneath it the rooms of the chapter in the middle.
class GameLevelSelectionMainController final : public PopWindow {
public:
    /// Enters the room behind the curtain, and closes the map. If the room turns out to be broken, the map stays.
    void gotoRoom(int roomId);

    /// Enters the current room at once, or says why that is closed.
    void openRoom();

    /// Steps the map's middle on by one island, or back by one.
    void caculatorMove(bool right);

    bool OnBack() override;

private:
    /// The foreground starts with two stretches of open water.
    static constexpr int kFirstHouseIndex = 2;

    void Initialize() override;
    void Show(const IntentData& objs) override;
    void OnRelease() override;

    void BuildWorld();
    void ShowRoomsOf(const TableChapter& chapter);
    void dragAction(int index);
    void MoveBackdrops(Vec2 scrolled);
    void Exit();

    Handle<ScrollViewCenter> rectCenter_;
    std::vector<Handle<RoomTaskStateItem>> roomItems_;
    int listedChapterId_ = 0;
    /// The foreground's child that is in the middle.
    int hourseIndex_ = 0;
    bool leaving_ = false;
};

} // namespace lorimel
