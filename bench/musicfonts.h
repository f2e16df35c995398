#pragma once

// The music fonts a page draws with, registered from the build's font folder
// for the benchmarks that paint.

#include <filesystem>
#include <string>

#include <QtGlobal>
#include <benchmark/benchmark.h>

#include "common/logger.h"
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

// The benchmarks that paint need no display.
inline void UseOffscreenUnlessSet()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Runs the benchmarks of a painting bench, once its Qt application exists:
// only errors are logged (parts that cannot be placed say so once per part,
// which is not what is measured), to a file named after the bench.
inline int RunWithMusicFonts(int& argc, char** argv, const std::string& name)
{
    logger::InitLogger((std::filesystem::temp_directory_path() / (name + ".log")).string(), "error", false, false);
    platform::qt::QtFontRegistry registry;
    if (!AddMusicFonts(registry)) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace qs::bench
