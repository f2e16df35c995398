#pragma once

#include <functional>
#include <string>
#include <vector>

namespace qs {

// The non-empty texts that `entry` gives for the indexes 0 to count-1, in order.
std::vector<std::string> CollectEntries(int count, const std::function<std::string(int)>& entry);

// The recent-file list after `path` was opened or saved: the path first, then
// the old entries that name another file (compared exactly, case and all).
// The list is not cut to `count`; callers show its first `count` entries.
std::vector<std::string> MergeRecentFile(int count, const std::vector<std::string>& current, const std::string& path);

// Calls `visit` with (index, entry) for the first `count` entries of the list.
void ForEachRecentFile(int count, const std::function<void(int, const std::string&)>& visit,
                       const std::vector<std::string>& list);

} // namespace qs
