/*
 * Finds the functions through which a score object would be handed a page point or a cursor. It
 * first gathers base-to-class links from every source it is given and walks them outwards from one
 * root class. Then it goes through the headers of the requested areas and tests the parameter
 * tokens of those classes' public functions. Classes are matched by bare name, so two with the
 * same name count as one.
 */
#include "pointtakers.h"

#include <algorithm>
#include <map>

namespace qs::architecture {
namespace {

constexpr const char* kScoreObjectBase = "MusicObjectImpl";

bool TakesAPoint(const std::vector<std::string>& parameters)
{
    // The parameters come as tokens: geom::Point<int> gives "geom", "::", "Point", so a match
    // needs two tokens before it, and i >= 2 keeps the look back in range.
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i] == "CursorPos") return true;
        if (parameters[i] == "Point" && i >= 2 && parameters[i - 1] == "::" && parameters[i - 2] == "geom") return true;
    }
    return false;
}

} // namespace

std::set<std::string> ScoreObjectClasses(const std::vector<AreaSource>& sources)
{
    std::multimap<std::string, std::string> derived; // base -> class
    for (const auto& source : sources) {
        for (const auto& definition : source.outline.classDefinitions) {
            for (const auto& base : definition.bases) derived.emplace(base, definition.name);
        }
    }
    std::set<std::string> classes{kScoreObjectBase};
    std::vector<std::string> open{kScoreObjectBase};
    while (!open.empty()) {
        const std::string base = open.back();
        open.pop_back();
        const auto [first, last] = derived.equal_range(base);
        for (auto it = first; it != last; ++it) {
            // Only a newly inserted class is opened, so one reached through two bases is walked
            // once and the loop ends.
            if (classes.insert(it->second).second) open.push_back(it->second);
        }
    }
    return classes;
}

std::vector<PointTaker> FindPointTakers(const std::vector<AreaSource>& sources, const std::set<std::string>& areas)
{
    const std::set<std::string> scoreObjects = ScoreObjectClasses(sources);
    std::vector<PointTaker> found;
    for (const auto& source : sources) {
        if (!source.isHeader || !areas.contains(source.area)) continue;
        for (const auto& definition : source.outline.classDefinitions) {
            if (!scoreObjects.contains(definition.name)) continue;
            for (const auto& function : definition.publicFunctions) {
                if (TakesAPoint(function.parameters)) {
                    found.push_back({source.file, function.line, definition.name + "::" + function.name});
                }
            }
        }
    }
    return found;
}

} // namespace qs::architecture
