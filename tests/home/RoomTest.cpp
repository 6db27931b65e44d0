/*
 * Builds rooms, either standing alone from their configuration or as the one the home screen
 * shows, and checks what changing a node does to models, lights, effects and the camera. The tests
 * that make their own Room work on it directly, while those that call EnterClean use TheRoom() and
 * need any saved styles in place beforehand. Item boxes link several of these tests, since both
 * the placing of units and the effects over an item depend on them.
 */
#include "engine/object/Scene.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "gamedata/tables/DataVisiter.h"
#include "home/HomeTest.h"
#include "home/room/RoomModeController.h"
#include "home/room/nodes/OldItem.h"
#include "home/room/nodes/RoomNodeCreator.h"
#include "home/room/nodes/RoomTemplateUtils.h"
#include "sdk/core/storage/records/StorageHome.h"
#include "support/Restorer.h"
#include "ui/wrappers/Unit.h"

namespace lorimel {
namespace {

class RoomTest : public HomeTest {
protected:
    // The node has to be one that holds a unit: for another kind the cast to a reference throws.
    // It also needs a current item, as the result is dereferenced.
    static Unit& ItemOf(const Room& room, int nodeId)
    {
        return *dynamic_cast<RoomNodeUnit&>(*room.GetRoomNode(nodeId)).GetCurrentItem();
    }

    // The renderer called Walls is looked up from the parent of the node's object. The name of its
    // material tells which wallpaper is up.
    static std::string Wallpaper()
    {
        const auto& walls = dynamic_cast<RoomNodeMat&>(*TheRoom().GetRoomNode(kWalls));
        return walls.GetNode()->Parent()->Require<MeshRenderer>("Walls")->SharedMaterial()->Name();
    }

