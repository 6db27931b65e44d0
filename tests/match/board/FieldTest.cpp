/*
 * Plays out hits, falls, claims and clearing on a built board, with probe pieces that record what
 * happens to them. Build turns a short level text into the selected design and the current
 * session, waits for the field to be created and then lets gravity run. Put places a piece in a
 * cell, and the cases run frames until deaths and falls have played out. Cells, gravity locks and
 * the selected design are static state, so a case that uses cells has to call Build first.
 */
#include "engine/animation/clip/ClipPlayer.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/core/ScopeExit.h"
#include "engine/object/Scene.h"
#include "engine/object/TemplateBuilder.h"
#include "engine/time/Time.h"
#include "match/board/Project.h"
#include "match/board/content/ContentAnimator.h"
#include "match/board/extensions/AntiGravitation.h"
#include "match/board/scene/FieldAssistant.h"
#include "match/board/scene/ShakeAnimator.h"
#include "match/board/source/LevelSource.h"
#include "match/session/SessionInfo.h"
#include "match/session/bot/BareMatch.h"
#include "match/session/goals/ILevelGoal.h"
#include "support/GameTest.h"

namespace lorimel {
namespace {

/// A piece of any kind with layers, which takes a tenth of a second to die.
template <class Kind>
class Probe : public Kind, public ILayered, public IDestroyable {
public:
    // The two scores differ so that a sum tells what a hit did: 10 + 1 means that one piece was
    // destroyed and another lost a layer.
    static constexpr int kLayerScore = 1;
    static constexpr int kFinalScore = 10;

    int GetLayerCount() const override { return 3; }
    void OnChangeLayer(int) override {}
    int DestroyLayerReward() const override { return kLayerScore; }
    int DestroyReward() const override { return kFinalScore; }

    Routine Destroying() override
    {
        // The wait keeps a dying piece in its cell for several frames, so the cell can be looked
        // at meanwhile. The throw comes after it, in the resumed routine and not inside the call
        // to Hit.
        co_yield Seconds{0.1};
        if (failsToDie)
            throw std::runtime_error("a broken animation");
    }

    bool failsToDie = false;
};

template <class Kind>
struct Cover final : Probe<Kind> {
    // Lets a chip share the cell, so that chip, modifier, block and cage can be stacked in one
    // place.
    bool CanItContainChip() const override { return true; }
};

struct Faller : Probe<IChip> {
    // Keeps one entry per landing, so the size of the list shows whether a fall ended once.
    void OnLand(float speed) override { landings.push_back(speed); }

    std::vector<float> landings;
};

struct BigFaller final : Faller, IBigSize {};

/// A built board on which chips fall, with no rule at work and no refill.
class Field : public GameTest {
protected:
    void AfterBoot() override
    {
        const BareMatch scene{[this] { RunFrames(); }};
    }

    void Build(const std::string& source, const std::function<void(LevelDesign&)>& edit = {})
    {
        // The text is added to a header that turns refills off, so no new chips drop into emptied
        // cells. Cloning gives the fixture a design of its own, which edit may change before the
        // session is made from it.
        LevelDesign::selected = LevelSource::Parse("refill none;" + source).Clone();
        if (edit)
            edit(*LevelDesign::selected);
        SessionInfo::MakeCurrent(std::make_unique<SessionInfo>(LevelDesign::Selected()));
        const RoutineHandle building = FieldAssistant::main->StartRoutine(FieldAssistant::main->CreateField());
        // A failed assertion returns from Build alone: the calling case goes on, with gravity not
        // yet switched on.
        ASSERT_TRUE(RunUntil([&] { return !building.IsRunning(); }));
        // Set last, so that nothing falls while the board is still being built.
        SessionInfo::current->isPlaying = SessionInfo::current->beginGravity = true;
    }

    template <class Piece>
    static Handle<Piece> Put(int x, int y, int layers = 1)
    {
        const Handle<Piece> piece = SceneObject::Create("Probe")->AddComponent<Piece>();
        ILiveContent::Add(piece);
        // The layers are set before Setup places the piece. A big piece claims its further cells
        // afterwards, when its own cell already holds it.
        piece->SetLayer(layers);
        piece->Setup(At(x, y), {});
        if (piece->IsBig())
            At(x, y)->Colonize();
        return piece;
    }

