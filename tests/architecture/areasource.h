#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "sourceoutline.h"

namespace qs::architecture {

struct Include {
    std::string file; // relative to the source root
    int line{0};
    std::string fromArea;
    std::string target; // as written between the quotes or brackets
};

// A source file of an area of src/qscore, read for its includes and outline.
struct AreaSource {
    std::string file;       // relative to the source root: "src/qscore/song/song.h"
    std::string area;       // "song"; a file in a subfolder belongs to the area of its top folder
    std::string includedAs; // "qscore/song/song.h"
    bool isHeader{false};
    int lines{0};
    std::vector<Include> includes;
    SourceOutline outline;
};

// `file` is a path under src/qscore relative to the source root.
[[nodiscard]] AreaSource ReadAreaSource(const std::string& file, std::string_view text);
// Every source file under src/qscore, in the order of their paths.
[[nodiscard]] std::vector<AreaSource> ReadAreaSources(const std::filesystem::path& sourceRoot);

// The target of an #include line ("qscore/song/song.h" or "vector"); empty for any other line.
[[nodiscard]] std::string IncludeTarget(std::string_view line);
// "qscore/song/song.h" -> "song"; empty for an include outside src/qscore.
[[nodiscard]] std::string AreaOf(const std::string& target);

} // namespace qs::architecture
