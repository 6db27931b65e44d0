/*
 * Plays small boards to pin down how obstacles take hits: which matches and blasts reach them, how
 * many layers go at once, and what is left. Many of the rules are cases of a board, its taps and
 * the board expected after them. Several tests of looks and movement use Tap and run a few frames
 * instead of Play, because what they look for is gone once the board has settled. Sounds are
 * caught through a subscription and compared with the name that their cue gives.
 */
#include "engine/animation/clip/Animator.h"
#include "engine/reflect/TypeInfo.h"
#include "gamedata/family/DecoMusic.h"
#include "gamedata/family/MatchCue.h"
#include "match/board/content/ContentAnimator.h"
#include "match/board/content/IChipModifier.h"
#include "match/board/scene/FieldAssistant.h"
#include "match/pieces/chips/StoneChip.h"
#include "match/pieces/obstacles/big/SodaBottle.h"
#include "match/pieces/obstacles/covers/Bubble.h"
#include "match/pieces/obstacles/falling/Shell.h"
#include "match/session/goals/ILevelGoal.h"
#include "support/BoardTest.h"

namespace lorimel {
namespace {

using Obstacles = BoardTest;

TEST_F(Obstacles, BoxesLoseTheirLayers)
{
    // Where box3 loses one layer to a match, colorbox2R loses one for each red chip that touches
    // it, here two at once, and none to green. sandwich3 is still at 2 after a second match. The
    // rocket takes ironbox, which a match leaves alone, and passes the pillar to clear the blue
    // chips behind it.
    ExpectCases({
        // Two chips touch it, and it loses one layer; the next move takes another.
        {"R R - - - -; R box3 G G B B", {{0, 0}}, "_ _ - - - -; _ box2 G G B B"},
        {"R R box2 G G B B", {{0, 0}, {3, 0}}, "_ _ _ _ _ B B"},
        {"R R sandwich3 G G B B", {{0, 0}, {3, 0}}, "_ _ sandwich2 _ _ B B"},
        {"R R - -; R colorbox2R B B", {{0, 0}}, "_ _ - -; _ _ B B"},
        {"G G colorbox2R B B", {{0, 0}}, "_ _ colorbox2 B B"},
        {"R R ironbox B B", {{0, 0}}, "_ _ ironbox B B"},
        {"> box2 colorbox2R ironbox sandwich pillar B B", {{0, 0}}, "_ box1 colorbox1 _ _ pillar _ _"},
    });
}

TEST_F(Obstacles, FallingOnesAnswerMatchesAndBlasts)
{
    // In the case with three taps, the first match opens the shell, the yellow match does not
    // touch it and it shuts, so the green match only opens it again. With the taps at 0 and 3
    // alone, the second match finds it open and destroys it.
    ExpectCases({
        {"R R - -; R melon B B", {{0, 0}}, "_ _ - -; _ melon2 B B"},
        {"R R bulb G G B B", {{0, 0}, {3, 0}}, "_ _ _ _ _ B B"},
        // A cracked egg yields only to the colour that cracked it.
        {"R R egg G G B B", {{0, 0}, {3, 0}}, "_ _ egg1 _ _ B B"},
        {"R R egg R R B B", {{0, 0}, {3, 0}}, "_ _ _ _ _ B B"},
        // Under a block it feels one match, which the block takes, and no more while it stays covered.
        {"R R lock9Y+egg R R B B", {{0, 0}, {3, 0}}, "_ _ lock8Y+egg2 _ _ B B"},
        {"> egg egg1G bulb B B", {{0, 0}}, "_ egg1 _ bulb1 _ _"},
        {"R R - -; R shell B B", {{0, 0}}, "_ _ - -; _ shell B B"},
        {"R R shell G G B B", {{0, 0}, {3, 0}}, "_ _ _ _ _ B B"},
        {"R R shell G G Y Y B B", {{0, 0}, {5, 0}, {3, 0}}, "_ _ shell _ _ _ _ B B"},
        {"R R shell^ B B", {{0, 0}}, "_ _ _ B B"},
        // A match beside it opens it without hitting its cell.
        {"R R shell+glass2 B B", {{0, 0}}, "_ _ shell+glass2 B B"},
        {"R R honeypot G G B B", {{0, 0}}, "_ _ honey G G B B"},
        {"R R honeypot G G B B", {{0, 0}, {3, 0}}, "_ _ _ _ _ B B"},
        {"- cage+Y toaster - -; G pile R R B; - Y+bubble G - B",
         {{2, 1}},
         "- cage+Y toaster - -; G+bubble bubble bubble _ B; - Y+bubble G+bubble - B"},
    });
}

TEST_F(Obstacles, APieceWithMoreLayersThanLooksShowsNoneUntilItIsDownToThem)
{
    // The look that shows, by the count that it stands for, when the board is made and after each of two matches
    // beside the piece; "-" for none.
    const struct {
        const char* piece;
        const char* looks;
    } kCases[] = {
        {"box3", "3 2 1"},
        {"box(layer=4)", "- 3 2"},
        {"box(layer=5)", "- - 3"},
        {"colorbox(layer=3)R", "- 2 1"},
        {"sandwich(layer=4)", "- 3 3"}, // it feels one match in its life
        {"bulb(layer=3)", "- 2 1"},
        {"melon(layer=4)", "- 3 2"},
        {"egg(layer=3)", "- 2 1"},
        {"frost(layer=3)+G", "- 2 1"},
        // A balloon lets go of each look as it goes below it, so a look comes back only from the one under it.
        {"balloon3", "3 2 1"},
        {"balloon(layer=4)", "- - 2"},
        {"balloon(layer=5)", "- - -"},
    };
    // Finds the list by its field name, so that one function serves pieces of different types. The
    // static_cast has to agree with the field's declared type, and the dynamic_cast to a void
    // pointer gives the address of the whole object, from which the field is found.
    const auto shownLook = [](const ISlotContent& piece) {
        const auto& looks = *static_cast<const std::vector<Handle<SceneObject>>*>(
            piece.Type()->FindField("layerObjects")->In(dynamic_cast<const void*>(&piece)));
        std::string shown;
        for (std::size_t i = 0; i < looks.size(); ++i) {
            if (looks[i] && !looks[i]->IsDoomed() && looks[i]->ActiveSelf())
                shown += (shown.empty() ? "" : "+") + std::to_string(i + 1);
        }
        return shown.empty() ? "-" : shown;
    };
    for (const auto& [word, looks] : kCases) {
        const std::string board = fmt::format("R R {} R R B B", word);
        SCOPED_TRACE(board);
        Start(board);
        const Handle<ISlotContent> top = Cell(2, 0)->GetCurrentContent();
        const Handle<ISlotContent> piece = top->ChipModifier() ? top->ChipModifier().As<ISlotContent>() : top;
        std::string seen = shownLook(*piece);
        // The two pairs touch the piece from either side, and both are red, as the red colour box
        // needs, and as an egg needs once red has cracked it.
        for (const int2 tap : {int2{0, 0}, int2{3, 0}}) {
            Play(tap);
            ASSERT_TRUE(piece) << "the piece is still there";
            seen += " " + shownLook(*piece);
        }
        EXPECT_EQ(seen, looks);
    }
}

TEST_F(Obstacles, AShellShowsTheStateThatItIsSetToEvenWhenItHadItAlready)
{
    Start("R R shell B B shell^ Y Y");
    const auto hinge = [](int x) { return Cell(x, 0)->Chip()->Owner().Require<Animator>("Icon/Hinge"); };
    EXPECT_EQ(hinge(2)->CurrentState(), "shellOpen_close") << "a shell placed shut closes as it appears";
    EXPECT_NE(hinge(5)->CurrentState(), "shellOpen_close");
    Play({0, 0});
    EXPECT_NE(hinge(2)->CurrentState(), "shellOpen_close") << "opened by the match";
    EXPECT_EQ(hinge(5)->CurrentState(), "shellOpen_close") << "left open through a move";
}

TEST_F(Obstacles, AShellUnderACageStaysOpenWhileOneOnTopShutsAfterAMove)
{
    Start("shell^ G R R G cage+shell^");
    Play({2, 0});
    EXPECT_FALSE(Cell(0, 0)->Chip().As<Shell>()->IsOpen());
    EXPECT_TRUE(Cell(5, 0)->Chip().As<Shell>()->IsOpen());
}

TEST_F(Obstacles, AChameleonWalksItsListAndYieldsToItsPresentColour)
{
    // After one move the list GY has come to yellow, so the yellow match at 3 takes the chameleon.
    // The caged one keeps its blue through the first move.
    Start("R R chameleon(ActiveRandomDiscolor=GY) Y Y cage+chameleonB B B");
    Play({0, 0});
    RunSeconds(0.6f);
    ExpectBoard("_ _ chameleonY Y Y cage+chameleonB B B");
    Play({3, 0});
    ExpectBoard("_ _ _ _ _ * B B");
}

TEST_F(Obstacles, CoversKeepTheirChips)
{
    // Glass lies under its chip and loses a layer when that chip goes, while frost loses one for
    // each matched chip beside it, two in the fifth case. The green chip above the teleport drops
    // onto it, arrives at (2, 1) and falls on to (2, 0). A target off the board leaves no teleport
    // at all.
    ExpectCases({
        {"R+glass2 R+glass G+glass B B", {{0, 0}}, "glass1 _ G+glass1 B B"},
        {"R+bubble R G+bubble B B", {{0, 0}}, "_ _ G+bubble B B"},
        {">+bubble bubble+_ glass+_ box+glass B B", {{0, 0}}, "_ bubble _ glass1 _ _"},
        {"R R frost2+G B B", {{0, 0}}, "_ _ frost+G B B"},
        {"R R - -; R frost2+G B B", {{0, 0}}, "_ _ - -; _ G B B"},
        {"> frost2+G cage+G ice+Y", {{0, 0}}, "_ _ G Y"},
        {"ice+Y R R cage+box B B", {{1, 0}}, "Y _ _ box1 B B"},
        {"lock2R+G - -; _ - -; R R -; - B B", {{0, 1}}, "lock2R+G - -; _ - -; _ _ -; - B B"},
        {"R R lock2R+G B B", {{0, 0}}, "_ _ lock1R+G B B"},
        {"R R lock1R+G B; - - _ B", {{0, 1}}, "_ _ _ B; - - G B"},
        {"G - _ B; R - _ B; R+teleport(target=2:1) - _ -", {{0, 0}}, "_ - _ B; _ - _ B; teleport - G -"},
        {"R+teleport(target=9:9) B B", {}, "R B B"},
    });
}

TEST_F(Obstacles, ABubbleVanishesAsItPops)
{
    Start("R+bubble R G G");
    const Handle<Bubble> bubble = Cell(0, 0)->GetModifier<Bubble>();
    ASSERT_TRUE(bubble);
    const std::string popSound = DecoMusic::GetAudioName(MatchCue::Named("Bubble.Pops").SoundId());
    std::vector<float> sizes;
    const Subscription ear = DecoMusic::SoundPlayed().Subscribe([&](const std::string& name) {
        if (name == popSound && bubble)
            sizes.push_back(bubble->Owner().LocalScale().x);
    });
    Play({0, 0});
    // One entry of 0 says two things: the sound came once, and the bubble had already shrunk to
    // nothing by then.
    EXPECT_EQ(sizes, std::vector<float>{0});
}

TEST_F(Obstacles, SlimeSpreadsOnlyAfterAnIdleMove)
{
    // In the first board the move hits no slime, and the slime takes its yellow neighbour. In the
    // second the match destroys one slime, and that holds back the other for this move; in the
    // third, a further move away from the slime lets it spread. Ice on one side and a bulb on the
    // other give it nowhere to go.
    ExpectCases({
        {"slime Y R R B B", {{2, 0}}, "slime slime _ _ B B"},
        {"slime Y R R slime B B", {{2, 0}}, "slime Y _ _ _ B B"},
        {"slime Y R R slime B B G G P P", {{2, 0}, {7, 0}}, "slime slime _ _ _ B B _ _ P P"},
        {"ice+Y slime bulb - R R B B", {{4, 0}}, "ice+Y slime bulb2 - _ _ B B"},
    });
}

TEST_F(Obstacles, WallsFallByTheGroup)
{
    // wall2 stands alone and goes at once. The two marked wall1 go together: the left one is hit
    // by the red match but stands until the green match has hit the right one too.
    ExpectCases({
        {"wall1 R R wall2 G G wall1 B B", {{1, 0}}, "wall _ _ _ G G wall B B"},
        {"wall1 R R wall2 G G wall1 B B", {{1, 0}, {4, 0}}, "_ _ _ _ _ _ _ B B"},
        // The cage takes the first hit, and the wall is still there to take the second.
        {"R R cage+wall G G B B", {{0, 0}}, "_ _ wall G G B B"},
        {"R R cage+wall G G B B", {{0, 0}, {3, 0}}, "_ _ _ _ _ B B"},
    });
}

TEST_F(Obstacles, BigOnesLimitTheirHits)
{
    // Two red chips, or a rocket across two cells, take two cans from the tower but only one
    // bottle from the crate, and a second match needs a colour that is still in the crate. A
    // BookCount of 9 comes down to 6 as the board is built.
    ExpectCases({
        {"R cans = B; R = = B", {{0, 0}}, "_ cans7 = B; _ = = B"},
        {"- cans = B; > = = B", {{0, 0}}, "- cans7 = _; _ = = B"},
        {"R sheep = B; R = = B", {{0, 0}}, "_ sheep3 = B; _ = = B"},
        {"- sheep = B; > = = B", {{0, 0}}, "- sheep2 = _; _ = = B"},
        // The second red match finds its bottle gone.
        {"R soda = R B; R = = R B", {{0, 0}, {3, 0}}, "_ soda5 = _ B; _ = = _ B"},
        {"R soda = G B; R = = G B", {{0, 0}, {3, 0}}, "_ soda4 = _ B; _ = = _ B"},
        {"- soda = B; > = = B", {{0, 0}}, "- soda5 = _; _ = = B"},
        {"R bookrackR = G B; R = = G B", {{0, 0}, {3, 0}}, "_ bookrack3R = _ B; _ = = _ B"},
        {"R bookrack1R = B; R = = B", {{0, 0}}, "_ _ _ B; _ _ _ B"},
        {"bookrackR(BookCount=9) = B; = = B", {}, "bookrack6R = B; = = B"},
    });
}

TEST_F(Obstacles, ASodaCrateLiftsTheBottleThatABlastDrawsAfterAnEmptyLift)
{
    const struct {
        const char* board;
        long lifts;
    } kCases[] = {
        {"R soda = B; R = = B", 1}, // the match names its bottle
        {"- soda = B; > = = B", 2}, // the rocket's bottle is drawn while the first lift is under way
    };
    const std::string liftSound = DecoMusic::GetAudioName(MatchCue::Named("SodaBottle.BottleLifts").SoundId());
    // A lift without a bottle may still show its "Glints", so that child is left out and any other
    // active one counts as the bottle.
    const auto carriesBottle = [](const Handle<SceneObject>& lift) {
        return std::ranges::any_of(lift->Children(), [](const Handle<SceneObject>& child) {
            return child->ActiveSelf() && child->Name() != "Glints";
        });
    };
    for (const auto& [board, lifts] : kCases) {
        SCOPED_TRACE(board);
        Start(board);
        std::vector<std::string> heard;
        const Subscription ear =
            DecoMusic::SoundPlayed().Subscribe([&](const std::string& name) { heard.push_back(name); });
        Tap({0, 0});
        RunSeconds(0.2f);

        // The lifts hang on the crate's upper left cell (1, 1) and are still there 0.2 seconds
        // after the tap. For the rocket there are two, and one of them is empty.
        std::vector<Handle<SceneObject>> shown = Cell(1, 1)->Owner().Children();
        std::erase_if(shown, [](const Handle<SceneObject>& child) { return !child->Name().starts_with("BottleLift"); });
        EXPECT_EQ(std::ssize(shown), lifts);
        EXPECT_EQ(std::ranges::count(heard, liftSound), lifts);
        EXPECT_EQ(std::ranges::count_if(shown, carriesBottle), 1);
    }
}

TEST_F(Obstacles, ASodaCrateIsLaidOutByItsCountOnlyWhenTheLevelPlacesIt)
{
    const auto bottle = [](int x, int y, const char* color) { return Cell(x, y)->Block()->Owner().Require(color); };
    const struct {
        const char* colors;
        float redX, orangeWidth;
    } kCases[] = {{"colors 6;", 0.134f, 0.72f}, {"colors 5;", 0.016f, 0.86f}, {"colors 4;", -0.153f, 1}};
    for (const auto& [colors, redX, orangeWidth] : kCases) {
        SCOPED_TRACE(colors);
        Start(std::string{colors} + "soda = R G; = = B Y");
        EXPECT_NEAR(bottle(0, 1, "Icon/red")->LocalPosition().x, redX, 1e-5f);
        EXPECT_NEAR(bottle(0, 1, "Icon/orange")->LocalScale().x, orangeWidth, 1e-5f) << "shown or not";

        // Added in play and not by the board's text, the crate keeps x at -0.36 under each of the
        // three colour counts.
        ASSERT_TRUE(FieldAssistant::main->Add<SodaBottle>(Cell(2, 1)));
        EXPECT_NEAR(bottle(2, 1, "Icon/red")->LocalPosition().x, -0.36f, 1e-5f) << "as the template has it";
        EXPECT_NEAR(bottle(2, 1, "Icon/red")->LocalScale().x, 1, 1e-5f);
    }
}

TEST_F(Obstacles, PiecesWithoutAClipOfTheirOwnStandStillAsTheyAreHit)
{
    const struct {
        const char* board;
        int2 tap;
        int2 piece;
        bool block;
    } kCases[] = {
        // The stone only counts the match down.
        {"R R stone B B", {0, 0}, {2, 0}, false},           {"R R bulb B B", {0, 0}, {2, 0}, false},
        {"R R melon B B", {0, 0}, {2, 0}, false},           {"R R egg B B", {0, 0}, {2, 0}, false},
        {"R R honeypot B B", {0, 0}, {2, 0}, false},        {"R R honey B B", {0, 0}, {2, 0}, true},
        {"R R pile G G B B", {0, 0}, {2, 0}, false},        {"R soda = B; R = = B", {0, 0}, {1, 1}, true},
        {"R bookrackR = B; R = = B", {0, 0}, {1, 1}, true}, {"> sheep = B; - = = B", {0, 1}, {1, 1}, true},
    };
    for (const auto& [board, tap, at, block] : kCases) {
        SCOPED_TRACE(board);
        Start(board);
        const Handle<ISlotContent> piece =
            block ? Handle<ISlotContent>{Cell(at.x, at.y)->Block()} : Handle<ISlotContent>{Cell(at.x, at.y)->Chip()};
        ASSERT_TRUE(piece);
        // Taken before the tap, so that a changed count gives a hit away; a piece without layers
        // has to be seen being destroyed instead.
        const int layer = piece->Layered() ? piece->Layered()->Layer() : 0;
        Tap(tap);
        bool stirred = false;
        bool hit = false;
        for (int frame = 0; frame < 20 && piece; ++frame) {
            RunFrames();
            if (!piece)
                break;
            stirred |= piece->animator && piece->animator->IsPlaying();
            hit |= piece->IsDestroying() || (piece->Layered() && piece->Layered()->Layer() != layer);
        }
        EXPECT_FALSE(stirred);
        EXPECT_TRUE(hit || piece.Is<StoneChip>());
    }
}

TEST_F(Obstacles, AGlassPileStandsWholeWhileItBreaks)
{
    Start("R R pile G G B B");
    const Handle<ISlotContent> pile = Cell(2, 0)->Chip();
    Tap({0, 0});
    // The pile takes several frames to break. Its handle must still be valid two frames after the
    // break begins, or there would be no icon left to ask about.
    ASSERT_TRUE(RunUntil([&] { return pile->IsDestroying(); }, 2));
    RunFrames(2);
    ASSERT_TRUE(pile);
    EXPECT_TRUE(pile->Owner().Require("Icon")->ActiveInHierarchy());
}

TEST_F(Obstacles, ATeleportedChipArrivesWithoutAPop)
{
    Start("G - _ B; R - _ B; R+teleport(target=2:1) - _ -");
    const Handle<IChip> green = Cell(0, 2)->Chip();
    Tap({0, 0});
    bool passed = false;
    bool popped = false;
    for (int frame = 0; frame < 120 && green; ++frame) {
        RunFrames();
        // In column 2 the chip has come through the teleport, since column 1 is all holes. The
        // slot is tested for null before its position is read.
        if (green->slot && green->slot->position.x == 2) {
            passed = true;
            popped |= green->animator && green->animator->IsPlaying("Add");
        }
    }
    EXPECT_TRUE(passed);
    EXPECT_FALSE(popped);
}

TEST_F(Obstacles, AChameleonHidesItsFaceWhileItChangesColour)
{
    Start("R R chameleon(ActiveRandomDiscolor=GY) Y Y B B");
    const Handle<SceneObject> face = Cell(2, 0)->Chip()->Owner().Require("Icon");
    Play({0, 0});
    EXPECT_FALSE(face->ActiveSelf());
    RunSeconds(0.6f);
    EXPECT_TRUE(face->ActiveSelf());
    EXPECT_FLOAT_EQ(face->LocalScale().x, 1);
    ExpectBoard("_ _ chameleonY Y Y B B");
}

TEST_F(Obstacles, ACanTowerClattersOnTheCanThatNowStandsOnTop)
{
    Start("R cans = B; R = = B");
    Tap({0, 0});
    RunSeconds(0.1f);
    // Two chips beside it took the two top cans, and the clatter of each went to the can below.
    const SceneObject& tower = Cell(1, 1)->Block()->Owner();
    EXPECT_TRUE(tower.Find("Icon/Top2/CanFall-FX(Clone)"));
    EXPECT_TRUE(tower.Find("Icon/Middle1/CanFall-FX(Clone)"));
    EXPECT_FALSE(tower.Find("Icon/Top1/CanFall-FX(Clone)"));
}

TEST_F(Obstacles, ASheepGoesWithItsThirdBomb)
{
    Start("goal sheep 2; > - - - - -; > - - - - -; > - sheep = - B; - - = = - B");
    // The hits are given directly, each with another rocket in column 0 as its source. Cell (3, 0)
    // is the corner opposite the one that is hit, so finding it empty shows that the whole two by
    // two piece has gone.
    for (int i = 0; i < 3; ++i)
        Cell(2, 1)->Hit(HitReason::BombExplosion, Cell(0, 1 + i)->Chip());
    Settle();
    EXPECT_TRUE(Cell(3, 0)->IsEmpty());
    EXPECT_EQ(Session().goals.front()->GetUnfinishedCount(), "1");
}

TEST_F(Obstacles, AFullHydrantSpraysItsLines)
{
    // In the first board the red chips fill two of three, and nothing is sprayed. In the second
    // they fill the hydrant: the match takes one layer of box2 and the spray along the row the
    // other, while the yellow chip above the hydrant stays.
    ExpectCases({
        {"Y hydrant3R> G box2 -; R R - B B", {{0, 0}}, "_ hydrantR G box2 -; Y _ - B B"},
        {"- Y - - - -; G hydrant2R~ - box2 shell -; - - R R B B",
         {{2, 0}},
         "- Y - - - -; _ hydrantR - _ shell -; - - _ _ B B"},
    });
    // This reads the board that the last case has left, so that case has to stay last.
    EXPECT_TRUE(Cell(4, 1)->Chip().As<Shell>()->IsOpen());
}

TEST_F(Obstacles, AHydrantsBarStandsAtItsShareOnceItsSoundIsHeard)
{
    Start("Y hydrant3R G B; R R G B");
    const Handle<SceneObject> bar = Cell(1, 1)->Block()->Owner().Require("Icon/ProgressBar");
    const std::string fillSound = DecoMusic::GetAudioName(MatchCue::Named("Hydrant.FillSound").SoundId());
    int heard = 0;
    const Subscription ear =
        DecoMusic::SoundPlayed().Subscribe([&](const std::string& name) { heard += name == fillSound; });
    Tap({0, 0});
    ASSERT_TRUE(RunUntil([&] { return heard == 2; }, 2)) << "one fill for each red chip";
    // Two of three are in, and no further frame runs between the second sound and this look at the
    // bar.
    EXPECT_NEAR(bar->LocalScale().y, 2 / 3.0f, 1e-5f);
}

TEST_F(Obstacles, AnOctopusBlowsNoMoreBubblesThanTheGoalAsks)
{
    Start("goal bubble 2; R R R B; R octopus R B");
    std::vector<std::string> heard;
    const Subscription ear =
        DecoMusic::SoundPlayed().Subscribe([&](const std::string& name) { heard.push_back(name); });
    Play({0, 0});
    RunSeconds(2);
    constexpr int kBlowRow = 121; // the table's sound for a blown bubble
    EXPECT_EQ(std::ranges::count(heard, DecoMusic::GetAudioName(MatchCue::FromRow(kBlowRow).SoundId())), 0)
        << "it blows without a sound";
    // Three of the red chips touch the octopus, yet only two cells end up with a modifier, since
    // the goal asks for 2.
    EXPECT_EQ(std::ranges::count_if(Slot::ActiveSlots(), [](const auto& cell) { return !cell->Modifiers().empty(); }),
              2);
}

TEST_F(Obstacles, CountForTheirGoals)
{
    const auto expectLeft = [this](const std::string& board, const char* left) {
        SCOPED_TRACE(board);
        Start(board);
        Play({0, 0});
        RunSeconds(1);
        EXPECT_EQ(Session().goals.front()->GetUnfinishedCount(), left);
    };
    // The word serves both as the goal's name and as the piece, so "box" becomes "goal box 5; >
    // box box B B", and the rocket takes both boxes: 5 comes down to 3.
    for (const std::string piece :
         {"box", "colorboxR", "ironbox", "sandwich", "bulb1", "melon1", "egg1R", "shell^", "honeypot", "honey", "pile",
          "chameleon", "glass", "bubble", "cage", "ice", "lock", "toaster", "wall"})
        expectLeft(fmt::format("goal {0} 5; > {0} {0} B B", piece), "3");
    // This goal has no number and takes its count from the board: two slimes, of which the rocket
    // hits the lower one.
    expectLeft("goal slime; - slime B; > slime B", "1");
    expectLeft("goal cans 9; - cans = B; > = = B", "7");
    expectLeft("goal soda 6; - soda = B; > = = B", "5");
    expectLeft("goal bookrack 4; - bookrack1R = B; > = = B", "3");
}

} // namespace
} // namespace lorimel
