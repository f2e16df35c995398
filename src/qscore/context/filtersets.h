#pragma once

#include <map>
#include <string_view>

#include "qscore/context/filter.h"

namespace qs {

class IConfig;

namespace FilterList {
// The operation a filter set belongs to; also its key in the context's map.
enum Type : int {
    FileIn = 0,
    FileOut = 1,
    Merge = 2,
    Paste = 3,
    PasteSpecial = 4,
    Play = 5,
    Record = 6,
    Default = 7,
};
inline constexpr int kCount = 8;

// The name under which the set is stored ("Filters.<name>.*"); empty for a
// number that is no set.
std::string_view Name(int type);
} // namespace FilterList

// The context's filter sets, keyed by FilterList::Type.
using FilterSets = std::map<int, Filter>;

// Reads "Filters.<name>.OverrideControlChange", ".Flags" and ".ControlChanges".
// A stored text that is no bit string is logged and its default used, so one
// damaged value costs that value only.
Filter LoadFilter(const IConfig& config, std::string_view name);
void SaveFilter(IConfig& config, std::string_view name, const Filter& filter);

// Loads all eight sets, replacing whatever the map held under their keys.
void LoadFilters(const IConfig& config, FilterSets& sets);
// Writes the sets the map holds; entries that are no set are skipped.
void SaveFilters(const FilterSets& sets, IConfig& config);

} // namespace qs
