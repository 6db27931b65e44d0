/*
 * Calculate gathers repulsion and spring forces into the accelerations of the points, then
 * integrates them and resets them for the next step. Points and springs are created on first use
 * and kept by ID. A spring holds raw pointers into the point map, which is sound because a
 * std::map does not move its entries when it grows.
 */
#include "home/layout/ForceDirected.h"

namespace lorimel::Tessaro {

namespace {

constexpr float kCenterPull = 0.4f;

/// `force` acts on the first point and against the second. When both are free, each takes `freeShare` of it.
template <class Point, class Vector>
void ApplyOpposedForces(Point& point1, Point& point2, Vector force, float freeShare)
{
    // A pinned end takes nothing, and a free end opposite it takes the whole force. With a force
    // of 10 and a share of 0.5, two free ends get 5 and -5, but a single free end gets 10.
    const bool pinned1 = point1.node->Pinned;
    const bool pinned2 = point2.node->Pinned;
    if (!pinned1 && !pinned2)
        force *= freeShare;
    if (!pinned1)
        point1.ApplyForce(force);
    if (!pinned2)
        point2.ApplyForce(-force);
}

} // namespace

template <class Vector>
auto ForceDirected<Vector>::GetPoint(const NodeRef& node) -> Point&
{
    // The start position is read only when the point is new; changing it later does not move the
    // node. Without one, the point starts at random.
    const auto [entry, isNew] = nodePoints_.try_emplace(node->ID);
    if (isNew) {
        const std::optional<Vec3>& start = node->Data.initialPostion;
        entry->second = {.position = start ? Vector{*start} : RandomVector<Vector>(), .node = node};
    }
    return entry->second;
}

template <class Vector>
auto ForceDirected<Vector>::SpringBetween(const Node& source, const Node& target) const -> const Spring*
{
    // Counts only edges that already have a spring, and only in this direction, so GetSpring asks
    // both ways round.
    for (const EdgeRef& edge : graph.GetEdges(source, target)) {
        if (const auto spring = edgeSprings_.find(edge->ID); spring != edgeSprings_.end())
            return &spring->second;
    }
    return nullptr;
}

template <class Vector>
auto ForceDirected<Vector>::GetSpring(const Edge& edge) -> Spring
{
    if (const auto own = edgeSprings_.find(edge.ID); own != edgeSprings_.end())
        return own->second;

    Point* source = &GetPoint(edge.Source);
    Point* target = &GetPoint(edge.Target);
    // The slack spring has K 0 and so exerts no force. It is not stored: once the edge that pulls
    // has left the graph, the next call can give this one a real spring.
    if (SpringBetween(*edge.Source, *edge.Target) || SpringBetween(*edge.Target, *edge.Source))
        return {source, target, 0, 0};
    // Length and stiffness are fixed here, so a later change of Stiffness does not reach existing
    // springs.
    return edgeSprings_[edge.ID] = {source, target, edge.Data.length, Stiffness};
}

template <class Vector>
void ForceDirected<Vector>::Calculate(float timeStep)
{
    ApplyCoulombsLaw();
    for (const EdgeRef& edge : graph.Edges()) {
        if (customApplyDefaultHookesLaw)
            customApplyDefaultHookesLaw(*edge);
        else
            ApplyDefaultHookesLaw(*edge);
    }

    float energy = 0;
    for (const NodeRef& node : graph.Nodes()) {
        Point& point = GetPoint(node);
        if (AttractToCenter && !node->Pinned)
            point.ApplyForce(-point.position * (Stiffness * kCenterPull));
        // Damping is the share of velocity kept, so a smaller value brakes harder: at 0.2, a speed
        // of 10 without acceleration falls to 2 in one step. The position then moves with the new
        // velocity.
        point.velocity = (point.velocity + point.acceleration * timeStep) * Damping;
        point.acceleration = Vector{0};
        point.position += point.velocity * timeStep;
        energy += point.Mass() * glm::dot(point.velocity, point.velocity) / 2;
    }
    // The comparison is strict, so a threshold of 0 is never met. A graph without nodes has no
    // energy and meets any positive one.
    withinThreashold_ = energy < Threadshold;
}

template <class Vector>
void ForceDirected<Vector>::ApplyCoulombsLaw()
{
    for (const NodeRef& first : graph.Nodes()) {
        Point& point1 = GetPoint(first);
        for (const NodeRef& second : graph.Nodes()) {
            if (customApplyCoulombsLaw)
                customApplyCoulombsLaw(point1, GetPoint(second));
            else
                Repel(point1, GetPoint(second));
        }
    }
}

template <class Vector>
void ForceDirected<Vector>::Repel(Point& point1, Point& point2) const
{
    // A point paired with itself has a zero difference, which normalizes to zero, so it gets no
    // push. With Repulsion 100 and a distance of 9.9 the force is 10.
    const Vector apart = point1.position - point2.position;
    ApplyOpposedForces(point1, point2, Normalize(apart) * (Repulsion / (Magnitude(apart) + kSofteningDistance)), 2);
}

template <class Vector>
void ForceDirected<Vector>::ApplyDefaultHookesLaw(const Edge& edge)
{
    const Spring spring = GetSpring(edge);
    const Vector along = spring.point2->position - spring.point1->position;
    // A positive stretch pulls the ends together and a negative one pushes them apart: with length
    // 10 and K 2, ends 14 apart give a force of 8, of which two free ends take 4 each.
    const float stretch = Magnitude(along) - spring.Length;
    ApplyOpposedForces(*spring.point1, *spring.point2, Normalize(along) * (spring.K * stretch), 0.5f);
}

template <class Vector>
void ForceDirected<Vector>::EachEdge(const std::function<void(const Edge&, const Spring&)>& action)
{
    for (const EdgeRef& edge : graph.Edges())
        action(*edge, GetSpring(*edge));
}

template <class Vector>
void ForceDirected<Vector>::EachNode(const std::function<void(const Node&, const Point&)>& action)
{
    for (const NodeRef& node : graph.Nodes())
        action(*node, GetPoint(node));
}

template <class Vector>
auto ForceDirected<Vector>::Nearest(Vector position) -> NearestPoint
{
    NearestPoint nearest;
    for (const NodeRef& node : graph.Nodes()) {
        const Point& point = GetPoint(node);
        const float distance = Magnitude(point.position - position);
        // On a tie the earlier node stays. Without nodes the result keeps a null node and no
        // distance.
        if (!nearest.distance || distance < *nearest.distance)
            nearest = {node, &point, distance};
    }
    return nearest;
}

template <class Vector>
auto ForceDirected<Vector>::GetBoundingBox() -> BoundingBox
{
    // Starting from -2 to 2 gives the box a size even without nodes. Nodes from 0 to 10 along an
    // axis give -2 to 10, padded by 0.84 at both ends.
    Vector low{-BoundingBox::defaultBB};
    Vector high{BoundingBox::defaultBB};
    for (const NodeRef& node : graph.Nodes()) {
        low = glm::min(low, GetPoint(node).position);
        high = glm::max(high, GetPoint(node).position);
    }
    const Vector padding = (high - low) * BoundingBox::defaultPadding;
    return {low - padding, high + padding};
}

template <class Vector>
void ForceDirected<Vector>::Clear()
{
    // Both maps must go together, since the springs point into the points.
    edgeSprings_.clear();
    nodePoints_.clear();
    graph.Clear();
}

// The member templates are defined in this source file, so a further vector type has to be
// instantiated here to link.
template class ForceDirected<FDGVector2>;
template class ForceDirected<FDGVector3>;

} // namespace lorimel::Tessaro
