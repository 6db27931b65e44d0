/*
 * Drives scroll views, lists and pagers with simulated drags over scenes built from JSON, and
 * checks where their children come to rest. Positions are read in canvas units with the origin in
 * the middle, so a page 600 wide that fills its view has its left edge at -300. Scrolling plays
 * out over frames, so a drag is followed by enough of them to settle before anything is measured.
 * The cases of a drag loop share one view and start from where the last drag ended, which makes
 * their order part of the test.
 */
#include "engine/ui/CanvasTest.h"

#include "engine/core/Log.h"
#include "engine/ui/graphics/Label.h"
#include "ui/RegisterUi.h"
#include "ui/scroll/CustomScrollView.h"
#include "ui/scroll/PageScrollView.h"
#include "ui/scroll/ScrollViewCenter.h"
#include "ui/scroll/UIList.h"
#include "ui/scroll/UIPageable.h"

#include <numeric>

namespace lorimel {
namespace {

// Keeps what the list last told it, so a test can ask a cell which row it shows and whether it is
// selected. The list's context is a pointer to the test's counter, which goes up once for each
// InitUI; binding another row to the cell leaves the counter alone.
class NumberCell final : public UIListItem<int> {
public:
    int number = -1;
    bool selected = false;

private:
    // any_cast needs the exact type that was put in, int*, and throws std::bad_any_cast for
    // another, const int* included.
    void InitUI(UISceneObjectWrapper&) override { ++*std::any_cast<int*>(Context()); }
    void OnBindData(const int& data) override { number = data; }
    void OnSelected(bool isSelected) override { selected = isSelected; }
};

class ScrollingTest : public CanvasTest {
protected:
    /// A view 600 wide over five children of that width, side by side.
    Handle<SceneObject> ShowPages(std::string_view component, int width = 600)
    {
        RegisterUi();
        // Doubled braces come out of fmt::format as single ones; only the {} in the size takes the
        // width.
        const std::string page =
            fmt::format(R"({{"name": "Page", "RectTransform": {{"size": [{}, 300]}}, "Image": {{}}}})", width);
        return Show(fmt::format(
            R"({{"name": "View", "RectTransform": {{"size": [600, 300]}}, "{0}": {{"horizontal": true, "vertical": false}},
                 "children": [{{"name": "Viewport", "children": [{{"name": "Content", "RectTransform": {{"anchor": "stretch-left"}},
                   "RowLayout": {{}}, "ContentSizeFitter": {{"width": true}}, "children": [{1}, {1}, {1}, {1}, {1}]}}]}}]}})",
            component, page));
    }

    // The press is at the origin, so the point moved to is also the distance dragged. Fewer frames
    // make a faster drag: 80 in 4 frames is 20 a frame, 300 in 40 is 7.5. The 90 frames after the
    // release let the view come to rest.
    static void Drag(Vec2 by, int frames)
    {
        Press({0, 0});
        MoveTo(by, frames);
        Release();
        RunFrames(90);
    }

    // The page is a child index from 0, and element 0 of its box is the left edge.
    int LeftOf(const Handle<SceneObject>& view, int page) const
    {
        return BoxOf(view->Require("Viewport/Content")->Child(page))[0];
    }
};

TEST_F(ScrollingTest, AListOfTenThousandRowsHoldsOnlyTheCellsInSight)
{
    const Handle<SceneObject> view =
        Show(R"({"name": "View", "RectTransform": {"size": [400, 500]}, "ScrollView": {}, "children": [
        {"name": "Viewport", "children": [
          {"name": "Content", "RectTransform": {"anchor": "stretch-top"}, "ContentSizeFitter": {"height": true},
           "ColumnLayout": {"spacing": 10, "padding": 20},
           "children": [{"name": "Cell", "RectTransform": {"size": [300, 100]}, "Label": {}}]}]}]})");
    // Declared before the list, which is given its address, so that it is destroyed after the
    // list.
    int cellsMade = 0;
    UIList<NumberCell, int> list{view, "Viewport/Content/Cell", UIListLayout::Vertical, &cellsMade};
    std::vector<int> numbers(10'000);
    std::iota(numbers.begin(), numbers.end(), 0);
    list.SetDatas(numbers);
    // Row 9001 has no cell yet. The selection is held by index and reaches a cell once the row is
    // scrolled into sight.
    list.Select(9001);

    list.Update();
    RunFrames();
    // Rows are 100 high and 110 apart, starting at 20: those at 20, 130, 240, 350 and 460 begin
    // within the view's 500, and one more cell is made beyond them.
    EXPECT_EQ(cellsMade, 6);

    list.ScrollTo(9000);
    list.Update();
    RunFrames();
    EXPECT_EQ(cellsMade, 7);
    EXPECT_EQ(view->GetComponentsInChildren<Label>().size(), 7);
    EXPECT_FALSE(list.ItemAt(0));
    EXPECT_EQ(list.ItemAt(9000)->number, 9000);
    // A bottom edge of 150 and a height of 100 put the row's top at 250, which is the top edge of
    // the view.
    EXPECT_EQ(BoxOf(list.ItemAt(9000)->GetSceneObject()), (Box{-150, 150, 300, 100}));
    EXPECT_TRUE(list.ItemAt(9001)->selected);
    EXPECT_FALSE(list.ItemAt(9002)->selected);

    // Index 9001 has no row in the new data, so nothing stays selected, and just two cells may
    // remain in sight.
    list.SetDatas({1, 2});
    EXPECT_FALSE(list.GetSelectedData());
    list.ScrollTo(0);
    list.Update();
    EXPECT_EQ(view->GetComponentsInChildren<Label>().size(), 2);

    list.Dispose();
    RunFrames();
    EXPECT_EQ(view->Require("Viewport/Content")->ChildCount(), 1);
}

