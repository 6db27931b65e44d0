/*
 * Checks tweens and sequences by stepping the world and comparing poses with values worked out
 * from the eases. Callbacks append words to one string of the fixture, so a single comparison
 * shows both which ran and their order. Tweens live in a store shared by the process and not in
 * the tests, which is why the fixture kills what is left before its own members go.
 */
#include "engine/WorldTest.h"
#include "engine/animation/Curve.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/host/RegisterEngine.h"
#include "engine/render/SpriteRenderer.h"

namespace lorimel {
namespace {

constexpr float kClose = 1e-3f;

class TweenTest : public WorldTest {
protected:
    TweenTest() { RegisterEngine(); }
    // Runs before notes and object are destroyed and before the base class empties the world.
    // Callbacks made by Note hold a pointer to this fixture, so no tween may outlive it.
    ~TweenTest() override { Tweens::KillAll(); }

    Tween::Callback Note(std::string word)
    {
        return [this, word] { notes += word + " "; };
    }

    Handle<SceneObject> object = SceneObject::Create("Object");
    std::string notes;
};

TEST(Ease, JoinsItsEndsWithoutAJump)
{
    for (const auto& [name, value] : NamesOf(Ease{}).Entries()) {
        const auto ease = static_cast<Ease>(value);
        // Starts just before 0 and ends just past 1, so that the joins with the flat parts outside
        // are compared too. Step jumps by design and is passed over.
        for (float t = -0.001f; ease != Ease::Step && t < 1; t += 0.001f)
            ASSERT_NEAR(Evaluate(ease, t), Evaluate(ease, t + 0.001f), 0.05f) << name << " at " << t;
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InCubic, 0.5f), 0.125f);
    // OutBack overshoots its end before settling: about 1.099 at 0.6.
    EXPECT_GT(Evaluate(Ease::OutBack, 0.6f), 1.09f);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndCallsBackInOrder)
{
    Tweens::MoveX(object, 10, 1).Delayed(0.5f).OnStart(Note("start")).OnComplete(Note("done")).OnKill(Note("kill"));
    RunSeconds(0.25f);
    // Moved during the delay, so a start read when the tween was made would be 0 instead of 2.
    object->SetPosition({2, 7, 0});
    RunSeconds(0.75f);
    // One second in, the move is half done: 2 + 8 * 0.75 = 8, the value of OutQuad, which applies
    // when no ease is named. MoveX leaves the y of 7 alone.
    EXPECT_NEAR(object->Position().x, 8, kClose);
    RunSeconds(0.5f);
    EXPECT_EQ(object->Position(), Vec3(10, 7, 0));
    EXPECT_EQ(notes, "start done kill ");
}

TEST_F(TweenTest, ADeadTargetIsHarmless)
{
    const Tween tween = Tweens::Scale(object, 2, 1).OnComplete(Note("done")).OnKill(Note("kill"));
    // The sequence builder is a temporary, and its steps run on without it. The move's target is
    // dead by the time its turn comes, so "moved" is not noted, but the call behind it still is.
    Sequence{}.Wait(0.2f).Then(Tweens::Move(object, kOne, 0.2f).OnComplete(Note("moved"))).Call(Note("after"));
    Destroy(object);
    RunSeconds(1.5f);
    EXPECT_EQ(notes, "kill after ");
    EXPECT_FALSE(tween);
    // Starting a tween on a dead object gives an empty one, on which the usual chain of calls must
    // still work.
    EXPECT_FALSE(Tweens::Fade(object, 0, 1).Eased(Ease::Linear).OnComplete(Note("never")));
}

TEST_F(TweenTest, ASequenceKeepsItsOrderThroughLongFramesAndLoops)
{
    Sequence{}
        .Call(Note("a"))
        .Then(Tweens::LocalMoveX(object, 4, 0.1f))
        .With(Tweens::Scale(object, 3, 0.1f).OnComplete(Note("b")))
        .Then(Tweens::LocalMoveX(object, 6, 0.1f).Eased(Ease::Linear))
        .Call(Note("c"))
        .Looped(2)
        .OnComplete(Note("end"));
    FrameLoop::Step(0.25f);
    // A round lasts 0.2 seconds, as With runs beside the step before it. One frame of 0.25
    // therefore covers a whole round and the first call of the next.
    EXPECT_EQ(notes, "a b c a ");
    // 0.05 into the second round the first move is half done: 4 * 0.75 = 3. This holds only if the
    // round begins at 0 again and not at the 6 where the last one ended.
    EXPECT_NEAR(object->LocalPosition().x, 3, kClose);
    FrameLoop::Step(0.1f);
    // 0.15 into the round, the linear move from 4 to 6 is half done.
    EXPECT_NEAR(object->LocalPosition().x, 5, kClose);
    FrameLoop::Step(0.3f);
    EXPECT_EQ(notes, "a b c a b c end ");
    EXPECT_EQ(object->LocalPosition().x, 6);
}

TEST_F(TweenTest, PingPongComesBack)
{
    Sequence{}
        .Then(Tweens::LocalMoveX(object, 4, 0.5f).Eased(Ease::Linear))
        .Then(Tweens::LocalMoveX(object, 10, 0.5f).Eased(Ease::Linear))
        .Looped(Tween::kForever, Loop::PingPong);
    // Samples every quarter second: there in four steps, back in four through the same values, and
    // then forward again.
    for (const float expected : {2, 4, 7, 10, 7, 4, 2, 0, 2, 4, 7}) {
        RunSeconds(0.25f);
        EXPECT_NEAR(object->LocalPosition().x, expected, kClose);
    }
}

TEST_F(TweenTest, IsControlledByTargetEvenFromItsOwnCallback)
{
    const auto sprite = object->AddComponent<SpriteRenderer>();
    Tweens::Fade(sprite, 0.25f, 1).OnComplete([&] {
        // The callback turns on the tween that is just completing. Neither call may run it a
        // second time, or "once" would appear twice.
        Tweens::Complete(sprite);
        Tweens::Kill(sprite);
        notes += "once";
    });
    Tweens::Move(object, kOne, 1).OnComplete(Note("moved"));
    // Pauses the move, whose target is the object. The fade has the sprite as its target and is
    // not affected.
    Tweens::Pause(object);
    RunSeconds(0.5f);
    Tweens::Complete(sprite);
    // Killing drops the paused move where it stands, with no "moved" and the position still zero.
    Tweens::Kill(object);
    RunSeconds(1);
    EXPECT_EQ(object->Position(), kZero);
    EXPECT_EQ(sprite->GetColor(), Color::White().WithAlpha(0.25f));
    EXPECT_EQ(notes, "once");
}

TEST_F(TweenTest, OnlyUnscaledOnesRunDuringAPause)
{
    Time::SetScale(0);
    // Still pending when the test ends, as no scaled time passes. The fixture's destructor removes
    // it.
    Tweens::DelayedCall(0.1f, Note("scaled"));
    Tweens::DelayedCall(0.1f, Note("unscaled")).Unscaled();
    RunSeconds(1);
    EXPECT_EQ(notes, "unscaled ");
}

TEST_F(TweenTest, FollowsAPathAtAnEvenSpeed)
{
    Tweens::FollowPath(object, {{1, 0, 0}, {1, 3, 0}}, 1, PathType::Linear).Eased(Ease::Linear);
    RunSeconds(0.5f);
    // The path is 1 + 3 = 4 long, so half the time covers 2: along the first leg and 1 up the
    // second. Equal time for each leg would give (1, 0, 0) instead.
    EXPECT_NEAR(glm::distance(object->Position(), {1, 1, 0}), 0, kClose);

    const Path arch{{{0, 0, 0}, {2, 2, 0}, {4, 0, 0}}, PathType::CatmullRom};
    EXPECT_NEAR(glm::distance(arch.At(0.5f), {2, 2, 0}), 0, kClose);
    // The curve bulges above the straight line y = x between the first two points.
    EXPECT_GT(arch.At(0.35f).y, arch.At(0.35f).x);
    // Both points coincide, so the path has no length to divide by and must still give the point.
    EXPECT_EQ(Path({kOne, kOne}, PathType::CatmullRom).At(0.5f), kOne);
}

TEST_F(TweenTest, TurnsTheShortWayUnlessToldOtherwise)
{
    // From 0 to -215 the short way is +145, half of which is 72.5. The whole turn goes through
    // -107.5, which reads as 252.5.
    for (const auto& [turn, halfway] : {std::pair{Turn::Shortest, 72.5f}, {Turn::Whole, 252.5f}}) {
        object->ResetLocalPose();
        const Tween tween = Tweens::LocalRotate(object, {0, 0, -215}, 1, turn).Eased(Ease::Linear);
        RunSeconds(0.5f);
        EXPECT_NEAR(object->LocalEuler().z, halfway, 0.01f);
        // Only half done, it would otherwise go on turning the object in the next round.
        tween.Kill();
    }
}

// Resumes after the yielded tween ends. Done becomes true only if the final 150 was delivered
// before that. The pointers must outlive the routine's run.
Routine AwaitCount(int* count, bool* done)
{
    co_yield Tweens::Value(100, 150, 0.5f, [count](int value) { *count = value; });
    *done = *count == 150;
}

TEST_F(TweenTest, ARoutineWaitsForTheEnd)
{
    int count = 0;
    bool done = false;
    object->AddComponent<SpriteRenderer>()->StartRoutine(AwaitCount(&count, &done));
    // Three frames more than the tween's 30, as room for the start and the resumption.
    RunSeconds(0.55f);
    EXPECT_TRUE(done);
}

} // namespace
} // namespace lorimel
