/*
 * Each Draw advances the layout by one step, calls Clear, and then hands over edges before nodes,
 * with the positions that step produced. The layout is held by reference, so it must outlive the
 * renderer, and changes made to it elsewhere show in the next Draw.
 */
#pragma once

#include "home/layout/ForceDirected.h"

namespace lorimel::Tessaro {

/// Steps a layout, and hands every edge and node to the class that shows them.
template <class Vector>
class AbstractRenderer {
public:
    explicit AbstractRenderer(ForceDirected<Vector>& layout) : layout_(layout) {}
    virtual ~AbstractRenderer() = default;

    void Draw(float timeStep)
    {
        layout_.Calculate(timeStep);
        Clear();
        layout_.EachEdge([this](const Edge& edge, const auto& spring) {
            drawEdge(edge, spring.point1->position, spring.point2->position);
        });
        layout_.EachNode([this](const Node& node, const auto& point) { drawNode(node, point.position); });
    }

protected:
    const ForceDirected<Vector>& Simulation() const { return layout_; }

    virtual void Clear() {}
    // Does nothing by default, so a subclass that shows nodes alone need not override it.
    virtual void drawEdge(const Edge& edge, Vector position1, Vector position2) {}
    virtual void drawNode(const Node& node, Vector position) = 0;

private:
    ForceDirected<Vector>& layout_;
};

} // namespace lorimel::Tessaro
