/*
 * Plays one-move boards and checks what a tap does: which pieces join, what a group leaves behind,
 * how touching bombs combine, and which taps are refused. Most tests write a board as text, tap a
 * cell and compare the settled result, with the used moves telling a refused tap from one that
 * acted. The last test sends real pointer input instead, to cover the pause and the booster's aim
 * that stand between the pointer and the board.
 */
#include "support/BoardTest.h"
#include "support/Restorer.h"

#include "analytics/BIMatchLevel.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "match/board/Project.h"
#include "match/board/content/IChipModifier.h"
#include "match/board/scene/GameCamera.h"
#include "match/session/ControlAssistant.h"

namespace lorimel {
namespace {

class TapRuleTest : public BoardTest {
protected:
    // Presses and releases the pointer over the cell as the camera shows it, with frames between
    // so that the press and the release are seen apart. The cell must have a slot.
    void Click(int2 cell)
    {
        Input::MovePointer(GameCamera::main->fieldCamera->WorldToScreenPoint(Slot::HasSlot(cell)->Owner().Position()));
        Input::PressPointer();
        RunFrames(2);
        Input::ReleasePointer();
        RunFrames();
    }

    static std::string FaceAt(int x, int y) { return Cell(x, y)->Chip()->IconRenderer->GetSprite()->Name(); }
};

TEST_F(TapRuleTest, TheSizeOfAGroupDecidesWhatItLeaves)
{
    // One piece is refused, 2 to 4 only vanish, 5 and 6 leave a rocket, 7 and 8 a bomb and 9 a
    // colour bomb, in the tapped cell. The counts checked below add up over all these boards.
    ExpectCases({
        {"R G G", {{0, 0}}, "R G G"},
        {"R R G G", {{0, 0}}, "_ _ G G"},
        {"R R R R G G", {{1, 0}}, "_ _ _ _ G G"},
        {"rockets 100; R R R R R G G", {{1, 0}}, "_ > _ _ _ G G"},
        {"rockets 0; R R R R R R G G", {{5, 0}}, "_ _ _ _ _ ^ G G"},
        {"R R R R R R R G G", {{0, 0}}, "@ _ _ _ _ _ _ G G"},
        {"R R R R R R R R G G", {{2, 0}}, "_ _ @ _ _ _ _ _ G G"},
        {"R R R R R R R R R G G", {{8, 0}}, "_ _ _ _ _ _ _ _ % G G"},
    });
    EXPECT_EQ(BIMatchLevel::Info.matchRocket, 2);
    EXPECT_EQ(BIMatchLevel::Info.matchBomb, 2);
    EXPECT_EQ(BIMatchLevel::Info.matchDisco, 1);
}

TEST_F(TapRuleTest, GroupsJoinByTheirSidesAndWhatIsAboveFalls)
{
    // In the last case the tap joins four R of the top row with three below, 7 in all. The bomb is
    // made in the tapped cell, then falls one row because the cell under it was cleared too.
    ExpectCases({
        {"R G G; B R Y", {{1, 0}}, "R G G; B R Y"},
        {"G B Y; R R Y; B R G", {{1, 0}}, "_ _ Y; G _ Y; B B G"},
        {"G G; - -; R R", {{0, 0}}, "_ _; - -; G G"},
        {"R R R R; R R R G; B G B G", {{0, 2}}, "_ _ _ _; @ _ _ G; B G B G"},
    });
}

TEST_F(TapRuleTest, OnlyATapThatActsCostsAMove)
{
    Start("moves 9; R R R R R G B B");
    Play({5, 0});
    EXPECT_EQ(Session().GetMovesCount(), 9);

    Tap({0, 0});
    RunFrames(5);
    // The two B would clear if this tap were taken, so their staying on the board shows the
    // refusal.
    Tap({6, 0});
    Settle();
    ExpectBoard("* _ _ _ _ G B B");
    EXPECT_EQ(Session().GetMovesCount(), 8) << "a tap while a power-up gathers is refused";
}

TEST_F(TapRuleTest, TouchingBombsGoOffAsOneMoveByTheirStrongestPair)
{
    const BoardCase cases[] = {
        // Two rockets clear a row and a column.
        {"G G Y B B; R > > R Y", {{2, 0}}, "_ _ _ _ _; G G _ B B"},
        // Corners do not touch.
        {"G G > B B; R > Y R Y", {{1, 0}}, "_ _ _ _ _; G G > B B"},
        // The two colour bombs outrank the tapped rocket, which goes with them.
        {"G G Y B B; R > % % Y", {{1, 0}}, "_ _ _ _ _; _ _ _ _ _"},
    };
    // Each board is run by itself so that its own count of moves can be read before the next one
    // starts.
    for (const BoardCase& each : cases) {
        ExpectCases({each});
        EXPECT_EQ(Rule().UsedMoves, 1);
    }
}

TEST_F(TapRuleTest, AMixPutsItsBombsOutOfSightAndLaunchesItsRocketsInTurn)
{
    Start("G G Y B B; R > @ R Y");
    // Declared before the subscription that writes to it, so it is destroyed after it.
    std::vector<float> hiddenAt;
    const Subscription watch = Project::onSlotContentPrepareToDestroy.Subscribe([&](const Handle<ISlotContent>& piece) {
        if (piece->Bomb())
            hiddenAt.push_back(piece->Owner().Position().x);
    });
    Tap({1, 0});
    RunSeconds(2);
    // Stops the test here if fewer were recorded, since the next lines read the first two.
    ASSERT_GE(hiddenAt.size(), 2u);
    EXPECT_GT(hiddenAt[0], 50.0f);
    EXPECT_GT(hiddenAt[1], 50.0f);

    std::vector<std::pair<char, Vec3>> launches;
    for (const Handle<SceneObject>& child : Cell(1, 0)->Owner().Children()) {
        if (child->Name().starts_with("RocketLaunch-FX_"))
            launches.emplace_back(child->Name()[std::string_view{"RocketLaunch-FX_"}.size()], child->LocalPosition());
    }
    const float a = Project::slot_offset;
    // Places are relative to the tapped cell: a rocket along each of three neighbouring rows, from
    // the lowest up, then along three columns, from the right to the left.
    const std::vector<std::pair<char, Vec3>> expected{{'H', {0, -a, 0}}, {'H', {0, 0, 0}}, {'H', {0, a, 0}},
                                                      {'V', {a, 0, 0}},  {'V', {0, 0, 0}}, {'V', {-a, 0, 0}}};
    EXPECT_EQ(launches, expected);
}

// A cage or block that leaves the chip in its cell, so that a refused tap is due to the obstacle
// and not to an empty cell.
template <class Layer>
class Lid final : public Layer {
public:
    bool CanItContainChip() const override { return true; }
};

TEST_F(TapRuleTest, ABoardIsDeadWhenEveryTapWouldBeRefused)
{
    const auto cage = [](int x) { Cell(x, 0)->SetCage(SceneObject::Create("Cage")->AddComponent<Lid<ICage>>()); };
    const auto block = [](int x) { Cell(x, 0)->SetBlock(SceneObject::Create("Block")->AddComponent<Lid<IBlock>>()); };
    const auto cover = [](int x) {
        const Handle<IChip> chip = Cell(x, 0)->Chip();
        chip->SetChipModifier(SceneObject::Create("Cover", chip->OwnerHandle())->AddComponent<IChipModifier>());
    };
    struct Case {
        const char* board;
        std::function<void(int)> obstruct;
        std::vector<int> columns;
        bool playable;
    };
    // A caged or blocked piece neither joins a group nor acts: in R R R with the first caged, the
    // other two still make a pair. A covered one still counts for its neighbour, so R R is dead
    // only when both are covered.
    const Case cases[] = {
        {"R R G", cage, {0}, false},  {"R R G", cage, {1}, false},     {"R R R", cage, {0}, true},
        {"R R G", block, {1}, false}, {"R > G", cage, {1}, false},     {"R > G", block, {1}, false},
        {"R R G", cover, {0}, true},  {"R R G", cover, {0, 1}, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        Start(each.board);
        std::ranges::for_each(each.columns, each.obstruct);
        EXPECT_EQ(Rule().IsThereAnySolutions(), each.playable);

        // The answer is read before these taps change the board, then proven by tapping every cell
        // of the row.
        for (int x = 0; x < 3; ++x)
            Tap({x, 0});
        EXPECT_EQ(Rule().UsedMoves > 0, each.playable);
    }
}

TEST_F(TapRuleTest, TheBoardShowsWhatItsGroupsWouldMake)
{
    Start("R R R R R G G G G @ > B; B B B B B B B Y Y P O @");
    EXPECT_EQ(FaceAt(4, 1), "01Red");
    EXPECT_EQ(FaceAt(0, 0), "02Blue");
    EXPECT_FALSE(FaceAt(5, 1).starts_with("0"));
    EXPECT_TRUE(Cell(9, 1)->Chip()->IsHasBombChainEffect());
    EXPECT_TRUE(Cell(10, 1)->Chip()->IsHasBombChainEffect());
    // This bomb meets the rocket only at a corner, so it shows no chain.
    EXPECT_FALSE(Cell(11, 0)->Chip()->IsHasBombChainEffect());
}

TEST_F(TapRuleTest, ThePointerPlaysTheBoardUnlessTheGameIsPausedOrABoosterAims)
{
    Start("R R G G B B");
    RunSeconds(0.3f);

    Restorer paused;
    paused.Then([] { Time::SetScale(1); });
    Time::SetScale(0);
    // The two R would clear if either of these clicks, during the pause or straight after it,
    // reached the board.
    Click({0, 0});
    paused.UndoAll();
    Click({0, 0});
    EXPECT_EQ(Rule().UsedMoves, 0) << "nor in the first moment after the pause";
    RunSeconds(0.3f);

    Handle<Slot> aimedAt;
    const Subscription aim = ControlAssistant::main->onClick.Subscribe([&](const auto& slot) { aimedAt = slot; });
    ControlAssistant::main->ChangeMode(ControlAssistant::ControlMode::Click);
    Click({2, 0});
    EXPECT_EQ(aimedAt, Cell(2, 0));
    EXPECT_EQ(Rule().UsedMoves, 0);

    ControlAssistant::main->ChangeMode(ControlAssistant::ControlMode::Regular);
    // Back in the regular mode, the same pair of G that was only aimed at is now played, while the
    // R are still there.
    Click({3, 0});
    Settle();
    ExpectBoard("R R _ _ B B");
}

} // namespace
} // namespace lorimel
