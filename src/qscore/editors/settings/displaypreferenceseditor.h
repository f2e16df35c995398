#pragma once

#include <expected>
#include <string>

#include "qscore/editors/settings/displaypreferencesargs.h"

namespace platform {
class IUserInteraction;
} // namespace platform

namespace qs {
struct DisplayIni;
struct SongNumbering;
class IConfig;
} // namespace qs

namespace qs::dlg {

// The record from the display settings and the song's numbering.
[[nodiscard]] DisplayPreferencesArgs FillDisplayPreferencesArgs(const DisplayIni& display,
                                                                const SongNumbering& numbering);
// The bar numbers are kept in 16 bits by the song file; larger ones are refused.
[[nodiscard]] std::expected<DisplayPreferencesArgs, std::string>
CheckDisplayPreferences(const DisplayPreferencesArgs& args);
// Stores a confirmed record: every number limited to its range, the MIDI
// events packed into one value (-1 none, 128 all, 1..127 that one), and the
// numbering's interval and custom text only for the type that uses them.
void ApplyDisplayPreferences(const DisplayPreferencesArgs& args, DisplayIni& display, SongNumbering& numbering);
// Writes the "Display" keys the dialog changes.
void WriteDisplayPreferences(const DisplayIni& display, IConfig& config);

// Runs the dialog over the settings; on OK stores and writes them and picks
// the symbol mapping of the fonts chosen. True on OK.
bool RunDisplayPreferences(platform::IUserInteraction& ui, DisplayIni& display, SongNumbering& numbering,
                           IConfig& config);

} // namespace qs::dlg
