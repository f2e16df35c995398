#pragma once

#include <filesystem>
#include <string>

namespace qs {

// Makes an empty file at the path unless something is already there; an
// existing file is never truncated.
void CreateFileIfMissing(const std::filesystem::path& path);

// True when the owner may write the file, or when there is no file yet.
// Raises std::filesystem::filesystem_error when the status cannot be read.
bool IsWritable(const std::filesystem::path& path);

// A short form of a long path for the window caption: the first folder, "..."
// and the file name, or "..." and the last 22 characters. Counts characters,
// not bytes, so a name is never cut inside a character.
std::string AbbreviatePath(const std::string& path);

} // namespace qs
