#include "qscore/song/recentfiles.h"

#include <locale>

namespace qs {

namespace {

std::string UpperCase(const std::string& text)
{
    const std::locale locale;
    std::string upper = text;
    for (char& c : upper) {
        c = std::toupper(c, locale);
    }
    return upper;
}

} // namespace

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
    std::vector<std::string> merged{path};
    const auto upperPath = UpperCase(path);
    for (const auto& entry : current) {
        if (UpperCase(entry) != upperPath) {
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
