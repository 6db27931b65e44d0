/*
 * Checks which listeners a Signal calls when its list changes during a round, and how a
 * component's listeners leave it.
 */
#include "engine/WorldTest.h"

namespace lorimel {
namespace {

struct Ear : Component {
    void Hear(int value) { heard += value; }
    void Overhear(int value) { heard += 100 * value; }

    int heard = 0;
};

using SignalTest = WorldTest;

TEST_F(SignalTest, ARoundRunsOverTheListenersThatItBeganWith)
{
    Signal<int> signal;
    std::string trace;
    Subscription ended;
    // Clear does not keep "second" out of the round under way, but Reset does keep "ended" out.
    // The nested Raise(1) reaches only the listener just added, so "late1" comes before "second0".
    signal.Add([&](int depth) {
        signal.Clear();
        ended.Reset();
        signal.Add([&](int inner) { trace += fmt::format("late{} ", inner); });
        signal.Raise(depth + 1);
    });
    signal.Add([&](int depth) { trace += fmt::format("second{} ", depth); });
    ended = signal.Subscribe([&](int) { trace += "ended "; });

    signal.Raise(0);
    EXPECT_EQ(trace, "late1 second0 ");
}

TEST_F(SignalTest, ListenersLeaveByObjectAndMethodOrWithTheirObject)
{
    Signal<int> signal;
    const auto a = SceneObject::Create("a")->AddComponent<Ear>();
    const Pin b{SceneObject::Create("b")->AddComponent<Ear>()};
    signal.Add(a.Get(), &Ear::Hear);
    signal.Add(a.Get(), &Ear::Overhear);
    signal.Add(b.Get(), &Ear::Overhear);

    signal.Remove(a.Get(), &Ear::Overhear);
    signal.Raise(1);
    Destroy(b.Weak());
    RunFrames();
    signal.Raise(1);

    // Hear runs in both rounds, 1 + 1; b hears only the first, 100 * 1.
    EXPECT_EQ(a->heard, 2);
    EXPECT_EQ(b->heard, 100);
}

} // namespace
} // namespace lorimel
