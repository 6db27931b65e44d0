#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lorimel::Tessaro {

struct NodeData {
    std::string label;
    float mass = 1;
    /// Drawn by chance when there is none. A flat layout ignores z.
    std::optional<Vec3> initialPostion;
    /// The node's id in the graph from which it was merged.
    std::string origID;
};

struct EdgeData {
    std::string label;
    /// Of its spring at rest.
    float length = 1;
};

struct Node {
    Node(std::string id, NodeData data) : ID(std::move(id)), Data(std::move(data)) { Data.origID.clear(); }
    virtual ~Node() = default;

    std::string ID;
    NodeData Data;
    /// No force moves it.
    bool Pinned = false;
};
using NodeRef = std::shared_ptr<Node>;

struct Edge {
    std::string ID;
    NodeRef Source;
    NodeRef Target;
    EdgeData Data;
    bool Directed = false;
};
using EdgeRef = std::shared_ptr<Edge>;

/// Nodes and the edges between them, each in the order of their adding. Two with the same id are the same.
class Graph {
public:
    /// An edge to create, by the ids of its ends.
    struct Link {
        std::string source;
        std::string target;
        EdgeData data{};
    };

    const std::vector<NodeRef>& Nodes() const { return nodes_; }
    const std::vector<EdgeRef>& Edges() const { return edges_; }
    NodeRef FindNode(const std::string& id) const;

    /// Also drops the listeners. Ids go on counting.
    void Clear();

    /// A node whose id is taken is not listed again.
    NodeRef AddNode(NodeRef node);
    EdgeRef AddEdge(EdgeRef edge);

    NodeRef CreateNode(NodeData data);
    NodeRef CreateNode(std::string label) { return CreateNode(NodeData{.label = std::move(label)}); }
    void CreateNodes(const std::vector<NodeData>& data);
    void CreateNodes(const std::vector<std::string>& labels);

    /// Null unless both ends exist.
    EdgeRef CreateEdge(const NodeRef& source, const NodeRef& target, EdgeData data = {});
    EdgeRef CreateEdge(const std::string& sourceId, const std::string& targetId, EdgeData data = {});
    /// Stops at the first link that lacks an end.
    void CreateEdges(const std::vector<Link>& links);

    /// Those that run from `source` to `target`.
    std::vector<EdgeRef> GetEdges(const Node& source, const Node& target) const;
    /// Those that touch the node.
    std::vector<EdgeRef> GetEdges(const Node& node) const;

    void RemoveNode(NodeRef node);
    void DetachNode(const Node& node);
    void RemoveEdge(EdgeRef edge);

    /// Adds copies of the other graph's nodes and edges, under new ids.
    void Merge(const Graph& other);

    /// These keep what matches.
    void FilterNodes(const std::function<bool(const Node&)>& match);
    void FilterEdges(const std::function<bool(const Edge&)>& match);

    void AddGraphListener(std::function<void()> graphChanged) { graphChanged_.Add(std::move(graphChanged)); }

private:
    std::vector<NodeRef> nodes_;
    std::vector<EdgeRef> edges_;
    int nextNodeId_ = 0;
    int nextEdgeId_ = 0;
    Signal<> graphChanged_;
};

} // namespace lorimel::Tessaro
