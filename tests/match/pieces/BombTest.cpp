/*
 * Taps bombs and pairs of bombs on boards written as text and compares what is left with the shape
 * expected. The fixture builds a board around its middle cell, and Damage keeps handles to the
 * chips from before the move so that it can map the ones that went. The same board then serves for
 * launches, camera shake and faults thrown in the middle of a blast. The gravity lockers and
 * active slots are static, so a leftover from one board could hold up the next; ExpectNothingHeld
 * looks at both.
 */
#include "gamedata/family/DecoMusic.h"
#include "gamedata/family/MatchCue.h"
#include "match/board/Project.h"
#include "match/board/scene/GameCamera.h"
#include "support/BoardTest.h"

#include <fmt/format.h>

namespace lorimel {
namespace {

class Bombs : public BoardTest {
protected:
    static constexpr int kSize = 9;
    static constexpr int2 kMiddle{4, 4};

    /// Nine by nine, chequered in green and blue, with `tapped` in the middle and `partner` to its right. The only
    /// red chip is in the second row from the top, and the only group in the bottom left corner.
    void StartAround(const std::string& tapped, const std::string& partner)
    {
        // The chequer goes by (x + y) % 2, so by itself it has no two neighbours alike. The corner
        // (0, 0) would be green; made blue, it joins (1, 0) and (0, 1) in a group of three. A
        // partner of "B" is what the chequer has at (5, 4) anyway, since 9 is odd, so such a case
        // tries the tapped bomb alone.
        const std::map<int, std::string> placed{{kMiddle.Key(), tapped},
                                                {(kMiddle + Side::Right).Key(), partner},
                                                {int2{1, 7}.Key(), "R"},
                                                {int2{}.Key(), "B"}};
        std::string board = "rockets 100";
        for (int y = kSize - 1; y >= 0; --y) {
            board += ";";
            for (int x = 0; x < kSize; ++x) {
                const auto piece = placed.find(int2{x, y}.Key());
                board += " " + (piece != placed.end() ? piece->second : (x + y) % 2 ? "B" : "G");
            }
        }
        Start(board);
    }

    /// Plays the middle cell, and marks with "x" where the pieces stood that are gone.
    std::string Damage()
    {
        // The handles follow the chips and not the cells: a chip that has merely dropped still
        // counts as alive at its old place, and a new one in its cell does not hide the loss.
        // Index 0 is the top left cell (0, 8), 40 the middle (4, 4) and 80 the bottom right (8,
        // 0).
        std::vector<Handle<IChip>> chips;
        for (int i = 0; i < kSize * kSize; ++i)
            chips.push_back(Cell(i % kSize, kSize - 1 - i / kSize)->Chip());
        Play(kMiddle);
        std::string map;
        for (int i = 0; i < kSize * kSize; ++i)
            map += std::string{i > 0 && i % kSize == 0 ? " " : ""} + (chips[i] ? "." : "x");
        return map;
    }

