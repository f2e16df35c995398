/*
 * Moves the eight colours between a ColourSettings and the configuration store, one integer for
 * each of red, green and blue. Both Load and Save walk kColourKeys, which pairs a stored name with
 * a member, so a colour added to that table is loaded and saved with no other change here.
 */
#include "qscore/context/coloursettings.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "qscore/context/iconfig.h"

namespace qs {

namespace {

struct ColourKey {
    std::string_view name;
    // Pointer to member, so one table serves both the object being filled and the one being saved.
    Colour ColourSettings::*field;
};

// Load and save order.
constexpr std::array<ColourKey, 8> kColourKeys{{
    {"PageColor", &ColourSettings::page},
    {"MarginColor", &ColourSettings::margin},
    {"HandleColor", &ColourSettings::handle},
    {"HighlightColor", &ColourSettings::highlight},
    {"RulerDivisionColor", &ColourSettings::rulerDivision},
    {"RulerTripletColor", &ColourSettings::rulerTriplet},
    {"RulerBarColor", &ColourSettings::rulerBar},
    {"RulerMarkerColor", &ColourSettings::rulerMarker},
}};

// This function hides the struct of the same name from here on; the struct must then be written as
// "struct ColourKey".
std::string ColourKey(std::string_view name, std::string_view component)
{
    return fmt::format("Colors.{}.{}", name, component);
}

std::uint8_t LoadComponent(const IConfig& config, const std::string& key, std::uint8_t def)
{
    // A stored 300 becomes 44, and -1 becomes 255.
    return static_cast<std::uint8_t>(config.GetInt(key, def) & 0xFF);
}

Colour LoadColour(const IConfig& config, std::string_view name, Colour def)
{
    return Colour::FromRgb(LoadComponent(config, ColourKey(name, "red"), def.Red()),
                           LoadComponent(config, ColourKey(name, "green"), def.Green()),
                           LoadComponent(config, ColourKey(name, "blue"), def.Blue()));
}

void SaveColour(IConfig& config, std::string_view name, Colour colour)
{
    config.SetUChar(ColourKey(name, "red"), colour.Red());
    config.SetUChar(ColourKey(name, "green"), colour.Green());
    config.SetUChar(ColourKey(name, "blue"), colour.Blue());
}

} // namespace

ColourSettings ColourSettings::Load(const IConfig& config)
{
    // Its member initialisers are the defaults.
    const ColourSettings defaults;
    ColourSettings loaded;
    for (const auto& key : kColourKeys) {
        loaded.*key.field = LoadColour(config, key.name, defaults.*key.field);
    }
    return loaded;
}

void ColourSettings::Save(IConfig& config) const
{
    for (const auto& key : kColourKeys) SaveColour(config, key.name, this->*key.field);
}

} // namespace qs
