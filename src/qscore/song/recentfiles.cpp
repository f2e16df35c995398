#include "qscore/song/recentfiles.h"

namespace qs {

std::vector<std::string> CollectEntries(int count, const std::function<std::string(int)>& entry)
{
    std::vector<std::string> entries;
    for (int i = 0; i < count; ++i) {
        auto text = entry(i);
        if (!text.empty()) {
            entries.push_back(std::move(text));
        }
    }
    return entries;
}

std::vector<std::string> MergeRecentFile(int /*count*/, const std::vector<std::string>& current,
                                         const std::string& path)
{
    // Compared as they are: the system tells "moo.qsw" from "MOO.qsw", which
    // may both stand in one folder, each with a place of its own in the list.
    std::vector<std::string> merged{path};
    for (const auto& entry : current) {
        if (entry != path) {
            merged.push_back(entry);
        }
    }
    return merged;
}

void ForEachRecentFile(int count, const std::function<void(int, const std::string&)>& visit,
                       const std::vector<std::string>& list)
{
    for (int i = 0; i < count && static_cast<std::size_t>(i) < list.size(); ++i) {
        visit(i, list[i]);
    }
}

} // namespace qs
