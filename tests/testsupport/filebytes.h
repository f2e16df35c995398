#pragma once

#include <filesystem>
#include <string>

namespace qs::test {

// The whole content of a file as bytes ("" when it cannot be read).
std::string ReadFileBytes(const std::filesystem::path& path);

// Creates or replaces a file with exactly these bytes.
void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes);

// The bytes a text of hexadecimal digits spells, two to a byte, as a file is
// quoted in an issue; blanks are passed over.
std::string BytesFromHex(const std::string& hex);

} // namespace qs::test
