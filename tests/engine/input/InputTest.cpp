/*
 * Queues pointer, key and text events and then steps through them with BeginFrame, which may
 * spread events that came together over several frames. The state is static, so each test resets
 * it first.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

namespace lorimel {
namespace {

TEST(Input, AClickWithinOneFrameIsHeldForAFrameWhereItBegan)
{
    Input::Reset();
    Input::MovePointer({10, 10});
    Input::PressPointer();
    Input::MovePointer({50, 50});
    Input::ReleasePointer();

    Input::BeginFrame();
    EXPECT_TRUE(Input::PointerDown() && Input::PointerHeld());
    // The later move is already queued, yet waits for the frame of the release.
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));
    Input::BeginFrame();
    EXPECT_TRUE(Input::PointerUp() && !Input::PointerHeld());
    EXPECT_EQ(Input::PointerPosition(), Vec2(50, 50));
    Input::BeginFrame();
    EXPECT_FALSE(Input::PointerDown() || Input::PointerUp());
}

TEST(Input, KeysKeepTheirPlaceAmongTypedText)
{
    Input::Reset();
    Input::TypeText("a");
    Input::TypeText("b");
    for (int i = 0; i < 2; ++i) {
        Input::PressKey(*ParseKey("BackSpace"));
        Input::ReleaseKey(Key::Backspace);
    }
    Input::TypeText("c");

    std::string seen;
    while (Input::HasPendingEvents()) {
        Input::BeginFrame();
        seen += Input::TypedText() + (Input::KeyDown(Key::Backspace) ? "<|" : "|");
    }
    // Both letters share a frame, each backspace gets its own, and "c" follows in a fourth.
    EXPECT_EQ(seen, "ab|<|<|c|");
}

} // namespace
} // namespace lorimel