TEST_F(ScrollingTest, AListWhoseTemplateIsBrokenIsLoggedAndShowsNothing)
{
    const struct {
        const char* fault;
        const char* content;
    } kCases[] = {
        {"no cell", R"({"name": "Content", "ColumnLayout": {}})"},
        {"no layout",
         R"({"name": "Content", "children": [{"name": "Cell", "RectTransform": {"size": 100}, "Label": {}}]})"},
    };
    for (const auto& each : kCases) {
        SCOPED_TRACE(each.fault);
        const Handle<SceneObject> view = Show(fmt::format(
            R"({{"name": "View", "RectTransform": {{"size": 400}}, "ScrollView": {{}},
                 "children": [{{"name": "Viewport", "children": [{}]}}]}})",
            each.content));
        std::vector<std::string> errors;
        const Log::Handler before = Log::SetHandler([&](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error)
                errors.emplace_back(line);
        });
        int cellsMade = 0;
        // Optional, because the list is built inside EXPECT_NO_THROW yet has to outlive that
        // statement. It stays empty if the constructor throws.
        std::optional<UIList<NumberCell, int>> list;
        EXPECT_NO_THROW(list.emplace(view, "Viewport/Content/Cell", UIListLayout::Vertical, &cellsMade));
        // Put back at once, since the recording handler writes to errors, which lasts for one pass
        // of the loop. EXPECT_NO_THROW catches what the constructor throws, so this line is
        // reached either way.
        Log::SetHandler(before);
        EXPECT_FALSE(errors.empty());
        if (!list)
            continue;

        // Without cells the list still keeps its data and selection: index 1 of {1, 2, 3} gives
        // the 2 expected below.
        list->SetDatas({1, 2, 3});
        list->Select(1);
        list->ScrollTo(2);
        list->Update();
        RunFrames();
        EXPECT_EQ(cellsMade, 0);
        EXPECT_TRUE(view->GetComponentsInChildren<Label>().empty()); // the model cell is hidden too
        EXPECT_EQ(*list->GetSelectedData(), 2);
        list->Dispose();
    }
}

TEST_F(ScrollingTest, APageTurnsForAFlickOrALongDrag)
{
    const Handle<SceneObject> view = ShowPages("PageScrollView");
    const Handle<PageScrollView> pages = view->GetComponent<PageScrollView>();
    int landings = 0;
    pages->onScrollOver.Add([&] { ++landings; });

    struct Case {
        float distance;
        int frames;
        int page;
    };
    // In order: a flick right on page 0 has nowhere to go; a flick of 80 left turns to page 1; a
    // slow 300, half a page, falls back; a slow 420 is long enough for page 2; a flick right
    // returns to page 1.
    const Case kCases[] = {{80, 4, 0}, {-80, 4, 1}, {-300, 40, 1}, {-420, 40, 2}, {80, 4, 1}};
    for (const Case& test : kCases) {
        Drag({test.distance, 0}, test.frames);
        EXPECT_EQ(pages->CurrentPage(), test.page) << test.distance;
        EXPECT_EQ(LeftOf(view, test.page), -300);
    }
    // A drag that falls back to the page it began on counts as a landing too.
    EXPECT_EQ(landings, std::size(kCases));
}

