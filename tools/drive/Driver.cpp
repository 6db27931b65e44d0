/*
 * Plays a user's input and the passing of time against the game, with no real waiting. Taps,
 * drags, waits and insisted conditions all pass through one stepping loop, which settles HTTP and
 * background work, moves the virtual clock on, runs a frame and then looks for new faults. Clock
 * and random seed are set globally when the driver is made, so that has to come before whatever
 * reads them. Unmet conditions, faults and failed picture writes end in a Failure.
 */
#include "drive/Driver.h"

#include "engine/core/Background.h"
#include "engine/core/Fault.h"
#include "engine/core/Files.h"
#include "engine/core/FrameLoop.h"
#include "engine/http/Http.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

#include <fmt/format.h>

namespace lorimel::drive {
namespace {

constexpr int kTapFrames = 3;
constexpr int kDragFrames = 18;
/// The finger rests before it lifts, so that a dragged list stays where it was put.
constexpr int kDragRestFrames = 12;

/// By the eye's weights for red, green and blue.
void Desaturate(Texture& picture)
{
    std::vector<Color32> pixels(picture.Pixels().begin(), picture.Pixels().end());
    for (Color32& pixel : pixels) {
        // The weights sum to 1, so white stays 255 and the result fits a byte; pure red gives
        // 0.299 * 255 = 76.2, rounded to 76.
        const auto luma =
            static_cast<std::uint8_t>(std::lround(0.299f * pixel.r + 0.587f * pixel.g + 0.114f * pixel.b));
        pixel = {luma, luma, luma, pixel.a};
    }
    picture.Replace(picture.Width(), picture.Height(), std::move(pixels));
}

} // namespace

// The complemented seed gives the driver's own generator another starting point than the game's.
// Faults counted before this point are taken as known, so they don't fail the first step.
Driver::Driver(std::int64_t utcMillis, std::uint64_t seed, std::filesystem::path shotFolder)
    : runFrame([] { FrameLoop::Step(kFrameSeconds); }),
      clock_(std::make_shared<ManualClock>(utcMillis)),
      chance_(~seed),
      shotFolder_(std::move(shotFolder)),
      knownFaults_(Faults::Count())
{
    Clock::Replace(clock_);
    Random::Seed(seed);
}

void Driver::Step(int frames)
{
    for (; frames > 0; --frames) {
        Http::Settle();
        Background::Settle();
        clock_->Advance(kFrameSeconds);
        runFrame();
        CheckFaults();
    }
}

void Driver::CheckFaults()
{
    // The exchange stands before the tolerance test so that the count is brought up to date even
    // while faults are tolerated.
    if (std::exchange(knownFaults_, Faults::Count()) != Faults::Count() && !toleratesFaults_)
        throw Failure("an exception reached the engine: " + Faults::LastMessage());
}

void Driver::Wait(float seconds)
{
    Step(RoundToInt(seconds / kFrameSeconds));
}

void Driver::Insist(const std::function<std::string()>& objection, float seconds)
{
    // The objection is asked before the first step, so a condition already met costs no frame. Ten
    // seconds make 600 steps and up to 601 checks, the last after the final step.
    for (int frames = RoundToInt(seconds / kFrameSeconds);; --frames) {
        const std::string reason = objection();
        if (reason.empty())
            return;
        if (frames <= 0)
            throw Failure(reason);
        Step();
    }
}

void Driver::Tap(Vec2 point)
{
    Input::MovePointer(point);
    Input::PressPointer();
    Step(kTapFrames);
    Input::ReleasePointer();
    Step(kTapFrames);
}

void Driver::Drag(Vec2 from, Vec2 to)
{
    Input::MovePointer(from);
    Input::PressPointer();
    Step();
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        // Frame 1 is already 1/18 of the way and frame 18 exactly at the end: a drag of 180 pixels
        // moves 10 a frame.
        Input::MovePointer(from + (to - from) * (static_cast<float>(frame) / kDragFrames));
        Step();
    }
    Step(kDragRestFrames);
    Input::ReleasePointer();
    Step(kTapFrames);
}

void Driver::Shot(const std::string& name, bool greyscale) const
{
    const AssetRef<Texture> screen = Graphics::CaptureScreen();
    if (greyscale)
        Desaturate(*screen);
    SavePicture(name, *screen);
}

void Driver::SavePicture(const std::string& name, const Texture& picture) const
{
    const std::filesystem::path file = shotFolder_ / (name + ".png");
    const std::vector<std::uint8_t> png = picture.EncodeToPng();
    if (!WriteFile(file, {reinterpret_cast<const char*>(png.data()), png.size()}))
        throw Failure("cannot write " + file.string());
    fmt::print("{}\n", file.string());
}

} // namespace lorimel::drive
