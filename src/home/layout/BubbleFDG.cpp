/*
 * Builds a graph of bubbles without edges, so the push between overlapping pairs is the only
 * force, and steps it in one blocking call. The loop ends when the energy falls below the
 * threshold or after kMaxSteps. The renderer stays silent until that final step, which is how each
 * place is reported once.
 */
#include "home/layout/BubbleFDG.h"

#include "home/layout/AbstractRenderer.h"

namespace lorimel {

namespace {

using Tessaro::ForceDirected2D;

constexpr float kRepulsion = 900000;
constexpr float kDamping = 0.2f;
constexpr float kThreshold = 0.1f;
constexpr float kStiffness = 81.76f;
constexpr float kMovableNodeMass = 3;
constexpr int kMaxSteps = 50;
constexpr float kStepSeconds = 0.03f;

struct FDGNode final : Tessaro::Node {
    FDGNode(const IFDGNode& bubble, const std::string& label)
        : Node(label, {.label = label, .mass = kMovableNodeMass, .initialPostion = Vec3{bubble.LayoutPosition(), 0}}),
          size(bubble.Size()),
          id(bubble.GetId())
    {
    }

    float size;
    int id;
};

const FDGNode& BubbleOf(const Tessaro::Node& node)
{
    // The cast holds because StartSimulatePos puts nothing but FDGNode into the graph.
    return static_cast<const FDGNode&>(node);
}

/// Reports the places once they are final.
class FDGRenderer final : public Tessaro::AbstractRenderer<Vec2> {
public:
    FDGRenderer(ForceDirected2D& layout, BubbleFDG::OnSetPosition onSetPosition)
        : AbstractRenderer(layout), onSetPosition_(std::move(onSetPosition))
    {
    }

    bool forceRender = false;

private:
    void drawNode(const Tessaro::Node& node, Vec2 position) override
    {
        if (!node.Pinned && (forceRender || Simulation().WithinThreashold()))
            onSetPosition_(BubbleOf(node).id, position);
    }

    BubbleFDG::OnSetPosition onSetPosition_;
};

bool Overlap(const ForceDirected2D::Point& first, const ForceDirected2D::Point& second)
{
    const float reach = (BubbleOf(*first.node).size + BubbleOf(*second.node).size) / 2;
    // Sizes 100 and 60 give a reach of 80: centres 79 apart overlap, while bubbles that just touch
    // at 80 do not.
    return glm::distance(first.position, second.position) + Tessaro::kSofteningDistance <= reach;
}

} // namespace

void BubbleFDG::StartSimulatePos(const std::vector<const IFDGNode*>& bubbles, const OnSetPosition& onSetPosition)
{
    Tessaro::Graph graph;
    for (const IFDGNode* bubble : bubbles)
        graph.AddNode(std::make_shared<FDGNode>(*bubble, "bubble_" + std::to_string(bubble->GetId())));

    ForceDirected2D layout{graph, kStiffness, kRepulsion, kDamping};
    layout.Threadshold = kThreshold;
    // Bubbles that do not overlap exert no force, so a layout without overlaps has zero energy,
    // ends after one step and reports the starting places.
    layout.customApplyCoulombsLaw = [&layout](ForceDirected2D::Point& first, ForceDirected2D::Point& second) {
        if (Overlap(first, second))
            layout.Repel(first, second);
    };

    FDGRenderer renderer{layout, onSetPosition};
    for (int step = 1; step <= kMaxSteps && !layout.WithinThreashold(); ++step) {
        // Forces the report in the last step, for a layout that has not settled by then.
        renderer.forceRender = step == kMaxSteps;
        renderer.Draw(kStepSeconds);
    }
}

} // namespace lorimel