    /// Any model, with its box made to measure.
    static void LoadBox(Unit& unit, Vec3 size)
    {
        unit.Load("Scene/Room20001/Items/TeaSet");
        // With the centre of the box at zero, the position of the unit is also the middle of its
        // box, so the expected positions can be worked out from the sizes alone.
        RoomTemplateUtils::GetItemBox(unit)->SetCenter(kZero);
        RoomTemplateUtils::GetItemBox(unit)->SetSize(size);
    }
};

TEST_F(RoomTest, EveryStyleOfEveryRoomLoads)
{
    for (const int roomId : {kParlour, kKitchen, kBedroom, kTerrace}) {
        Room room{roomId};
        for (int style = 0; style < 3; ++style) {
            for (const auto& [id, node] : room.GetCurrentRoomNodes()) {
                // Nodes differ in how many styles they have, so a style that a node lacks is
                // skipped and not counted as a failure.
                if (!node->IsIndexLegal(style))
                    continue;
                room.ChangeItem(id, style);
                EXPECT_TRUE(room.IsItemReady(id)) << id << " " << style;
            }
        }
        EXPECT_GT(room.PlayCameraAnimation(Room::FinishAnimation), 1) << roomId;
    }
}

TEST_F(RoomTest, WhatStandsOnAnItemMovesToItsNextStyleAndHidesWithoutOne)
{
    Room room{kParlour};
    room.ChangeItem(kTeaSet, 0);
    // The clearing comes between two real styles, so the last round also proves that the tea set
    // comes back once there is a table again.
    for (const int style : {0, 2, RoomLevel::NodeClearItemIndex, 1}) {
        room.ChangeItem(kTable, style);
        RunFrames(2);
        // Looked up afresh in each round and expected to exist even with the table cleared: the
        // tea set is hidden then, not destroyed.
        const Handle<SceneObject> teaSet = ItemOf(room, kTeaSet).Instance();
        ASSERT_TRUE(teaSet);
        EXPECT_EQ(teaSet->ActiveInHierarchy(), style >= 0);
        if (style >= 0)
            EXPECT_TRUE(teaSet->IsWithin(*ItemOf(room, kTable).Instance()));
    }
}

TEST_F(RoomTest, AModelThatCannotBeLoadedLeavesItsNodeBareAndTheRoomReady)
{
    // A copy of the configured rows, so that the bad name stays within this test. The room is then
    // built from these rows and not from its id.
    std::vector<TableRoom_Node> nodes = DataVisiter::Instance().GetRoomNodeCfg(kParlour);
    nodes.front().Nod_Item_Res3D[1] = "NoSuchSofa";
    Room room{*DataVisiter::Instance().GetRoomCfg(kParlour), nodes};
    room.ChangeItem(kSofa, 1);
    EXPECT_FALSE(room.GetRoomNode(kSofa)->HasItem());
    EXPECT_TRUE(room.IsCurrentRoomReady(true));
}

TEST_F(RoomTest, OldFurnitureGoesInItsDustAndMayComeBack)
{
    // The chair has one ordinary part and one child called disappear, which is the dust. Removal
    // has to treat the two differently, so both are watched.
    const auto chair = SceneObject::Create("Chair");
    const auto leg = SceneObject::Create("Leg", chair);
    const auto dust = SceneObject::Create("disappear", chair);
    dust->SetActive(false);

    OldItem old{chair};
    old.Remove(true);
    EXPECT_TRUE(dust->ActiveInHierarchy());
    EXPECT_FALSE(leg->ActiveInHierarchy());
    // Restoring comes straight after the removal. The six seconds that follow are enough for a
    // removal to finish, as the next part shows, so the chair surviving them means that the
    // pending one was called off.
    old.Restore();
    RunSeconds(6);
    EXPECT_TRUE(leg->ActiveInHierarchy());
    EXPECT_FALSE(dust->ActiveInHierarchy());

    old.Remove(true);
    RunSeconds(6);
    EXPECT_FALSE(chair->ActiveSelf());

    // As the room is set up, the dust stays down, and the chair still takes its time to go.
    chair->SetActive(true);
    // The parts are put back by hand as they were at the start, so that the second OldItem begins
    // from the same state.
    leg->SetActive(true);
    dust->SetActive(false);
    OldItem unseen{chair};
    unseen.Remove(false);
    EXPECT_FALSE(dust->ActiveInHierarchy());
    EXPECT_FALSE(leg->ActiveInHierarchy());
    EXPECT_TRUE(chair->ActiveSelf());
    RunSeconds(6);
    EXPECT_FALSE(chair->ActiveSelf());
}

TEST_F(RoomTest, AnItemSitsOnTheSideOfItsNodeBoxAndClearOfItsNeighbour)
{
    // The item's box measures 1 by 2 by 1. In the first row the node box lies upwards, so the item
    // rises by half its height, to y = 1. In the second it lies towards -z, giving -0.5, and the
    // 0.0005 along x is too small to matter. In the third the item would reach from x = 0.8 into
    // the cube, which ends at 1, so it moves to 1 + 0.5 + 0.05 = 1.55.
    const struct {
        Vec3 nodeAt, nodeBoxCentre, itemAt;
    } kCases[] = {
        // The neighbour is a cube of two metres around the origin.
        {{5, 0, 0}, {0, 0.4f, 0}, {5, 1, 0}},
        {{5, 0, 0}, {0.0005f, 0, -0.3f}, {5, 0, -0.5f}},
        {{1.3f, 0, 0}, kZero, {1.55f, 0, 0}},
        {{0.2f, 0, -1.3f}, kZero, {0.2f, 0, -1.55f}},
        // A tie goes to the upper face, and nothing is ever pushed upwards.
        {{1.2f, 1.2f, 0}, kZero, {1.2f, 1.2f, 0}},
    };
    Unit item;
    Unit neighbour;
    LoadBox(item, {1, 2, 1});
    LoadBox(neighbour, Vec3{2});
    const auto node = SceneObject::Create("Node");
    const auto nodeBox = node->AddComponent<BoxCollider>();
    // The item and the node are used again for each row, so AttachUnit must work out the place
    // from the node and not from where the item was left.
    for (const auto& c : kCases) {
        node->SetPosition(c.nodeAt);
        nodeBox->SetCenter(c.nodeBoxCentre);
        RoomTemplateUtils::AttachUnit(item, node, &neighbour);
        // Subtracting the start of the array from the address of the row gives its index, which
        // names the failing case.
        EXPECT_LT(glm::distance(item.GetNode().GetPosition(Space::World), c.itemAt), 1e-4f) << &c - kCases;
    }
}

TEST_F(RoomTest, TheShowsLeaveTheRoomAsItWas)
{
    // The styles are saved before the room is entered, so that it opens with them and there is
    // something to come back to.
    Levels().FinishRoomNode(kParlour, kWalls, 1);
    Levels().FinishRoomNode(kParlour, kTable, 2);
    EnterClean(kParlour);
    const SceneObject& camera = TheRoom().GetCamera()->Owner();
    const Vec3 placement = camera.Position();
    const std::string chosen = Wallpaper();

    for (const auto show : {RoomModeController::StartAShowOfRoom, RoomModeController::StartAShowBluePrint}) {
        bool finished = false;
        show([&] { finished = true; });
        RunSeconds(2);
        EXPECT_NE(camera.Position(), placement);
        // One check covers both shows: the first keeps the chosen wallpaper while it runs, and the
        // blueprint one replaces it.
        EXPECT_EQ(Wallpaper() == chosen, show == RoomModeController::StartAShowOfRoom);

        // The callback writes to a local of this loop, so the show has to be over before the round
        // ends. That is why a timeout stops the test here.
        ASSERT_TRUE(RunUntil([&] { return finished; }));
        RunSeconds(1);
        EXPECT_EQ(camera.Position(), placement);
        EXPECT_EQ(Wallpaper(), chosen);
        EXPECT_EQ(StyleShown(kTable), 2);
        // No style was chosen for the sofa, so the old one must still be standing after the show.
        EXPECT_TRUE(TheRoom().GetRoomOldItem(kSofa)->ActiveInHierarchy());
        EXPECT_FALSE(IsOpen("UITransitionToBluePrint"));
    }
}

TEST_F(RoomTest, TheRoomComesToRestAfterItsFurnitureHasBounced)
{
    EnterClean(kParlour);
    // Asks for four pictures, a quarter of a second apart, and returns how many solid passes they
    // cost.
    const auto passesOverASecond = [this] {
        const std::int64_t before = Graphics::Stats().solidPasses;
        for (int picture = 0; picture < 4; ++picture) {
            RunSeconds(0.25f);
            Graphics::CaptureScreen();
        }
        return Graphics::Stats().solidPasses - before;
    };
    TheRoom().ChangeItem(kSofa, 0);
    TheRoom().PlayAnimation(kSofa, Room::ItemConfirmAnimation);
    TheRoom().PlayGFX(kSofa, Room::ItemConfirmGfx);
    // The order of the two calls matters. The first uses up the second in which the sofa moves,
    // and the next one finds the room at rest, where four more pictures must cost no solid pass.
    EXPECT_GT(passesOverASecond(), 1);
    EXPECT_EQ(passesOverASecond(), 0);
}

TEST_F(RoomTest, TheLightOfAnItemIsSetWhenTheItemChangesAndOnlyThen)
{
    Room room{kParlour};
    // Sends a saved record through ChangeItems, as a stored room would, and returns whether the
    // lamp's Light bone is on.
    const auto apply = [&](int style, bool lit) {
        auto item = std::make_shared<StorageNodeItem>();
        item->id = kLamp;
        item->itemIndex = style;
        item->isLit = lit;
        room.ChangeItems({item}, false);
        return ItemOf(room, kLamp).GetSkeleton().GetBone("Light")->ActiveSelf();
    };
    EXPECT_TRUE(apply(0, true));
    room.LitItem(kLamp, false);
    // The lamp keeps its item, so it keeps its light as it was switched.
    EXPECT_FALSE(apply(0, true));
    // Style 1 is a new item, so the light is taken from the record again, and the switching off by
    // LitItem is forgotten.
    EXPECT_TRUE(apply(1, true));
    EXPECT_FALSE(apply(2, false));
}

TEST_F(RoomTest, AnItemEffectPlaysOverTheItemsBoxAndStaysStillWithoutOne)
{
    EnterClean(kParlour);
    TheRoom().ChangeItem(kSofa, 0);
    const auto effectPlays = [] {
        bool playing = false;
        // The effect is recognised by its name in the path of the object, and one playing system
        // is enough to count.
        for (const Handle<ParticleSystem>& system : Scene::FindComponents<ParticleSystem>()) {
            if (system->Owner().Path().find(Room::ItemTapGfx) != std::string::npos)
                playing = playing || system->IsPlaying();
        }
        return playing;
    };

    TheRoom().PlayGFX(kSofa, Room::ItemTapGfx);
    EXPECT_TRUE(effectPlays());
    RunSeconds(5);
    EXPECT_FALSE(effectPlays());

    // The item keeps its box, but on layer 0 it no longer serves the effect, which then has
    // nothing to play over. The two frames below give it the chance to start wrongly.
    RoomTemplateUtils::GetItemBox(ItemOf(TheRoom(), kSofa))->Owner().SetLayer(0);
    TheRoom().PlayGFX(kSofa, Room::ItemTapGfx);
    RunFrames(2);
    EXPECT_FALSE(effectPlays());

    // A cleared node has no item: the effect plays where it stood.
    TheRoom().ChangeItem(kTable, 0);
    TheRoom().ChangeItem(kTable, RoomLevel::NodeClearItemIndex);
    TheRoom().PlayGFX(kTable, Room::ItemTapGfx);
    EXPECT_TRUE(effectPlays());
}

TEST_F(RoomTest, TheCameraFollowsTheShapeOfTheWindow)
{
    EnterClean(kParlour);
    const float wide = TheRoom().GetCamera()->FieldOfView();
    Restorer restore;
    // The size is captured by value at this point, before the window changes, so what is put back
    // is the size from before.
    restore.Then([width = Screen::Width(), height = Screen::Height()] { Screen::SetSize(width, height); });
    Screen::SetSize(1024, 768);
    // The camera takes up the new shape as a frame runs. At 4:3 it needs a larger field of view
    // than at 16:9, and going back must give exactly the first value again.
    RunFrames();
    EXPECT_GT(TheRoom().GetCamera()->FieldOfView(), wide);
    Screen::SetSize(1920, 1080);
    RunFrames();
    EXPECT_EQ(TheRoom().GetCamera()->FieldOfView(), wide);
}

} // namespace
} // namespace lorimel
