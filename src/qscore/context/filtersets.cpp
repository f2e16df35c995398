/*
 * Moves filters between the configuration and the map of sets, three keys per filter. LoadFilters
 * and SaveFilters go through the sets and leave each one to LoadFilter or SaveFilter, with
 * FilterKey building the same key for both directions. Bit masks travel as text, and LoadBits
 * replaces text it cannot parse with the default.
 */
#include "qscore/context/filtersets.h"

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "common/logger.h"
#include "common/parsehelpers.h"
#include "qscore/context/iconfig.h"

namespace qs {

namespace {

// Indexed by FilterList::Type, so the order must match the enum; a changed name would no longer
// find the settings stored under the old one.
constexpr std::array<std::string_view, FilterList::kCount> kFilterSetNames{
    "FileIn", "FileOut", "Merge", "Paste", "PasteSpecial", "Play", "Record", "Default"};

// Characters beyond N do not count, but must still be bits: a damaged text
// is not half used.
template <std::size_t N>
std::bitset<N> ParseBits(std::string_view text)
{
    if (text.find_first_not_of("01") != std::string_view::npos) ThrowInvalidBitsetChar();
    return BitsetChecked<N>(text);
}

void WarnBadSetting(const std::string& key, const std::string& text, const std::exception& e)
{
    QS_LOG(warning) << fmt::format("setting {} holds \"{}\": {}; using the default", key, text, e.what());
}

template <std::size_t N>
std::bitset<N> LoadBits(const IConfig& config, const std::string& key, const std::bitset<N>& def)
{
    // The text has the highest bit first: the default flags read as 28 ones followed by "00", the
    // last character being UseCurrentTrack. Passing the default as text sends a missing key
    // through the same parsing.
    const std::string text = config.GetString(key, def.to_string());
    try {
        return ParseBits<N>(text);
    } catch (const std::invalid_argument& e) {
        WarnBadSetting(key, text, e);
        return def;
    }
}

std::string FilterKey(std::string_view name, std::string_view suffix)
{
    return fmt::format("Filters.{}.{}", name, suffix);
}

} // namespace

std::string_view FilterList::Name(int type)
{
    // The range check guards the array index; SaveFilters relies on the empty result to skip
    // foreign map keys.
    if (type < 0 || type >= kCount) return {};
    return kFilterSetNames[static_cast<std::size_t>(type)];
}

Filter LoadFilter(const IConfig& config, std::string_view name)
{
    Filter filter;
    // A stored "indeterminate" is no bool, so it reads as the default: engaged true.
    filter.overrideControlChanges = config.GetBool(FilterKey(name, "OverrideControlChange"), true);
    filter.flags = LoadBits(config, FilterKey(name, "Flags"), Filter::kDefaultFlags);
    filter.controlChanges = LoadBits(config, FilterKey(name, "ControlChanges"), Filter::kDefaultControlChanges);
    return filter;
}

void SaveFilter(IConfig& config, std::string_view name, const Filter& filter)
{
    config.SetTriBool(FilterKey(name, "OverrideControlChange"), filter.overrideControlChanges);
    config.SetString(FilterKey(name, "Flags"), filter.flags.to_string());
    config.SetString(FilterKey(name, "ControlChanges"), filter.controlChanges.to_string());
}

void LoadFilters(const IConfig& config, FilterSets& sets)
{
    for (int type = 0; type < FilterList::kCount; ++type) {
        // Assigning through operator[] creates a missing entry, so an empty map ends up with keys
        // 0 to 7.
        sets[type] = LoadFilter(config, FilterList::Name(type));
    }
}

void SaveFilters(const FilterSets& sets, IConfig& config)
{
    for (const auto& [type, filter] : sets) {
        const std::string_view name = FilterList::Name(type);
        if (!name.empty()) SaveFilter(config, name, filter);
    }
}

} // namespace qs
