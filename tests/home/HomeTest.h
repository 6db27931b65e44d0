/*
 * Gives the tests of the home screen a player whose save already counts the opening dialogue and
 * the first guides as done, so that neither gets in the way. A test normally enters a room with
 * EnterClean and then works on TheRoom and HomeScreen. These two look their object up at each
 * call, so they stay right after a change of room, but they dereference it at once and need a
 * current room and an open home screen.
 */
#pragma once

#include "engine/ui/widgets/Button.h"
#include "framework/systems/StorageSubSystem.h"
#include "home/progress/LevelManager.h"
#include "home/room/Room.h"
#include "home/room/RoomManager.h"
#include "home/screen/UIDecorationMainController.h"
#include "home/tasks/guide/GuideSubSystem.h"
#include "sdk/core/storage/records/StorageMain.h"
#include "support/GameTest.h"
#include "ui/window/UIManager.h"

namespace lorimel {

/// The game, for a player who has seen the opening story and the guides, and stands before the first room.
class HomeTest : public GameTest {
protected:
    static constexpr int kParlour = 20001;
    static constexpr int kKitchen = 20002;
    static constexpr int kBedroom = 20003;
    static constexpr int kTerrace = 20004;
    static constexpr int kBoathouse = 20005;

    // Nodes of the parlour. The tea set stands on the table.
    static constexpr int kSofa = 2000101;
    static constexpr int kTable = 2000102;
    static constexpr int kLamp = 2000109;
    static constexpr int kWalls = 2000110;
    static constexpr int kTeaSet = 2000114;

    using GameTest::GameTest;

    void AfterBoot() override
    {
        // The dialogue's id comes from the parlour's own level data, so this still marks the right
        // one if the tables change. It is stored as the value and, in text form, as the key.
        const int opening = Levels().GetRoomLevel(kParlour).FirstEnterDialog();
        Save().dialogData.finishedDialog.Set(std::to_string(opening), opening);
        for (const GuideId guide : {GuideId::TaskFrist, GuideId::TaskSecond, GuideId::FirstSelectItem})
            GuideSubSystem::Instance().SetFinished(guide);
    }

    static LevelManager& Levels() { return LevelManager::Instance(); }
    static StorageMain& Save() { return StorageSubSystem::Instance().mStorageMain(); }
    static Room& TheRoom() { return *RoomManager::Instance().GetCurrentRoom(); }
    // Tells what the room shows at the moment, which during a choice can differ from the style
    // that is saved.
    static int StyleShown(int nodeId) { return TheRoom().GetRoomNode(nodeId)->CurrentItemIndex(); }

    static UIDecorationMainController& HomeScreen()
    {
        return *UIManager::Instance().GetOpenedWindow<UIDecorationMainController>();
    }

    static bool IsOpen(std::string_view window)
    {
        const Handle<UIWindow> found = UIManager::Instance().GetUIWindow(window);
        // A window can be found and yet be closed, so its own flag decides once the handle is
        // known to be set.
        return found && found->mIsOpen;
    }

    void EnterClean(int roomId)
    {
        // The room is opened and cleaned before it is entered, so that it already appears clean.
        // The second afterwards lets the entry play out.
        Levels().OpenRoom(roomId);
        Levels().GetRoomLevel(roomId).Clean();
        ASSERT_TRUE(Levels().EnterRoomLevel(roomId));
        RunSeconds(1);
    }

    /// Throws when the button is missing or hidden.
    void Click(const Handle<SceneObject>& button)
    {
        // The click goes straight to the button's component and not through the pointer, so
        // whether a player could see the button has to be asked here.
        if (!button->ActiveInHierarchy())
            throw std::runtime_error(button->Path() + " is hidden");
        button->GetComponent<Button>()->Click();
        RunFrames();
    }
};

} // namespace lorimel
