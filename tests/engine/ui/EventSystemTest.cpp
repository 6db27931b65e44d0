/*
 * Checks which object a tap reaches and what a button makes of it. The first two tests and the
 * last ask EventSystem directly about a point, so no press is involved; the button test sends real
 * presses through Input and gathers the callbacks in a string, which shows their order as well as
 * their number. Objects shown later lie over earlier ones unless a sorting order or a camera's
 * depth says otherwise, and the tests lean on that when they stack things.
 */
#include "engine/ui/CanvasTest.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/widgets/Button.h"

namespace lorimel {
namespace {

using EventSystemTest = CanvasTest;

class Peephole final : public Component, public IHitFilter {
    // The point comes in screen pixels, so the hole of radius 50 is measured from the middle of
    // the screen.
    bool TakesHit(Vec2 point, const Camera&) const override { return glm::distance(point, Screen::Size() / 2.0f) > 50; }
};

TEST_F(EventSystemTest, MasksGroupsAndClearPixelsLetTapsThrough)
{
    // The tap at (30, 30) lies inside the 64-unit square of a disc but 42 from its middle, on a
    // clear pixel, so only hitAlpha lets it through there. The frame is stretched over the whole
    // canvas, which puts its opaque middle under the point. A mask of 40 reaches only to 20 and
    // cuts off the child's corner, but a child with a Canvas of its own escapes a RectMask. Zero
    // alpha in a group still takes taps, while blocksRaycasts reaches through a nested Canvas.
    const std::pair<std::string, std::string> kCases[] = {
        {R"("Image": {})", "It"},
        {R"("Label": {"text": "Hello"})", "Back"},
        {R"("Image": {"raycastTarget": false})", "Back"},
        {R"("Image": {"enabled": false})", "Back"},
        {R"("Image": {}, "scale": 0)", "Back"},
        {R"("Image": {"sprite": "disc"})", "It"},
        {R"("Image": {"sprite": "disc", "hitAlpha": 0.5})", "Back"},
        {R"("Image": {"sprite": "frame", "hitAlpha": 0.5})", "It"},
        {R"("Image": {}, "CanvasGroup": {"alpha": 0})", "It"},
        {R"("Image": {}, "Canvas": {"enabled": false})", "Back"},
        {R"("Image": {}, "Canvas": {"sortingOrder": -1})", "Back"},
        {R"("CanvasGroup": {"blocksRaycasts": false}, "children": [{"Canvas": {}, "Image": {}}])", "Back"},
        {R"("RectTransform": {"size": 40}, "RectMask": {}, "children": [{"Image": {"sprite": "disc"}}])", "Back"},
        {R"("RectTransform": {"size": 40}, "Mask": {}, "Image": {}, "children": [{"Image": {"sprite": "disc"}}])",
         "Back"},
        {R"("RectTransform": {"size": 40}, "RectMask": {},
            "children": [{"name": "Free", "Canvas": {}, "Image": {"sprite": "disc"}}])",
         "Free"},
    };
    Show(R"({"name": "Back", "Image": {}})");
    for (const auto& [fields, hit] : kCases) {
        const auto it = Show(R"({"name": "It", )" + fields + "}");
        EXPECT_EQ(NameAt({30, 30}), hit) << fields;
        // The next case uses the same name, so this object must not be there to answer for it.
        Destroy(it);
    }