    static void ExpectNothingHeld()
    {
        EXPECT_TRUE(ISlotContent::gravityLockers.empty());
        EXPECT_TRUE(std::ranges::none_of(Slot::ActiveSlots(), Slot::IsOccupied));
    }
};

struct BlastCase {
    const char* tapped;
    const char* partner;
    /// The rows from the top.
    const char* damage;
};

TEST_F(Bombs, EachBombAndEachPairClearsItsShape)
{
    // "@" alone takes the 13 cells within two steps of the middle, counted along rows and columns;
    // two of them take a square of seven by seven. "%R" with a plain partner takes itself and the
    // red chip at (1, 7), the second mark in the second group.
    const BlastCase kCases[] = {
        {">", "B", "......... ......... ......... ......... xxxxxxxxx ......... ......... ......... ........."},
        {"^", "B", "....x.... ....x.... ....x.... ....x.... ....x.... ....x.... ....x.... ....x.... ....x...."},
        {"@", "B", "......... ......... ....x.... ...xxx... ..xxxxx.. ...xxx... ....x.... ......... ........."},
        {"%R", "B", "......... .x....... ......... ......... ....x.... ......... ......... ......... ........."},
        {"cross", "B", "....x.... ....x.... ....x.... ....x.... xxxxxxxxx ....x.... ....x.... ....x.... ....x...."},
        // This one holds no cells, so a chip falls past its sweep.
        {"colorcrossR", "B",
         "....x.... ....x.... ......... ....x.... xxxxxxxxx ....x.... ....x.... ....x.... ....x...."},
        {"smallbombR", "B",
         "......... ......... ......... ...xxx... ...xxx... ...xxx... ......... ......... ........."},
        {"colororbR", "B", "......... .x....... ......... ......... ....x.... ......... ......... ......... ........."},

        {">", ">", "....x.... ....x.... ....x.... ....x.... xxxxxxxxx ....x.... ....x.... ....x.... ....x...."},
        {"^", "@", "...xxx... ...xxx... ...xxx... xxxxxxxxx xxxxxxxxx xxxxxxxxx ...xxx... ...xxx... ...xxx..."},
        {"@", "@", "......... .xxxxxxx. .xxxxxxx. .xxxxxxx. .xxxxxxx. .xxxxxxx. .xxxxxxx. .xxxxxxx. ........."},
        {"%R", "%G", "xxxxxxxxx xxxxxxxxx xxxxxxxxx xxxxxxxxx xxxxxxxxx xxxxxxxxx xxxxxxxxx xxxxxxxxx xxxxxxxxx"},
        // The red chip becomes the partner. Columns 4 and 5 have dropped a row by the time that it goes off.
        {"%R", "^", "....xx... xxxx..xxx ......... ......... ....xx... ......... ......... ......... ........."},
        {"@", "%R", "xxx...... xxxx..... xxx...... .x....... ....xx... ......... ......... ......... ........."},
    };
    for (const BlastCase& each : kCases) {
        SCOPED_TRACE(fmt::format("{} with {}", each.tapped, each.partner));
        StartAround(each.tapped, each.partner);
        const Vec3 camera = GameCamera::main->fieldCamera->Owner().Position();
        EXPECT_EQ(Damage(), each.damage);
        ExpectNothingHeld();
        EXPECT_LT(glm::distance(GameCamera::main->fieldCamera->Owner().Position(), camera), 1e-4f);
    }
}

TEST_F(Bombs, CrossHolesAndSetEachOtherOff)
{
    // Each case is a board, the taps to play and the board expected after them, with "-" for a
    // hole and "_" for an empty cell. In the third, the rocket at (0, 0) clears the bottom row and
    // sets off "^" at (2, 0), which takes the blue chip above it; the other three chips then drop.
    ExpectCases({
        {"> R - G B B", {{0, 0}}, "_ _ - _ _ _"},
        {"@ - G B B", {{0, 0}}, "_ - _ B B"},
        {"R G B B; > Y ^ G", {{0, 0}}, "_ _ _ _; R G _ B"},
        // Where two blasts overlap, both count.
        {"@ balloon3 @ R G B B", {{0, 0}}, "_ balloon _ _ _ B B"},
        {"%R R colorballoonR G R B B", {{0, 0}}, "_ _ colorballoonR G _ B B"},
        {"%R G B B", {{0, 0}}, "_ G B B"},
        {"colors 1; orb R R stone", {{0, 0}}, "_ _ _ stone"},
        // The rings of two colour bombs end at the first that finds no cell.
        {"%R %G R - - B B", {{0, 0}}, "_ _ _ - - B B"},
    });
}

TEST_F(Bombs, OnlyARocketLaunchesAlongItsLine)
{
    const struct {
        const char* bomb;
        std::vector<std::string> launches;
    } kCases[] = {{">", {"RocketLaunch-FX_Horizontal"}}, {"^", {"RocketLaunch-FX_Vertical"}}, {"cross", {}}};
    const std::string launchSound =
        DecoMusic::GetAudioName(MatchCue::Named("HorVCrossGrayBomb.LaunchAcross").SoundId());
    for (const auto& [bomb, launches] : kCases) {
        SCOPED_TRACE(bomb);
        StartAround(bomb, "B");
        // Declared before the subscription, whose callback writes to it by reference, so that it
        // outlives it.
        std::vector<std::string> heard;
        const Subscription ear =
            DecoMusic::SoundPlayed().Subscribe([&](const std::string& name) { heard.push_back(name); });
        // Tap and a short run, not Play, so that the launch effects are still children of the cell
        // when they are looked for.
        Tap(kMiddle);
        RunSeconds(0.3f);
        std::vector<std::string> shown;
        for (const Handle<SceneObject>& child : Cell(kMiddle.x, kMiddle.y)->Owner().Children()) {
            if (child->Name().starts_with("RocketLaunch-FX"))
                shown.push_back(child->Name().substr(0, child->Name().find('(')));
        }
        EXPECT_EQ(shown, launches);
        EXPECT_EQ(std::ranges::count(heard, launchSound), std::ssize(launches));
    }
}

TEST_F(Bombs, OnlyTwoAreaBombsShakeTheBoardAndOnlyOnce)
{
    // Time 1 used up at 5 a second: a fifth of a second, give or take a frame, at most 0.12 units from rest.
    constexpr int kShakeFrames = 13;
    constexpr float kShakeAmount = 0.12f;
    const struct {
        const char* tapped;
        const char* partner;
        bool shakes;
    } kCases[] = {{"@", "@", true},  {"%R", "%G", false}, {"@", "B", false},
                  {">", ">", false}, {"^", "@", false},   {"%R", "B", false}};
    for (const auto& [tapped, partner, shakes] : kCases) {
        SCOPED_TRACE(fmt::format("{} with {}", tapped, partner));
        StartAround(tapped, partner);
        const SceneObject& camera = GameCamera::main->fieldCamera->Owner();
        const Vec3 rest = camera.LocalPosition();
        Tap(kMiddle);
        // A fifth of a second is 12 frames at 60 a second, and one more is allowed. The count runs
        // over all 360 frames without a reset, so a second shake of the same length would bring it
        // to about 24 and fail.
        int shakenFrames = 0;
        float farthest = 0;
        for (int frame = 0; frame < 6 * 60; ++frame) {
            RunFrames();
            const float away = glm::distance(camera.LocalPosition(), rest);
            if (away > 1e-5f)
                ++shakenFrames;
            farthest = std::max(farthest, away);
        }
        EXPECT_LE(farthest, kShakeAmount + 1e-4f);
        if (shakes)
            EXPECT_THAT(shakenFrames, testing::AllOf(testing::Gt(0), testing::Le(kShakeFrames)));
        else
            EXPECT_EQ(shakenFrames, 0);
    }
}

TEST_F(Bombs, AColourBombRingsOnceForEachChipThatItTakes)
{
    Start("%R R B R B B");
    std::vector<std::string> heard;
    const Subscription ear =
        DecoMusic::SoundPlayed().Subscribe([&](const std::string& name) { heard.push_back(name); });
    Play({0, 0});
    ExpectBoard("_ _ B _ B B");
    // Only the chips at 1 and 3 ring; the bomb in cell 0 goes too but adds no ring of its own.
    EXPECT_EQ(std::ranges::count(heard, DecoMusic::GetAudioName(MatchCue::Named("NodeGrayBomb.ChipHit").SoundId())), 2);
}

TEST_F(Bombs, AFailureInTheMiddleLeavesNothingLocked)
{
    const std::pair<const char*, const char*> kPairs[] = {
        {">", "B"}, {"%R", "B"}, {"@", ">"}, {"%R", "%G"}, {"%R", "@"}};
    for (const auto& [tapped, partner] : kPairs) {
        SCOPED_TRACE(fmt::format("{} with {}", tapped, partner));
        StartAround(tapped, partner);
        bool failed = false;
        const Subscription sabotage =
            Project::onSlotContentPrepareToDestroy.Subscribe([&](const Handle<ISlotContent>& piece) {
                // The reason is tested first, so that only a piece hit by a bomb uses up the one
                // throw; std::exchange returns the old value, so later pieces pass.
                if (piece->hitReason == HitReason::BombExplosion && !std::exchange(failed, true))
                    throw std::runtime_error("sabotage");
            });
        ExpectFaults(1);
        Play(kMiddle);
        EXPECT_TRUE(failed);
        ExpectNothingHeld();
    }
}

TEST_F(Bombs, QuittingInTheMiddleOfAMixLeavesTheNextLevelFree)
{
    for (const char* partner : {">", "%G"}) {
        StartAround("%B", partner);
        Tap(kMiddle);
        RunSeconds(2.4f);
        // Starts a new level without waiting for the mix to end. A lock left over from it would
        // show in the next check, or keep the red pair from being played.
        Start("R R G G");
        ExpectNothingHeld();
        Play({0, 0});
        ExpectBoard("_ _ G G");
    }
}

} // namespace
} // namespace lorimel
