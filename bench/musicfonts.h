#pragma once

// The music fonts a page draws with, registered from the build's font folder
// for the benchmarks that paint.

#include <filesystem>

#include "platform/qt/qtfontregistry.h"

namespace qs::bench {

// False when a font file could not be registered.
inline bool AddMusicFonts(platform::qt::QtFontRegistry& registry)
{
    for (const char* file : {"qswsymbols.ttf", "ru3symbols2.ttf", "qswguitartabs.ttf"}) {
        if (!registry.AddPrivateFont(std::filesystem::path(QS_FONTS_DIR) / file)) return false;
    }
    return true;
}

} // namespace qs::bench
