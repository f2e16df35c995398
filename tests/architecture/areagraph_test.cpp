/*
 * Checks the groups AreaGraph reports on small graphs written out as pairs of names. GraphOf adds
 * each pair as an edge from the first area to the second, and the tests compare the whole result,
 * so an extra group fails as well as a missing one.
 */
#include "areagraph.h"

#include <gtest/gtest.h>

#include <utility>

namespace qs::architecture {
namespace {

using Groups = std::vector<std::set<std::string>>;

AreaGraph GraphOf(const std::vector<std::pair<std::string, std::string>>& edges)
{
    AreaGraph graph;
    for (const auto& [from, to] : edges) graph.AddEdge(from, to);
    return graph;
}

// A loop of three areas, no two of which include each other both ways: what a
// check of pairs alone lets through.
TEST(AreaGraph, FindsALoopWithNoPairTiedBothWays)
{
    // "context" is reached from "song" but has no edge back, so it stays out of the group.
    const AreaGraph graph =
        GraphOf({{"display", "song"}, {"song", "markings"}, {"markings", "display"}, {"song", "context"}});
    EXPECT_EQ(graph.CyclicGroups(), (Groups{{"display", "markings", "song"}}));
}

TEST(AreaGraph, KeepsSeparateGroupsApartAndLeavesOutAreasInNoCycle)
{
    // The edge from "objects" to "context" ties the two loops one way only, so they stay two
    // groups.
    const AreaGraph graph = GraphOf({{"windows", "page"},
                                     {"page", "song"},
                                     {"song", "objects"},
                                     {"objects", "song"},
                                     {"program", "context"},
                                     {"context", "program"},
                                     {"objects", "context"}});
    EXPECT_EQ(graph.CyclicGroups(), (Groups{{"context", "program"}, {"objects", "song"}}));
}

TEST(AreaGraph, OneWayEdgesMakeNoGroup)
{
    EXPECT_TRUE(GraphOf({{"tools", "song"}, {"page", "tools"}, {"page", "song"}}).CyclicGroups().empty());
}

} // namespace
} // namespace qs::architecture
