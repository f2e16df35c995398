#include "qscore/context/filtersets.h"

#include <array>
#include <iostream>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "qscore/context/iconfig.h"

namespace qs {

namespace {

constexpr std::array<std::string_view, FilterList::kCount> kNames{
    "FileIn", "FileOut", "Merge", "Paste", "PasteSpecial", "Play", "Record", "Default"};

// The text a bit string is stored as: leftmost character is the highest bit.
// Characters beyond N must still be bits but do not count; a shorter text
// leaves the high bits clear.
template <std::size_t N>
std::bitset<N> ParseBitset(std::string_view text)
{
    for (const char c : text) {
        if (c != '0' && c != '1') throw std::invalid_argument("invalid bitset char");
    }
    const std::string_view counted = text.substr(0, N);
    std::bitset<N> bits;
    for (std::size_t i = 0; i < counted.size(); ++i) {
        bits.set(i, counted[counted.size() - 1 - i] == '1');
    }
    return bits;
}

void WarnBadSetting(const std::string& key, const std::string& text, const std::exception& e)
{
    std::clog << fmt::format("setting {} holds \"{}\": {}; using the default\n", key, text, e.what());
}

template <std::size_t N>
std::bitset<N> LoadBits(const IConfig& config, const std::string& key, const std::bitset<N>& def)
{
    const std::string text = config.GetString(key, def.to_string());
    try {
        return ParseBitset<N>(text);
    } catch (const std::invalid_argument& e) {
        WarnBadSetting(key, text, e);
        return def;
    }
}

std::string Key(std::string_view name, std::string_view suffix)
{
    return fmt::format("Filters.{}.{}", name, suffix);
}

} // namespace

std::string_view FilterList::Name(int type)
{
    if (type < 0 || type >= kCount) return {};
    return kNames[static_cast<std::size_t>(type)];
}

Filter LoadFilter(const IConfig& config, std::string_view name)
{
    Filter filter;
    // A stored "indeterminate" is no bool, so it reads as the default: engaged true.
    filter.overrideControlChanges = config.GetBool(Key(name, "OverrideControlChange"), true);
    filter.flags = LoadBits(config, Key(name, "Flags"), Filter::kDefaultFlags);
    filter.controlChanges = LoadBits(config, Key(name, "ControlChanges"), Filter::kDefaultControlChanges);
    return filter;
}

void SaveFilter(IConfig& config, std::string_view name, const Filter& filter)
{
    config.SetTriBool(Key(name, "OverrideControlChange"), filter.overrideControlChanges);
    config.SetString(Key(name, "Flags"), filter.flags.to_string());
    config.SetString(Key(name, "ControlChanges"), filter.controlChanges.to_string());
}

void LoadFilters(const IConfig& config, FilterSets& sets)
{
    for (int type = 0; type < FilterList::kCount; ++type) {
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
