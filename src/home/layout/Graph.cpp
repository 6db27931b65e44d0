/*
 * Keeps nodes and edges in two vectors and finds them by linear search on their ID. The Create
 * methods number new elements from running counters and pass them to AddNode or AddEdge, while
 * removing a node also removes the edges at either end of it. Additions and removals raise
 * graphChanged_, so bulk calls raise it many times.
 */
#include "home/layout/Graph.h"

#include <algorithm>
#include <map>

namespace lorimel::Tessaro {

namespace {

auto HasId(const std::string& id)
{
    // Holds the ID by reference, so the string must outlive the search.
    return [&id](const auto& element) { return element->ID == id; };
}

template <class Predicate>
std::vector<EdgeRef> EdgesWhere(const std::vector<EdgeRef>& edges, Predicate matches)
{
    std::vector<EdgeRef> found;
    std::ranges::copy_if(edges, std::back_inserter(found), [&](const EdgeRef& edge) { return matches(*edge); });
    return found;
}

} // namespace

NodeRef Graph::FindNode(const std::string& id) const
{
    const auto node = std::ranges::find_if(nodes_, HasId(id));
    return node == nodes_.end() ? nullptr : *node;
}

void Graph::Clear()
{
    nodes_.clear();
    edges_.clear();
    graphChanged_.Clear();
}

NodeRef Graph::AddNode(NodeRef node)
{
    // A node with a known ID takes the old one's place in the list, whereas AddEdge keeps the edge
    // it already has.
    if (const auto known = std::ranges::find_if(nodes_, HasId(node->ID)); known != nodes_.end())
        *known = node;
    else
        nodes_.push_back(node);
    graphChanged_.Raise();
    return node;
}

EdgeRef Graph::AddEdge(EdgeRef edge)
{
    if (std::ranges::none_of(edges_, HasId(edge->ID)))
        edges_.push_back(edge);
    graphChanged_.Raise();
    return edge;
}

NodeRef Graph::CreateNode(NodeData data)
{
    return AddNode(std::make_shared<Node>(std::to_string(nextNodeId_++), std::move(data)));
}

void Graph::CreateNodes(const std::vector<NodeData>& data)
{
    for (const NodeData& each : data)
        CreateNode(each);
}

void Graph::CreateNodes(const std::vector<std::string>& labels)
{
    for (const std::string& label : labels)
        CreateNode(label);
}

EdgeRef Graph::CreateEdge(const NodeRef& source, const NodeRef& target, EdgeData data)
{
    // This also catches an ID that FindNode did not find.
    if (!source || !target)
        return nullptr;
    return AddEdge(std::make_shared<Edge>(Edge{std::to_string(nextEdgeId_++), source, target, std::move(data)}));
}

EdgeRef Graph::CreateEdge(const std::string& sourceId, const std::string& targetId, EdgeData data)
{
    return CreateEdge(FindNode(sourceId), FindNode(targetId), std::move(data));
}

void Graph::CreateEdges(const std::vector<Link>& links)
{
    for (const Link& link : links) {
        // Stops at the first link with a missing end; the edges made before it remain.
        if (!CreateEdge(link.source, link.target, link.data))
            return;
    }
}

std::vector<EdgeRef> Graph::GetEdges(const Node& source, const Node& target) const
{
    return EdgesWhere(edges_,
                      [&](const Edge& edge) { return edge.Source->ID == source.ID && edge.Target->ID == target.ID; });
}

std::vector<EdgeRef> Graph::GetEdges(const Node& node) const
{
    return EdgesWhere(edges_,
                      [&](const Edge& edge) { return edge.Source->ID == node.ID || edge.Target->ID == node.ID; });
}

void Graph::RemoveNode(NodeRef node)
{
    // The parameter is a reference of its own, which keeps the node and its ID alive while the
    // list drops its entry.
    std::erase_if(nodes_, HasId(node->ID));
    DetachNode(*node);
}

void Graph::DetachNode(const Node& node)
{
    // GetEdges returns a separate list, so edges can be removed during the loop. A node with three
    // edges raises graphChanged_ four times.
    for (const EdgeRef& edge : GetEdges(node))
        RemoveEdge(edge);
    graphChanged_.Raise();
}

void Graph::RemoveEdge(EdgeRef edge)
{
    std::erase_if(edges_, HasId(edge->ID));
    graphChanged_.Raise();
}

void Graph::Merge(const Graph& other)
{
    // Not by `origID`, which the nodes of an earlier merge may share.
    std::map<std::string, NodeRef> copies;
    // Loops over a copy because `other` may be this graph, whose list grows as nodes are created.
    // If the counter stands at 5, node "0" becomes "5" with origID "0", and the map leads its
    // edges to the copy.
    for (const NodeRef& node : std::vector{other.nodes_}) {
        copies[node->ID] = CreateNode(node->Data);
        copies[node->ID]->Data.origID = node->ID;
    }
    for (const EdgeRef& edge : std::vector{other.edges_})
        CreateEdge(copies[edge->Source->ID], copies[edge->Target->ID], edge->Data);
}

void Graph::FilterNodes(const std::function<bool(const Node&)>& match)
{
    // Works on a copy, since RemoveNode erases from nodes_.
    for (const NodeRef& node : std::vector{nodes_}) {
        if (!match(*node))
            RemoveNode(node);
    }
}

void Graph::FilterEdges(const std::function<bool(const Edge&)>& match)
{
    // Collects the edges that fail the match first, then removes them.
    for (const EdgeRef& edge : EdgesWhere(edges_, std::not_fn(match)))
        RemoveEdge(edge);
}

} // namespace lorimel::Tessaro
