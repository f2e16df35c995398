#pragma once

#include <filesystem>

namespace qs {

// What a file holds, decided by its extension alone.
inline constexpr int MidiFileKind = 0;
inline constexpr int QsFileKind = 1; // also any extension not listed and no extension
inline constexpr int QswFileKind = 2;
inline constexpr int QsoFileKind = 3;
inline constexpr int JsonExportFileKind = 4;

// The kind of the file by the extension of its name, letter case ignored.
int FileKindFromExtension(const std::filesystem::path& path);

} // namespace qs
