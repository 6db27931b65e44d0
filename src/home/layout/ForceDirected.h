#pragma once

#include "home/layout/FDGVector.h"
#include "home/layout/Graph.h"

#include <map>

namespace lorimel::Tessaro {

/// Lays a graph out by physics: nodes push each other apart, and edges pull their ends to a rest length.
/// A node keeps its point, and an edge its spring, from first use until Clear.
template <class Vector>
class ForceDirected {
public:
    struct Point {
        Vector position{0};
        Vector velocity{0};
        Vector acceleration{0};
        NodeRef node;

        float Mass() const { return node->Data.mass; }
        void ApplyForce(Vector force) { acceleration += Divide(force, Mass()); }
    };

    struct Spring {
        Point* point1;
        Point* point2;
        float Length;
        float K;
    };

    struct NearestPoint {
        NodeRef node;
        const Point* point = nullptr;
        std::optional<float> distance;
    };

    struct BoundingBox {
        static constexpr float defaultBB = 2;
        static constexpr float defaultPadding = 0.07f;

        Vector bottomLeftFront;
        Vector topRightBack;
    };

    ForceDirected(Graph& graph, float stiffness, float repulsion, float damping)
        : graph(graph), Stiffness(stiffness), Repulsion(repulsion), Damping(damping)
    {
    }

    Point& GetPoint(const NodeRef& node);

    /// Of several edges between two nodes only the first pulls; the others get a slack spring.
    Spring GetSpring(const Edge& edge);

    void Calculate(float timeStep);

    /// Whether the last step left less kinetic energy than the threshold.
    bool WithinThreashold() const { return withinThreashold_; }

    /// Pushes two points apart, with a force that falls off with their distance.
    void Repel(Point& point1, Point& point2) const;

    void EachEdge(const std::function<void(const Edge&, const Spring&)>& action);
    void EachNode(const std::function<void(const Node&, const Point&)>& action);
    NearestPoint Nearest(Vector position);
    BoundingBox GetBoundingBox();

    /// Empties the graph too.
    void Clear();

    Graph& graph;
    float Stiffness;
    float Repulsion;
    float Damping;
    float Threadshold = 0.01f;
    bool AttractToCenter = false;

    /// In place of the usual laws. The first is called for every ordered pair, a point with itself included.
    std::function<void(Point&, Point&)> customApplyCoulombsLaw;
    std::function<void(const Edge&)> customApplyDefaultHookesLaw;

private:
    void ApplyCoulombsLaw();
    void ApplyDefaultHookesLaw(const Edge& edge);
    const Spring* SpringBetween(const Node& source, const Node& target) const;

    std::map<std::string, Point> nodePoints_;
    std::map<std::string, Spring> edgeSprings_;
    bool withinThreashold_ = false;
};

using ForceDirected2D = ForceDirected<FDGVector2>;
using ForceDirected3D = ForceDirected<FDGVector3>;

/// Keeps the repulsion of two points finite however close they come.
inline constexpr float kSofteningDistance = 0.1f;

} // namespace lorimel::Tessaro
