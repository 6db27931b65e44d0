#include "engine/host/Window.h"
#include "engine/ui/CanvasTest.h"
#include "engine/ui/widgets/Button.h"

namespace lorimel {
namespace {

using PointerMappingTest = CanvasTest;

TEST_F(PointerMappingTest, TheMouseLandsOnTheButtonWhereTheLayoutDrewItWhateverSizeWasGranted)
{
    const struct {
        glm::ivec2 units;
        glm::ivec2 pixels;
    } kCases[] = {
        {{1334, 750}, {1334, 750}},   // the size asked for
        {{1600, 900}, {1600, 900}},   // the full screen
        {{1024, 768}, {1024, 768}},   // another shape
        {{2560, 1080}, {2560, 1080}}, // a wide screen
        {{1334, 750}, {2668, 1500}},  // a high-density screen, two pixels to a unit
        {{800, 450}, {1200, 675}},    // and one and a half
    };
    for (const auto& [units, pixels] : kCases) {
        SCOPED_TRACE(fmt::format("{} x {} units, {} x {} pixels", units.x, units.y, pixels.x, pixels.y));
        Screen::SetSize(pixels.x, pixels.y);
        const auto button = Show(R"({"RectTransform": {"anchor": "bottom-left", "at": [90, 70], "size": [120, 90]},
                                     "Button": {}})");
        const Vec2 drawn = EventSystem::ScreenPointOf(*button).value();
        // Where the player sees its middle, in the window's units from the top left.
        const glm::ivec2 seen{drawn.x * units.x / pixels.x, (pixels.y - drawn.y) * units.y / pixels.y};
        const Vec2 aimed = Window::ScreenPointOf(seen, units, Vec2(pixels));
        EXPECT_LT(glm::distance(aimed, drawn), 2.0f * pixels.x / units.x);
        EXPECT_EQ(EventSystem::TapAt(aimed).receiver, button);
        Destroy(button);
        RunFrames();
    }
}

} // namespace
} // namespace lorimel