    Show(R"({"name": "Veil", "Image": {}})")->AddComponent<Peephole>();
    EXPECT_EQ(NameAt({30, 30}), "Back");
    EXPECT_EQ(NameAt({60, 0}), "Veil");
}

TEST_F(EventSystemTest, CamerasRankBeforeCanvasOrdersAndThoseBeforeTheTree)
{
    const auto first = Show(R"({"name": "First", "Canvas": {}, "Image": {}})");
    Show(R"({"name": "Second", "Canvas": {}, "Image": {}})");
    EXPECT_EQ(NameAt({}), "Second");
    first->SetAsLastSibling();
    EXPECT_EQ(NameAt({}), "First");
    // The order outweighs the place in the tree: First is still the last sibling, yet falls
    // behind.
    first->GetComponent<Canvas>()->SetSortingOrder(-1);
    EXPECT_EQ(NameAt({}), "Second");

    // This camera draws only the right half of the screen. Its canvas has the order 99, which
    // counts for nothing until the camera's depth passes the 10 of the root's camera.
    const auto other = Instantiate(Template(R"({"children": [
        {"name": "Eye", "position": [5, 9, 2], "rotation": [30, 45, 0], "Camera": {"viewport": [0.5, 0, 0.5, 1]}},
        {"name": "Other", "Canvas": {"camera": "/Eye", "sortingOrder": 99}, "Image": {}}]})"));
    const auto eye = other->Require<Camera>("Eye");
    EXPECT_EQ(NameAt({600, 300}), "Second");
    eye->SetDepth(11);
    EXPECT_EQ(NameAt({600, 300}), "Other");
    EXPECT_EQ(NameAt({-10, 0}), "Second");
    // A camera that draws into a texture is no longer on the screen, so its depth of 11 stops
    // counting.
    eye->SetTargetTexture(MakeAsset<RenderTexture>(Screen::Width(), Screen::Height()));
    EXPECT_EQ(NameAt({600, 300}), "Second");
}

TEST_F(EventSystemTest, AButtonClicksOnlyWhenPressedAndReleasedOnItWhileUsable)
{
    const auto panel =
        Show(R"({"CanvasGroup": {}, "children": [{"name": "Ok", "RectTransform": {"size": 100}, "Button": {},
        "children": [{"name": "Icon", "position": [60, 0], "Image": {"sprite": "disc"}}]}]})");
    const auto button = panel->Require<Button>("Ok");
    std::string heard;
    button->onClick.Add([&] { heard += "click "; });
    const Subscription sound = Button::AnyClicked().Subscribe([&](Button&) { heard += "sound "; });

    Press({-40, 0});
    // The button ends at 50, but its icon spans 28 to 92, and a release on a child counts as one
    // on the button.
    MoveTo({80, 0});
    Release();
    EXPECT_EQ(std::exchange(heard, ""), "sound click ");

    Press({});
    MoveTo({200, 0});
    Release();
    Press({200, 0});
    MoveTo({});
    Release();
    Press({});
    restore.Keep(EventSystem::Enabled, EventSystem::SetEnabled);
    EventSystem::SetEnabled(false);
    // A frame with the system off drops the press, so the release after it is turned on again
    // makes no click.
    RunFrames();
    EventSystem::SetEnabled(true);
    Release();
    panel->GetComponent<CanvasGroup>()->SetInteractable(false);
    Tap({});
    EXPECT_EQ(heard, "");
    EXPECT_FALSE(EventSystem::TapAt(OnScreen({})).interactable);

    panel->GetComponent<CanvasGroup>()->SetInteractable(true);
    Press({});
    // The pressed button is gone before the release, which must neither click nor leave the
    // pointer over anything.
    Destroy(panel);
    RunFrames();
    Release();
    EXPECT_EQ(heard, "");
    EXPECT_FALSE(EventSystem::IsPointerOverUi());
}

TEST_F(EventSystemTest, ATapPointIsFoundOnWhatPeepsOutAndNotOnWhatIsCovered)
{
    const auto button =
        Show(R"({"RectTransform": {"size": 100}, "Button": {}, "children": [{"name": "Text", "Label": {}}]})");
    // The cover spans -80 to 20, which leaves only the strip from 20 to 50 of the button in sight.
    const auto cover = Show(R"({"RectTransform": {"at": [-30, 0], "size": [100, 200]}, "Image": {}})");
    for (const auto& target : {button, button->Require("Text")})
        EXPECT_EQ(EventSystem::TapAt(EventSystem::FindTapPoint(*target).value()).receiver, button);
    RectTransform::Of(*cover).FillParent();
    EXPECT_FALSE(EventSystem::FindTapPoint(*button));
}

} // namespace
} // namespace lorimel
