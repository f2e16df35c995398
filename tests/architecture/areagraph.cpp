#include "areagraph.h"

#include <algorithm>

namespace qs::architecture {
namespace {

using Edges = std::map<std::string, std::set<std::string>>;

// Appends the areas reachable from `area` and not yet visited, each after all it reaches.
void AppendFinished(const Edges& edges, const std::string& area, std::set<std::string>& visited,
                    std::vector<std::string>& finished)
{
    if (!visited.insert(area).second) return;
    if (const auto out = edges.find(area); out != edges.end()) {
        for (const auto& next : out->second) AppendFinished(edges, next, visited, finished);
    }
    finished.push_back(area);
}

Edges Reversed(const Edges& edges)
{
    Edges reversed;
    for (const auto& [from, targets] : edges) {
        for (const auto& to : targets) reversed[to].insert(from);
    }
    return reversed;
}

} // namespace

void AreaGraph::AddEdge(const std::string& from, const std::string& to)
{
    m_edges[from].insert(to);
    m_edges.try_emplace(to);
}

// Kosaraju's two passes: the areas ordered by when their search finished, then
// searched again on the reversed edges from the last finished; each second
// search stays within one group.
std::vector<std::set<std::string>> AreaGraph::CyclicGroups() const
{
    std::set<std::string> visited;
    std::vector<std::string> finished;
    for (const auto& [area, targets] : m_edges) AppendFinished(m_edges, area, visited, finished);

    const Edges reversed = Reversed(m_edges);
    std::set<std::string> assigned;
    std::vector<std::set<std::string>> groups;
    for (auto area = finished.rbegin(); area != finished.rend(); ++area) {
        std::vector<std::string> group;
        AppendFinished(reversed, *area, assigned, group);
        if (group.size() > 1) groups.emplace_back(group.begin(), group.end());
    }
    std::sort(groups.begin(), groups.end());
    return groups;
}

} // namespace qs::architecture
