/*
 * Checks the helpers behind a recent files list: collecting stored entries, moving an opened path
 * to the front and visiting the entries up to a count.
 */
#include "qscore/song/recentfiles.h"

#include <gtest/gtest.h>

using Texts = std::vector<std::string>;

TEST(RecentFiles, CollectEntriesSkipsEmptyOnes)
{
    const Texts stored{"a.qsw", "", "c.mid", "d.qsw", "beyond"};
    // The count limits the slots read, not the results: four slots give three paths, and "beyond"
    // in the fifth is not reached.
    EXPECT_EQ(qs::CollectEntries(4, [&](int i) { return stored[i]; }), (Texts{"a.qsw", "c.mid", "d.qsw"}));
    EXPECT_TRUE(qs::CollectEntries(0, [&](int i) { return stored[i]; }).empty());
}

// Paths that differ only in case name two files: opening one keeps the other.
TEST(RecentFiles, MergePutsTheNewPathFirstAndDropsOnlyItsOwnEntry)
{
    EXPECT_EQ(qs::MergeRecentFile(4, {"/music/moo.qsw", "/music/MOO.qsw", "b.qsw"}, "/music/MOO.qsw"),
              (Texts{"/music/MOO.qsw", "/music/moo.qsw", "b.qsw"}));
    // Only entries equal to the new path are dropped, so the repeated b.qsw stays twice.
    EXPECT_EQ(qs::MergeRecentFile(4, {"b.qsw", "b.qsw", "a.qsw"}, "a.qsw"), (Texts{"a.qsw", "b.qsw", "b.qsw"}));
    EXPECT_EQ(qs::MergeRecentFile(1, {"b.qsw", "c.qsw"}, "a.qsw"), (Texts{"a.qsw", "b.qsw", "c.qsw"}));
}

TEST(RecentFiles, ForEachStopsAtTheCountOrTheListsEnd)
{
    Texts seen;
    auto visit = [&](int i, const std::string& text) { seen.push_back(std::to_string(i) + text); };
    // Both calls append to the same list; the second runs out of entries after one.
    qs::ForEachRecentFile(2, visit, {"a", "b", "c"});
    qs::ForEachRecentFile(5, visit, {"x"});
    EXPECT_EQ(seen, (Texts{"0a", "1b", "0x"}));
}
