#pragma once

#include <filesystem>
#include <string>

namespace qs::test {

// The whole content of a file as bytes ("" when it cannot be read).
std::string ReadFileBytes(const std::filesystem::path& path);

// Creates or replaces a file with exactly these bytes.
void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes);

} // namespace qs::test