TEST_F(ScrollingTest, APageViewLaidOutAgainStaysOnItsPageWithOneDotForEachPage)
{
    RegisterUi();
    const std::string page = R"({"name": "Page", "RectTransform": {"size": [600, 300]}, "Image": {}})";
    const Handle<SceneObject> view = Show(fmt::format(
        R"({{"name": "View", "RectTransform": {{"size": [600, 300]}},
             "PageScrollView": {{"horizontal": true, "vertical": false, "pageIndicator": "Dots"}},
             "children": [{{"name": "Viewport", "children": [{{"name": "Content", "RectTransform": {{"anchor": "stretch-left"}},
               "RowLayout": {{}}, "ContentSizeFitter": {{"width": true}}, "children": [{0}, {0}, {0}, {0}, {0}]}}]}},
               {{"name": "Dots", "PageIndicator": {{"defaultState": "disc", "selectedState": "frame"}}}}]}})",
        page));
    const Handle<PageScrollView> pages = view->GetComponent<PageScrollView>();
    pages->GotoPage(2, false);

    // Two rounds, because dots added afresh by each layout would then number more than five.
    for (int layouts = 0; layouts < 2; ++layouts) {
        pages->Rebuild();
        RunFrames(30);
    }
    EXPECT_EQ(pages->CurrentPage(), 2);
    EXPECT_EQ(LeftOf(view, 2), -300);
    EXPECT_EQ(view->Require("Dots")->ChildCount(), 5);
}

TEST_F(ScrollingTest, APageableViewSettlesOnItsPagesAndReportsChanges)
{
    const Handle<SceneObject> view = ShowPages("ScrollView");
    const Handle<UIPageable> pager = view->AddComponent<UIPageable>();
    std::vector<int> reported;
    pager->DelegatePageChanged = [&](int page) { reported.push_back(page); };
    pager->Init(view->GetComponent<ScrollView>(), 5, 2);
    RunFrames();
    EXPECT_EQ(LeftOf(view, 2), -300);

    // 100 of a page 600 wide falls back to page 2, while 200 goes on to page 3.
    Drag({-100, 0}, 10);
    EXPECT_EQ(LeftOf(view, 2), -300);
    Drag({-200, 0}, 10);
    EXPECT_EQ(LeftOf(view, 3), -300);
    // Page 9 is past the end and becomes 4, the last of five. The drag that fell back to page 2
    // adds no second 2 to the reports.
    pager->GotoPage(9);
    RunFrames(5);
    EXPECT_EQ(reported, (std::vector{2, 3, 4}));
}

TEST_F(ScrollingTest, ACentringViewStepsOneChildForEachDrag)
{
    const Handle<SceneObject> view = ShowPages("ScrollView", 200);
    const Handle<ScrollViewCenter> centre = view->AddComponent<ScrollViewCenter>();
    centre->SetChild();
    // A child 200 wide in the middle spans -100 to 100. With child 1 there, child 0 starts at
    // -300, the view's left edge.
    centre->moveTo(1);
    RunFrames(90);
    EXPECT_EQ(LeftOf(view, 1), -100);

    // The first element names the pair type so that the bare braces after it can follow. Each drag
    // starts from the index before it, so changing the order changes the expected indices.
    for (const auto& [distance, index] : {std::pair{-40, 2}, {40, 2}, {-40, 3}, {40, 2}}) {
        Drag({distance, 0}, 5);
        EXPECT_EQ(centre->CurrentIndex(), index);
        EXPECT_EQ(LeftOf(view, index), -100);
    }
}

TEST_F(ScrollingTest, ADraggedPanelFollowsTheFingerAndSpringsBack)
{
    const Handle<SceneObject> panel =
        Show(R"({"name": "Panel", "RectTransform": {"pivot": [0.5, 1], "at": [0, 375], "size": [400, 2000]}})");
    panel->AddComponent<CustomScrollView>();
    Drag({0, 200}, 10);
    EXPECT_NEAR(panel->LocalPosition().y, 575, 0.1);
    // The pivot is on the top edge, so y is where that edge stands. 575 - 330 = 245 would leave it
    // below its starting place, and the panel springs back up to 375.
    Drag({0, -330}, 10);
    EXPECT_NEAR(panel->LocalPosition().y, 375, 0.1);
}

TEST_F(ScrollingTest, ADraggedPanelGoesAsManyUnitsAsTheFingerGoesPixels)
{
    // Here a unit of the canvas is two pixels.
    Screen::SetSize(2 * Screen::kDefaultWidth, 2 * Screen::kDefaultHeight);
    const Handle<SceneObject> panel =
        Show(R"({"name": "Panel", "RectTransform": {"pivot": [0.5, 1], "at": [0, 375], "size": [400, 2000]}})");
    panel->AddComponent<CustomScrollView>();
    // The same drag gives the same 375 + 200 = 575 as on a screen of the default size.
    Drag({0, 200}, 10);
    EXPECT_NEAR(panel->LocalPosition().y, 575, 0.1);
}

} // namespace
} // namespace lorimel