    // The handle is empty where the board has no cell, which the last case uses to see that the
    // field is gone.
    static Handle<Slot> At(int x, int y) { return Slot::HasSlot(x, y); }
};

TEST_F(Field, HitsWorkDownThroughCageAndBlockToModifierAndChip)
{
    Build("_");
    const auto chip = Put<Faller>(0, 0, 2);
    const auto glass = Put<Probe<ISlotModifier>>(0, 0);
    const auto block = Put<Cover<IBlock>>(0, 0, 2);
    const auto cage = Put<Cover<ICage>>(0, 0);
    const auto hit = [] { return At(0, 0)->Hit(HitReason::Booster); };

    EXPECT_EQ(hit(), 10);
    EXPECT_EQ(hit(), 0) << "a dying cage still shields the cell";
    RunFrames(2);
    // One lock stands for the dying cage, so nothing falls into or out of the cell before the cage
    // has left it.
    EXPECT_EQ(ISlotContent::gravityLockers.size(), 1u);
    ASSERT_TRUE(RunUntil([&] { return !cage; }));

    // The block has two layers: the first hit takes one for 1 point, the second destroys it for
    // 10. The chip below keeps both of its layers meanwhile.
    EXPECT_EQ(hit(), 1);
    EXPECT_EQ(hit(), 10);
    ASSERT_TRUE(RunUntil([&] { return !block; }));
    EXPECT_EQ(chip->Layer(), 2);

    // With both covers gone, one hit strikes modifier and chip together. The glass goes for 10 and
    // the chip loses its second layer for 1, so the chip alone remains in the cell.
    EXPECT_EQ(hit(), 10 + 1);
    ASSERT_TRUE(RunUntil([&] { return !glass; }));
    EXPECT_EQ(At(0, 0)->Content().size(), 1u);
    EXPECT_TRUE(ISlotContent::gravityLockers.empty());
}

TEST_F(Field, APieceWhoseEndGoesWrongStillLeavesItsCell)
{
    Build("_");
    Put<Faller>(0, 0)->failsToDie = true;
    const Subscription listener =
        Project::onSlotContentDestroyed.Subscribe([](const auto&) { throw std::runtime_error("a broken listener"); });
    // One fault comes from the routine and one from the listener. Neither may keep the piece in
    // its cell or leave a gravity lock behind, which would stop later falls.
    ExpectFaults(2);
    At(0, 0)->Hit(HitReason::Matching);
    RunSeconds(0.5f);
    EXPECT_TRUE(At(0, 0)->IsEmpty());
    EXPECT_TRUE(ISlotContent::gravityLockers.empty());
}

TEST_F(Field, ChipsFallAcrossGapsAndLandOnceAtASpeedThatGrowsWithTheWay)
{
    // Rows are written from the top down, so the gap lies at (0, 1). The far chip drops from row 3
    // to row 0 across it, the near one by a single row.
    Build("_ _; _ _; - _; _ _");
    const auto far = Put<Faller>(0, 3);
    const auto near = Put<Faller>(1, 1);
    RunFrames(2);
    EXPECT_EQ(far->slot, At(0, 0)) << "the cell changes at once";
    EXPECT_TRUE(far->falling && far->prepareFalling);

    ASSERT_TRUE(RunUntil([&] { return !far->prepareFalling; }, 1));
    EXPECT_EQ(far->Owner().Position(), FieldAssistant::SlotPosition({0, 0}));
    // A single landing shows that the chip did not stop at (0, 2), the cell above the gap.
    ASSERT_EQ(far->landings.size(), 1u);
    EXPECT_NEAR(far->landings[0], 12.7f, 0.4f);
    EXPECT_NEAR(near->landings.at(0), 8.4f, 0.4f);
}

TEST_F(Field, AChipHitAsItClosesInOnItsCellStillSettlesThere)
{
    Build("_");
    const auto chip = Put<Faller>(0, 0);
    RunFrames(2);
    // Just beyond its first step, yet within reach of it, so that it closes in over two frames.
    const float firstStep = (Project::chip_start_velosity + Project::chip_acceleration * kFrameSeconds) * kFrameSeconds;
    // Three per cent more than one step leaves 0.03 of a step after the first frame, which is why
    // y is still above zero at the check below.
    chip->Owner().SetLocalPosition({0, firstStep * 1.03f, 0});
    RunFrames();
    ASSERT_TRUE(chip->falling);
    ASSERT_GT(chip->Owner().LocalPosition().y, 0);

    // Dying takes a tenth of a second, longer than the two frames that follow, so the chip still
    // exists when its place is checked.
    At(0, 0)->Hit(HitReason::Matching);
    RunFrames(2);
    EXPECT_EQ(chip->Owner().LocalPosition(), kZero);
    EXPECT_FALSE(chip->falling);
}

TEST_F(Field, ACellIsHeldUntilItsLastClaimEnds)
{
    Build("_; _");
    const auto chip = Put<Faller>(0, 1);
    // Three claims lie on the same cell: two objects and one under a name. The optional allows the
    // first to be ended by reset, and the second ends when an empty claim is assigned over it.
    std::optional<SlotClaim> first{std::in_place, At(0, 0)};
    SlotClaim second = SlotClaim{At(0, 0)};
    Slot::forceOccupy("mix", At(0, 0));
    const std::function<void()> releases[] = {[&] { first.reset(); }, [&] { Slot::release("mix"); },
                                              [&] { second = SlotClaim{}; }};
    // Each pass first checks that the chip still waits above, with three, two and then one claim
    // left, and ends one claim after that.
    for (const auto& release : releases) {
        RunFrames(3);
        EXPECT_EQ(chip->slot, At(0, 1));
        release();
    }
    RunFrames(2);
    EXPECT_EQ(chip->slot, At(0, 0));
}

TEST_F(Field, ABigChipNeedsRoomUnderBothColumnsAndTakesItsCellsAlong)
{
    Build("_ _; _ _; _ _; _ _");
    const auto prop = Put<Cover<IBlock>>(1, 0);
    const auto big = Put<BigFaller>(0, 3, 3);
    RunSeconds(0.5f);
    // The piece covers two columns and two rows, from its slot to the right and down. At (0, 2) it
    // reaches (1, 1) and rests on the prop in (1, 0), though (0, 0) is free.
    EXPECT_EQ(big->slot, At(0, 2));
    EXPECT_TRUE(At(1, 3)->IsEmpty());

    prop->Hide();
    RunSeconds(0.5f);
    EXPECT_EQ(big->slot, At(0, 1));
    // None of these is the piece's own slot (0, 1), yet each hit counts against it, and the three
    // hits use up its three layers.
    for (const int2 cell : {int2{1, 1}, int2{0, 0}, int2{1, 0}})
        Slot::HasSlot(cell)->Hit(HitReason::Booster);
    ASSERT_TRUE(RunUntil([&] { return !big; }, 1));
    EXPECT_FALSE(At(1, 0)->Colonizer());
}

TEST_F(Field, AntiGravitationSendsChipsTheWayThatEachCellSays)
{
    Build("_ _; _ _");
    LevelExtensionInfo settings;
    settings[{0, 0}]["Top"].SetBool(true);
    settings[{0, 1}]["Right"].SetBool(true);
    SceneObject::Create("Extension")->AddComponent<AntiGravitation>()->Setup(settings);
    const auto chip = Put<Faller>(0, 0);
    RunSeconds(1);
    // The chip goes up to (0, 1) and then right. The cell (1, 1) has no setting and keeps it,
    // although (1, 0) below is empty.
    EXPECT_EQ(chip->slot, At(1, 1));
    EXPECT_EQ(chip->Owner().LocalPosition(), kZero);
}

TEST_F(Field, ChipsOnWaysThatLeadIntoEachOtherDoNotHoldUpTheGame)
{
    Build("_; _");
    LevelExtensionInfo settings;
    settings[{0, 0}]["Top"].SetBool(true);
    settings[{0, 1}]["Bottom"].SetBool(true);
    SceneObject::Create("Extension")->AddComponent<AntiGravitation>()->Setup(settings);
    const auto chip = Put<Faller>(0, 0);
    RunSeconds(0.5f);
    // The two cells send the chip to each other without end, so either is a correct place. What
    // matters is that the frames finish.
    EXPECT_TRUE(chip->slot == At(0, 0) || chip->slot == At(0, 1));
}

TEST_F(Field, AGoalThatThisBuildDoesNotKnowIsLeftOut)
{
    // The edit runs before the session is made, so the unknown goal is met while goals are created
    // and not added to a finished session.
    Build("goal R 5; R R", [](LevelDesign& design) { design.goals.push_back({{}, "NoSuchGoal", 9}); });
    ASSERT_EQ(SessionInfo::current->goals.size(), 1u);
    EXPECT_EQ(SessionInfo::current->goals[0]->Owner().Parent(), FieldAssistant::main->sceneFolder);
    EXPECT_EQ(Slot::all.size(), 2u) << "the board is built all the same";
}

TEST_F(Field, ShakesThatOverlapLeaveTheirTargetWhereItWas)
{
    const Vec3 place{1, 2, 0};
    const Handle<SceneObject> target = SceneObject::Create("Target");
    target->SetLocalPosition(place);
    FieldAssistant::main->StartRoutine(ShakeAnimator::ShakeObject(target, 1, 0.12f, 5));
    RunFrames(3);
    // Starts while the first shake holds the target off its place. Taking that position for home
    // would leave the target displaced once both have ended.
    FieldAssistant::main->StartRoutine(ShakeAnimator::ShakeObject(target, 1, 0.12f, 2));
    RunFrames(3);
    EXPECT_GT(glm::distance(target->LocalPosition(), place), 0.0f);
    RunSeconds(1);
    EXPECT_LT(glm::distance(target->LocalPosition(), place), 1e-5f);
}

TEST_F(Field, AFallWithOneWayAndAShakeBothDrawOnTheGamesChance)
{
    constexpr std::uint64_t kSeed = 7;
    Build("_; _");
    Put<Faller>(0, 1);
    // Seeded after Build and Put, so draws made by them do not count.
    Random::Seed(kSeed);
    ASSERT_TRUE(Slot::GravityReaction2(At(0, 1)));
    Rng once{kSeed};
    once.Next();
    // The two values agree only if the fall took exactly one draw: once has been stepped a single
    // time from the same seed.
    EXPECT_EQ(Random::Shared().Next(), once.Next()) << "the only way down is drawn like any other";

    Random::Seed(kSeed);
    FieldAssistant::main->StartRoutine(ShakeAnimator::ShakeObject(SceneObject::Create("Target"), 1, 0.12f, 5));
    // No frame runs in between, so the shake must draw as soon as it is started.
    EXPECT_NE(Random::Shared().Next(), Rng{kSeed}.Next());
}

TEST_F(Field, APieceClipGoesOnWhileTheClockStandsStillOnlyWhenItIgnoresTheTimeScale)
{
    // The time scale is global, so it is put back even when an assertion leaves the case early.
    const ScopeExit clockBack{[] { Time::SetScale(1); }};
    for (const bool ignores : {false, true}) {
        SCOPED_TRACE(ignores);
        Json json =
            ParseJson(R"({"name": "Piece", "ContentAnimator": {"clips": {"Spin": {"length": 2, "zoom": [0, 1]}}}})");
        json["ContentAnimator"]["ignoreTimeScale"] = ignores;
        const auto animator = Instantiate(TemplateBuilder::Build(json))->GetComponent<ContentAnimator>();
        animator->Play("Spin");
        Time::SetScale(0);
        RunFrames(30);
        // Thirty frames make half a second. At scale 0 only the clip that ignores the scale moves,
        // to 0.5; at scale 0.5 both gain 0.25. The clip lasts 2 seconds, so its end is not
        // reached.
        EXPECT_NEAR(animator->Player()->ClipTime(), ignores ? 0.5f : 0.0f, 0.02f);
        Time::SetScale(0.5f);
        RunFrames(30);
        EXPECT_NEAR(animator->Player()->ClipTime(), ignores ? 0.75f : 0.25f, 0.02f) << "a running clock is kept";
    }
}

TEST_F(Field, IsBuiltFromTheDesignChangedDuringPlayAndClearedAway)
{
    // The mark ?0 takes its colour from the pool, whose one entry is yellow, and the dash leaves a
    // hole: six places make five cells.
    Build("pool Y*1; R ?0 -; @ B %G");
    EXPECT_EQ(Slot::allActive.size(), 5u);
    EXPECT_EQ(At(1, 1)->GetColor(), ItemColor::Yellow);
    EXPECT_TRUE(At(1, 1)->Modifiers().empty());

    std::vector<HitReason> replaced;
    const Subscription listener = Project::onSlotContentPrepareToDestroy.Subscribe(
        [&](const Handle<ISlotContent>& piece) { replaced.push_back(piece->hitReason); });
    const auto colorBomb = Content::GetTemplate<ISlotContent>("DiscoBomb", ContentType::Feature);
    // The bomb takes over the colour of the red chip it replaces. Two more, given no cell, use up
    // the remaining plain chips, so the fourth call finds none.
    EXPECT_EQ(FieldAssistant::main->Add(colorBomb, At(0, 1))->Colored()->GetColor(), ItemColor::Red);
    EXPECT_TRUE(FieldAssistant::main->Add(colorBomb));
    EXPECT_TRUE(FieldAssistant::main->Add(colorBomb));
    EXPECT_FALSE(FieldAssistant::main->Add(colorBomb)) << "only plain chips are picked";
    EXPECT_EQ(replaced, std::vector(3, HitReason::Replace));
    // Three bombs were added here, and the fourth stood on the board from the start.
    EXPECT_EQ(ILiveContent::Count<IChip>({}, colorBomb), 4);

    FieldAssistant::main->RemoveField();
    // A second call finds no field and must do no harm.
    FieldAssistant::main->RemoveField();
    RunFrames();
    EXPECT_TRUE(ILiveContent::all.empty());
    EXPECT_FALSE(At(0, 0));
}

} // namespace
} // namespace lorimel
