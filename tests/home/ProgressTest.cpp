/*
 * Checks the rules of progress directly on Levels() and the save, with no window involved: which
 * room follows which, how far a player can get, and what a decorated node keeps. Opening moves the
 * current room forward, entering leaves it alone, and resetting a room drops its nodes but not its
 * being open.
 */
#include "home/HomeTest.h"

namespace lorimel {
namespace {

using ProgressTest = HomeTest;

TEST_F(ProgressTest, RoomsFollowEachOtherAcrossChapters)
{
    // A result of -1 means that there is no such room. The next room may lie in the following
    // chapter, so the kitchen leads to the bedroom, but the bedroom has no previous room within
    // chapter 2. An unknown room such as 777 leads to the next chapter's first room, and an
    // unknown chapter leads nowhere.
    const struct {
        int chapter, room, next, previous;
    } kCases[] = {
        {1, kParlour, kKitchen, -1}, {1, kKitchen, kBedroom, kParlour}, {1, 777, kBedroom, -1},
        {2, kBedroom, kTerrace, -1}, {2, kBoathouse, -1, kTerrace},     {0, kParlour, -1, -1},
        {99, kParlour, -1, -1},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(Levels().GetNextRoomId(c.chapter, c.room), c.next) << c.chapter << " " << c.room;
        EXPECT_EQ(Levels().GetPreRoomId(c.chapter, c.room), c.previous) << c.chapter << " " << c.room;
    }
}

TEST_F(ProgressTest, EveryBuiltRoomCanBeReachedAndTheAnnouncedOneCannot)
{
    std::vector<int> visited{Levels().GetCurrentRoomId()};
    // Three steps reach the terrace. The fourth asks for the boathouse, which cannot be opened, so
    // the terrace is recorded twice.
    for (int step = 0; step < 4; ++step) {
        Levels().OpenRoom(Levels().GetNextRoomId(Levels().GetCurrentChapterId(), Levels().GetCurrentRoomId()));
        visited.push_back(Levels().GetCurrentRoomId());
    }
    EXPECT_EQ(visited, (std::vector{kParlour, kKitchen, kBedroom, kTerrace, kTerrace}));
    EXPECT_EQ(Levels().GetCurrentChapterId(), 2);
    EXPECT_FALSE(Levels().EnterRoomLevel(kBoathouse));

    EXPECT_TRUE(Levels().EnterRoomLevel(kParlour));
    EXPECT_EQ(Levels().CurrentInRoomId(), kParlour);
    EXPECT_EQ(Levels().GetCurrentRoomId(), kTerrace);
}

TEST_F(ProgressTest, ANodeKeepsItsLightAcrossStylesUntilTheRoomIsReset)
{
    RoomLevel& parlour = Levels().GetRoomLevel(kParlour);
    // The type of the third argument matters: a bool switches the light, while an integer chooses
    // the style.
    Levels().FinishRoomNode(kParlour, kLamp, true);
    EXPECT_EQ(parlour.GetAllNodeItems().size(), parlour.GetDefaultNodeItems().size());
    EXPECT_TRUE(Save().homeData.nodes.Empty()) << "neither a light alone nor a listing makes a record";

    Levels().FinishRoomNode(kParlour, kLamp, 0);
    Levels().FinishRoomNode(kParlour, kLamp, true);
    Levels().FinishRoomNode(kParlour, kLamp, 2);
    Levels().FinishRoomNode(kParlour, kSofa, RoomLevel::NodeClearItemIndex);
    parlour.Clean();
    EXPECT_TRUE(parlour.IsNodeLit(kLamp));
    EXPECT_EQ(parlour.GetNodeFinishedIndex(kLamp), 2);
    // The lamp and the sofa make two, because a node that was deliberately cleared counts as
    // decorated too.
    EXPECT_EQ(parlour.GetAllDecoedNodeItems().size(), 2u);

    parlour.Reset();
    EXPECT_TRUE(parlour.IsOpen());
    EXPECT_FALSE(parlour.IsCleaned());
    EXPECT_TRUE(Save().homeData.nodes.Empty());
}

} // namespace
} // namespace lorimel
