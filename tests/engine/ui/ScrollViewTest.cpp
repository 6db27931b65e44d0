/*
 * Drags, flicks and turns the wheel over a list of buttons, and checks how far its content has
 * moved and how many clicks got through. The fixture builds an empty view, and each test adds its
 * rows with AddRows, which runs no frame itself. Scrolled is 0 at the top and grows towards the
 * end, so ten rows of 100 in a view of 300 end at 700.
 */
#include "engine/ui/CanvasTest.h"

#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollView.h"

namespace lorimel {
namespace {

/// A view 300 high on a column of 100-high buttons, each covered by a progress bar.
class ScrollViewTest : public CanvasTest {
protected:
    ScrollViewTest()
    {
        view_ =
            Show(R"({"RectTransform": {"size": 300}, "ScrollView": {}, "children": [{"name": "Viewport", "children": [
            {"name": "Content", "RectTransform": {"anchor": "stretch-top"}, "ColumnLayout": {},
             "ContentSizeFitter": {"height": true}}]}]})")
                ->GetComponent<ScrollView>();
    }

    void AddRows(int count)
    {
        // The cover has an image that lies over the button, so clicks and drags have to find their
        // way through a slider that is not interactable.
        const auto row = Template(R"({"RectTransform": {"size": [200, 100]}, "Button": {},
            "children": [{"Image": {}, "Slider": {"interactable": false}}]})");
        while (count-- > 0)
            Instantiate(row, view_->Content().OwnerHandle())->GetComponent<Button>()->onClick.Add([this] {
                ++clicks_;
            });
    }

    float Scrolled() const { return view_->Content().AnchoredPosition().y; }

    Handle<ScrollView> view_;
    int clicks_ = 0;
};

TEST_F(ScrollViewTest, ADragScrollsWithoutClickingAndAShakyTapClicks)
{
    AddRows(10);
    RunFrames();
    Press({0, 0});
    MoveTo({3, 4});
    Release();
    EXPECT_EQ(clicks_, 1);
    // The view ends at -150. The fourth row reaches down to -250, but what is cut off must not
    // click.
    Tap({0, -200});

    Press({0, -100});
    MoveTo({40, 100}, 10);
    // Holding still lets the speed die away, so the release does not coast past 200.
    RunSeconds(0.5f);
    Release();
    RunSeconds(1);
    EXPECT_EQ(clicks_, 1);
    EXPECT_NEAR(Scrolled(), 200, 1);
    EXPECT_EQ(view_->Content().AnchoredPosition().x, 0);
}

TEST_F(ScrollViewTest, AFlickCoastsOnUntilCaughtAndComesToRestAtTheEnd)
{
    AddRows(10);
    RunFrames();
    const auto flick = [] {
        Press({130, -100});
        MoveTo({130, 100}, 5);
        Release();
    };
    flick();
    RunFrames(5);
    Press({130, 0});
    const float caught = Scrolled();
    EXPECT_GT(caught, 300);
    // The press stopped the coasting, and a release without a move must not start it again.
    Release();
    RunSeconds(1);
    EXPECT_EQ(Scrolled(), caught);

    flick();
    RunSeconds(3);
    EXPECT_NEAR(Scrolled(), 700, 0.2f);
    EXPECT_EQ(view_->Velocity(), Vec2{0});
}

TEST_F(ScrollViewTest, APullBeyondTheEndGivesALittleAndSpringsBack)
{
    AddRows(1);
    RunFrames();
    for (const auto movement : {ScrollMovement::Clamped, ScrollMovement::Elastic}) {
        view_->SetMovement(movement);
        Press({0, 100});
        MoveTo({0, -100}, 10);
        // One row is shorter than the view, so there is nowhere to scroll. The elastic view gives
        // about 80 for a pull of 200.
        EXPECT_NEAR(Scrolled(), movement == ScrollMovement::Elastic ? -80 : 0, 2);
        Release();
        RunSeconds(1);
        EXPECT_NEAR(Scrolled(), 0, 0.2f);
    }
}

TEST_F(ScrollViewTest, CodeAndTheWheelStayWithinRowsAddedInTheSameFrame)
{
    AddRows(10);
    // No frame has run since the rows were added, so the view has to lay them out itself to find
    // half of 700.
    view_->SetVerticalNormalizedPosition(0.5f);
    RunSeconds(0.5f);
    EXPECT_NEAR(Scrolled(), 350, 0.01f);

    // The wheel turns what lies under the pointer. One notch is worth 90 here, from 350 to 440,
    // and 50 notches run into either end.
    MoveTo({});
    for (const auto& [notches, scrolled] : {std::pair{-1, 440}, {-50, 700}, {50, 0}}) {
        Input::TurnWheel({0, notches});
        RunSeconds(1);
        EXPECT_NEAR(Scrolled(), scrolled, 0.2f);
    }
    EXPECT_NEAR(view_->NormalizedPosition().y, 1, 0.001f);
}

} // namespace
} // namespace lorimel
