/*
 * Plays boosters on small boards in the full match screen and checks which cells they hit, what
 * they add and what they leave behind. A booster enters through the session's queue, or through
 * the shop as a paid play-on, and the frames that are run then let the session take it up. Those
 * that need a target wait for a click, which Use raises itself while it records the pieces about
 * to be destroyed.
 */
#include "gamedata/tables/StoreManager.h"
#include "match/board/Project.h"
#include "match/board/scene/Content.h"
#include "match/board/scene/TemplateAssistant.h"
#include "match/flow/LevelHelper.h"
#include "match/flow/LevelScreenTest.h"
#include "match/flow/boosters/AddMoveBooster.h"
#include "match/flow/boosters/BoosterAssistant.h"
#include "match/flow/boosters/IBooster.h"
#include "match/session/ControlAssistant.h"
#include "ui/popup/PopWindowBuilder.h"

namespace lorimel {

namespace {

class Boosters : public LevelScreenTest {
protected:
    void Queue(const std::string& name)
    {
        // The session takes boosters from this queue while frames run, so the booster is not yet
        // at work when the line is done; the ten frames give it time to start waiting for a tap.
        Session().mBooster.push_back(Content::GetTemplate<IBooster>(name, ContentType::Booster));
        RunFrames(10);
    }

    /// Taps the cells while the booster waits, and gives the cells that it then hits, in order.
    std::vector<int2> Use(const std::string& name, const std::vector<int2>& taps)
    {
        std::vector<int2> hit;
        // Listens until Use returns. A cell is noted when its piece is about to be destroyed, so
        // holes do not appear in the result.
        const Subscription listener = Project::onSlotContentPrepareToDestroy.Subscribe(
            [&](const Handle<ISlotContent>& piece) { hit.push_back(piece->slot->position); });
        Queue(name);
        for (const int2 cell : taps) {
            ControlAssistant::main->onClick.Raise(Slot::HasSlot(cell));
            RunSeconds(0.2f);
        }
        RunSeconds(4);
        EXPECT_FALSE(BoosterAssistant::main->currentLogic);
        return hit;
    }
};

TEST_F(Boosters, HitTheirCellsInOrder)
{
    // Rows are numbered from the bottom. The anchor clears column 0 from the top down and passes
    // over the hole at row 2; the cannon clears its row from left to right, wherever in it the tap
    // was. The bomb in the corner hits the six cells whose x + y is at most 2, and leaves the
    // other three.
    const struct {
        const char* booster;
        const char* board;
        std::vector<int2> taps;
        std::vector<int2> hit;
    } kCases[] = {
        {"GloveBooster", "R R @ G", {{2, 0}, {3, 0}}, {{3, 0}}}, // a bomb is no target
        {"Anchor", "G R; - R; B R; Y R", {{0, 1}}, {{0, 3}, {0, 1}, {0, 0}}},
        {"Cannon", "G - B Y; R R R R", {{3, 1}}, {{0, 1}, {2, 1}, {3, 1}}},
        {"BombBooster", "R R R; R R R; R R R", {{0, 0}}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {2, 0}, {0, 2}}},
    };
    for (const auto& each : kCases) {
        SCOPED_TRACE(each.booster);
        Start(each.board);
        EXPECT_EQ(Use(each.booster, each.taps), each.hit);
    }
}

TEST_F(Boosters, TheFireworkStrikesEveryCellOfTheChosenColour)
{
    Start("G R R G B G");
    std::vector<int2> hit = Use("FireworkBooster", {{3, 0}});
    // The order of the strikes is not part of this check, and with a single row x is enough to
    // sort by.
    std::ranges::sort(hit, {}, &int2::x);
    EXPECT_EQ(hit, (std::vector<int2>{{0, 0}, {3, 0}, {5, 0}}));
}

TEST_F(Boosters, TheTornadoShufflesAndReportsGravityMeanwhile)
{
    const auto colors = [] {
        std::vector<ItemColor> all;
        for (const Handle<Slot>& slot : Slot::ActiveSlots())
            all.push_back(slot->GetColor());
        return all;
    };
    Start("R R R R; G G G G; B B B B; Y Y Y Y");
    const std::vector<ItemColor> before = colors();

    Queue("TornadoBooster");
    EXPECT_EQ(Session().rule->GetMode(), PlayingMode::Booster);
    ControlAssistant::main->onClick.Raise(Slot::HasSlot(0, 0));
    RunSeconds(0.3f);
    EXPECT_EQ(Session().rule->GetMode(), PlayingMode::Gravity);
    WaitForTurn();
    // Both checks are needed: a board that never moved would pass the second, and one that lost or
    // recoloured a piece could pass the first.
    EXPECT_NE(colors(), before);
    EXPECT_TRUE(std::ranges::is_permutation(colors(), before));
}

TEST_F(Boosters, OneThatWaitsDoesNotOutliveItsLevel)
{
    Start("R R G G");
    Queue("Anchor");
    ASSERT_EQ(ControlAssistant::main->GetMode(), ControlAssistant::ControlMode::Click);

    // The level screen is already there, so this is a replay. The anchor never got its tap, and
    // its listener must be gone, or the first click of the new attempt would set it off.
    Start("R R G G");
    EXPECT_EQ(ControlAssistant::main->GetMode(), ControlAssistant::ControlMode::Regular);
    EXPECT_TRUE(ControlAssistant::main->onClick.IsEmpty());
}

TEST_F(Boosters, ABombWithNowhereToGoIsHeldBack)
{
    // No cell here is written as a colour, and the bomb finds no place. It has to stay queued as
    // the very template that was asked for.
    Start("> _ @");
    Queue("AddGrayBombBooster");
    WaitForTurn();
    ASSERT_EQ(Session().mSecondBooster.size(), 1u);
    EXPECT_EQ(Session().mSecondBooster[0], TemplateAssistant::main->gameBoosters.at(static_cast<int>(GoodId::Bomb)));
}

TEST_F(Boosters, ExtraMovesBringAsManyOfTheirBombsAsThereIsRoomFor)
{
    // The board has two cells, so two bombs are the most it can hold, while the moves are added in
    // full: 2 + 5 = 7.
    Start("moves 2; R R");
    Queue("AddMoveBooster_5");
    WaitForTurn();
    EXPECT_EQ(Session().GetMovesCount(), 7);
    EXPECT_EQ(LevelHelper::Instance().FindPowerups().size(), 2u);
}

TEST_F(Boosters, APaidPlayOnIsTheBoosterOfItsShopItem)
{
    constexpr int kPlayOnItem = 1010;
    // itemID and itemNum are lists split by bars and matched by position: in 4001|300 with 5|3 the
    // 300 goes with the 3, and 3 moves are given. For 2001 the amount is ignored and the plain
    // booster gives its 5.
    const struct {
        const char* itemID;
        const char* itemNum;
        int moves;
        std::size_t bombs;
    } kCases[] = {
        {"4001", "5", 5, 0},       // the shop's own
        {"302", "5", 5, 1},        // a play-on with a bomb
        {"4001|300", "5|3", 3, 0}, // a move count of its own
        {"2001", "3", 5, 0},       // no booster that adds moves: the plain one
    };
    for (const auto& [itemID, itemNum, moves, bombs] : kCases) {
        // The shop's own row is changed in place, so that AddItem reads the case's values when it
        // looks the item up.
        auto& item = const_cast<TableGlobal_Gameshop&>(*StoreManager::Instance().ShopItemById(kPlayOnItem));
        item.itemID = itemID;
        item.itemNum = itemNum;
        Start("moves 2; R R");
        PopWindowBuilder::Instance().AddItem(kPlayOnItem);
        WaitForTurn();
        EXPECT_EQ(Session().GetMovesCount(), 2 + moves) << itemID;
        EXPECT_EQ(LevelHelper::Instance().FindPowerups().size(), bombs) << itemID;
    }
}

TEST_F(Boosters, APlayOnBoughtAfterAVideoGivesTheMovesOfItsShopItem)
{
    constexpr int kPlayOnItem = 1010;
    Start("moves 2; R R");
    AddMoveBooster::Queue(3); // as the video pays them, through the same booster
    WaitForTurn();
    ASSERT_EQ(Session().GetMovesCount(), 5);

    PopWindowBuilder::Instance().AddItem(kPlayOnItem);
    WaitForTurn();
    // Both purchases go through one booster, so a count of 3 left from the first would show here.
    // The expected amount is read from the shop item as it stands.
    EXPECT_EQ(Session().GetMovesCount(), 5 + PopWindowBuilder::Instance().GetMoveCount(kPlayOnItem));
}

} // namespace

} // namespace lorimel
