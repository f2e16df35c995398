#pragma once

#include <map>

#include "qscleancore/symbolentry.h"
#include "qscleancore/symbolindex.h"

namespace qs {

// The face of the second music font, which holds the signs the main one lacks.
inline constexpr const char* SecondMusicFontName = "RU3 Symbols2";

// The symbol font map in force until a map file replaces it: every sign drawn
// by its own character of the main music font, except a few taken from the
// second font or centred on the drawing point.
std::map<SymbolIndex, SymbolEntry> BuiltinSymbolMap();

} // namespace qs
