#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace qs::architecture {

// Which areas reach which: an edge from an area to every area it includes or calls.
class AreaGraph {
public:
    void AddEdge(const std::string& from, const std::string& to);

    // The groups of areas that reach each other (the strongly connected groups
    // of more than one area), each sorted by name, the groups sorted too.
    [[nodiscard]] std::vector<std::set<std::string>> CyclicGroups() const;

private:
    std::map<std::string, std::set<std::string>> m_edges;
};

} // namespace qs::architecture
