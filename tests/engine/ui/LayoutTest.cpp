/*
 * Checks where layout groups put their children and that sizes follow when the content changes.
 * Boxes are compared in whole canvas units after a frame has run, so each expected number can be
 * worked out from sizes, spacing and padding. The later tests change a tree that is already laid
 * out and allow a single frame for the change to go all the way through.
 */
#include "engine/ui/CanvasTest.h"

#include "engine/ui/graphics/Label.h"

namespace lorimel {
namespace {

using LayoutTest = CanvasTest;

TEST_F(LayoutTest, GroupsPlaceTheirChildren)
{
    struct Case {
        std::string group;
        Box first;
        Box last;
    };
    // The box spans -150 to 150 and -100 to 100, and three children of 40 by 20 count. With a
    // spacing of 10 the row is 140 wide and starts at -70. When the width is expanded, each child
    // gets a cell of 100 and sits in its middle, or fills it if the width is controlled too. Two
    // cells of 140 and a gap of 20 just fit into 300, so the third child starts a second row.
    const Case kCases[] = {
        {R"("RowLayout": {"spacing": 10})", {-70, -10, 40, 20}, {30, -10, 40, 20}},
        {R"("RowLayout": {"align": "top-right", "padding": [5, 8]})", {25, 72, 40, 20}, {105, 72, 40, 20}},
        {R"("RowLayout": {"expandWidth": true})", {-120, -10, 40, 20}, {80, -10, 40, 20}},
        {R"("RowLayout": {"expandWidth": true, "controlWidth": true})", {-150, -10, 100, 20}, {50, -10, 100, 20}},
        {R"("ColumnLayout": {"align": "top-left", "spacing": 4})", {-150, 80, 40, 20}, {-150, 32, 40, 20}},
        {R"("GridLayout": {"cellSize": [140, 50], "spacing": 20})", {-150, 10, 140, 50}, {-150, -60, 140, 50}},
        {R"("GridLayout": {"cellSize": 50, "columns": 2, "centerLastRow": true})",
         {-50, 0, 50, 50},
         {-25, -50, 50, 50}},
    };
    for (const auto& [group, first, last] : kCases) {
        const auto box = Show(R"({"RectTransform": {"size": [300, 200]}, )" + group + R"(, "children": [
            {"name": "First", "RectTransform": {"size": [40, 20]}},
            {"active": false, "RectTransform": {"size": 500}},
            {"name": "Back", "LayoutElement": {"ignoreLayout": true}},
            {"RectTransform": {"size": [40, 20]}},
            {"name": "Last", "RectTransform": {"size": [40, 20]}}]})");
        EXPECT_EQ(BoxOf(box->Require("First")), first) << group;
        EXPECT_EQ(BoxOf(box->Require("Last")), last) << group;
        // The child that ignores the layout fills the whole box, and like the inactive one it
        // takes no room from the others.
        EXPECT_EQ(BoxOf(box->Require("Back")), (Box{-150, -100, 300, 200})) << group;
    }
}

TEST_F(LayoutTest, AListFollowsItsChildrenAndOtherwiseLeavesThemAlone)
{
    const auto list = Show(R"({"RectTransform": {"pivot": [0.5, 1]}, "ColumnLayout": {"spacing": 10},
        "ContentSizeFitter": {"height": true}, "children": [{"name": "A", "RectTransform": {"size": [100, 30]}}]})");
    const auto a = list->Require("A");
    const auto heightAndTopOfA = [&] {
        RunFrames();
        return std::pair{BoxOf(list)[3], BoxOf(a)[1] + BoxOf(a)[3]};
    };
    // The pivot holds the list's top at 0 while it grows downwards: 30 + 10 + 30 makes 70, and A
    // drops by 40 once the copy goes first.
    const auto b = Instantiate(a, list);
    EXPECT_EQ(heightAndTopOfA(), std::pair(70, 0));
    b->SetAsFirstSibling();
    EXPECT_EQ(heightAndTopOfA(), std::pair(70, -40));
    RectTransform::Of(*b).SetSize({100, 50});
    EXPECT_EQ(heightAndTopOfA(), std::pair(90, -60));
    b->SetActive(false);
    EXPECT_EQ(heightAndTopOfA(), std::pair(30, 0));
    // Shown again first, so that the fall back to 30 is due to Destroy and not to the hiding.
    b->SetActive(true);
    RunFrames();
    Destroy(b);
    EXPECT_EQ(heightAndTopOfA(), std::pair(30, 0));
    // Nothing that the layout depends on has changed, so it must not put A back.
    a->SetLocalPosition(a->LocalPosition() + kUp * 25.0f);
    EXPECT_EQ(heightAndTopOfA(), std::pair(30, 25));
}

TEST_F(LayoutTest, ASpeechBubbleGrowsWithItsTextThenWrapsInTheSameFrame)
{
    const auto chat =
        Show(R"({"RectTransform": {"size": [600, 0]}, "ColumnLayout": {}, "ContentSizeFitter": {"height": true},
        "children": [{"name": "Bubble", "Image": {"sprite": "frame"}, "RowLayout": {"padding": 10}, "children": [
            {"name": "Text", "Label": {"text": "Hi", "fontSize": 20}, "LayoutElement": {"maxWidth": 200}}]}]})");
    const auto label = chat->Require<Label>("Bubble/Text");
    EXPECT_EQ(BoxOf(chat->Require("Bubble"))[2], label->PreferredWidth() + 20);
    // One line is 24 high and the padding adds 10 on either side. The frame's borders, 60
    // together, do not hold the bubble open.
    EXPECT_EQ(BoxOf(chat)[3], 24 + 20);

    label->SetText("The kettle is on and the tide is out");
    RunFrames();
    // The text stops at its greatest width of 200 and breaks into two lines. The height depends on
    // that width, so both have to settle within one frame.
    EXPECT_EQ(BoxOf(chat->Require("Bubble"))[2], 220);
    EXPECT_EQ(BoxOf(chat)[3], 2 * 24 + 20);
}

} // namespace
} // namespace lorimel
