/*
 * Moves whole files in and out of strings in binary mode, so that no line ending is translated,
 * and turns hexadecimal text into bytes.
 */
#include "testsupport/filebytes.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace qs::test {

std::string ReadFileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string BytesFromHex(const std::string& hex)
{
    std::string digits;
    for (const char c : hex) {
        if (std::isspace(static_cast<unsigned char>(c)) == 0) digits += c;
    }
    // Counted after the blanks are gone: "4D 5" leaves three digits and throws.
    if (digits.size() % 2 != 0) throw std::invalid_argument("an odd number of hexadecimal digits");
    std::string bytes;
    bytes.reserve(digits.size() / 2);
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        // Two digits make one byte: "4D 54" gives "MT".
        bytes += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
    }
    return bytes;
}

} // namespace qs::test
