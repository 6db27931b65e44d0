/*
 * Tests the force-directed layout on small graphs, without a scene or a running game. Nodes get a
 * starting place, the simulation is advanced by a given time, and the new places are compared with
 * numbers that can be worked out by hand. Further tests cover the graph's own bookkeeping and the
 * spreading of overlapping bubbles, which hands its results to a callback.
 */
#include "home/layout/BubbleFDG.h"
#include "home/layout/ForceDirected.h"

#include <gtest/gtest.h>

namespace lorimel {
namespace {

using namespace Tessaro;

NodeRef NodeAt(Graph& graph, Vec3 position)
{
    return graph.CreateNode(NodeData{.initialPostion = position});
}

TEST(ForceLayoutTest, SpringsAndRepulsionMoveOnlyFreeNodes)
{
    // The spring lacks a length of 1, so at stiffness 10 its force is 10. Two free nodes take half
    // each, giving 0 - 5 = -5 and 1 + 5 = 6; beside a pinned node the free one takes it all, 1 +
    // 10 = 11. Repulsion moves free nodes by 4 each, and a single free one by 2, to 3.
    const struct {
        float stiffness, repulsion;
        bool firstPinned;
        float first, second;
    } kCases[] = {
        // From 0 and 1, on a spring of length 2, after one undamped second. Each pair repels once in each order.
        {10, 0, false, -5, 6},
        {10, 0, true, 0, 11},
        {0, 1.1f, false, -4, 5},
        {0, 1.1f, true, 0, 3},
    };
    for (const auto& c : kCases) {
        Graph graph;
        const NodeRef first = NodeAt(graph, kZero);
        const NodeRef second = NodeAt(graph, kRight);
        first->Pinned = c.firstPinned;
        graph.CreateEdge(first, second, {.length = 2});
        // The two nodes are already joined, so this edge must change nothing: the expected places
        // follow from the length 2, not 50.
        graph.CreateEdge(second, first, {.length = 50});

        ForceDirected3D layout{graph, c.stiffness, c.repulsion, 1};
        layout.Calculate(1);
        // The case is a reference into the array, so the subtraction yields its index for the
        // failure message.
        EXPECT_NEAR(layout.GetPoint(first).position.x, c.first, 1e-4) << &c - kCases;
        EXPECT_NEAR(layout.GetPoint(second).position.x, c.second, 1e-4) << &c - kCases;
    }
}

TEST(ForceLayoutTest, FindsItsBoundsAndTheNearestNode)
{
    Graph graph;
    const NodeRef far = NodeAt(graph, {10, 0, 0});
    NodeAt(graph, kUp);
    ForceDirected2D layout{graph, 1, 1, 1};
    // The numbers fit a box from -2 to 10 across and -2 to 2 upwards, widened on every side by 7%
    // of its extent: 12 gives 0.84 and 4 gives 0.28.
    EXPECT_LT(glm::distance(layout.GetBoundingBox().bottomLeftFront, Vec2{-2.84f, -2.28f}), 1e-4f);
    EXPECT_LT(glm::distance(layout.GetBoundingBox().topRightBack, Vec2{10.84f, 2.28f}), 1e-4f);
    EXPECT_EQ(layout.Nearest({7, 0}).node, far);
}

TEST(ForceLayoutTest, EdgesStayWithTheirNodesThroughMergesAndRemovals)
{
    Graph part;
    part.CreateNodes(std::vector<std::string>{"a", "b"});
    // One edge comes of three: no node is called "7", and the last pair is the first one reversed,
    // which is already joined.
    part.CreateEdges({{"0", "1"}, {"0", "7"}, {"1", "0"}});
    ASSERT_EQ(part.Edges().size(), 1u);

    Graph whole;
    whole.Merge(part);
    whole.Merge(part);
    // The second merge numbers its nodes on, as "2" and "3". Removing "1" takes the first copy's
    // edge with it, and the second copy's must still join its own two nodes.
    whole.FilterNodes([](const Node& node) { return node.ID != "1"; });
    ASSERT_EQ(whole.Edges().size(), 1u);
    EXPECT_EQ(whole.GetEdges(*whole.FindNode("2"), *whole.FindNode("3")), whole.Edges());
}

struct Bubble final : IFDGNode {
    Bubble(int id, float x) : id(id), x(x) {}
    float Size() const override { return 100; }
    int GetId() const override { return id; }
    Vec2 LayoutPosition() const override { return {x, 0}; }

    int id;
    float x;
};

TEST(ForceLayoutTest, OnlyOverlappingBubblesMoveAndEachIsReportedOnce)
{
    // Each bubble measures 100, so those at 0 and 60 overlap by 40 and must part, while the one at
    // 900 touches nothing and keeps its place.
    const Bubble left{1, 0}, right{2, 60}, alone{3, 900};
    // A multimap keeps repeated reports for one id, so three entries with all three ids found mean
    // one report each; a plain map would hide a repetition.
    std::multimap<int, float> reported;
    BubbleFDG::StartSimulatePos({&left, &right, &alone}, [&](int id, Vec2 place) { reported.emplace(id, place.x); });
    ASSERT_EQ(reported.size(), 3u);
    EXPECT_GE(reported.find(2)->second - reported.find(1)->second, 100);
    EXPECT_EQ(reported.find(3)->second, 900);
}

} // namespace
} // namespace lorimel
