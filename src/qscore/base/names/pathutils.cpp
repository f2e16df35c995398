#include "qscore/base/names/pathutils.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

namespace qs {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kLongestUnabbreviated = 25;
constexpr std::size_t kKeptTail = 22;

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::size_t CountCharacters(const std::string& text)
{
    std::size_t count = 0;
    for (char c : text) {
        count += IsContinuationByte(c) ? 0 : 1;
    }
    return count;
}

// Byte offset where the last `count` characters of the text start.
std::size_t StartOfLastCharacters(const std::string& text, std::size_t count)
{
    std::size_t pos = text.size();
    while (pos > 0 && count > 0) {
        --pos;
        if (!IsContinuationByte(text[pos])) {
            --count;
        }
    }
    return pos;
}

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

} // namespace

void CreateFileIfMissing(const fs::path& path)
{
    if (fs::exists(path)) {
        return;
    }
    // "x": never truncate a file that appeared since the test above.
    if (std::FILE* file = std::fopen(path.c_str(), "wx")) {
        std::fclose(file);
    }
}

bool IsWritable(const fs::path& path)
{
    std::error_code ec;
    const auto status = fs::status(path, ec);
    if (status.type() == fs::file_type::not_found) {
        return true;
    }
    if (ec) {
        throw fs::filesystem_error("status", path, ec);
    }
    return (status.permissions() & fs::perms::owner_write) != fs::perms::none;
}

std::string AbbreviatePath(const std::string& path)
{
    if (CountCharacters(path) <= kLongestUnabbreviated) {
        return path;
    }
    const auto first = std::find_if(path.begin(), path.end(), IsSeparator);
    const auto last = std::find_if(path.rbegin(), path.rend(), IsSeparator);
    // With a single separator there is nothing between two of them to drop,
    // so it is shortened like a bare name.
    if (first == path.end() || first == last.base() - 1) {
        return "..." + path.substr(StartOfLastCharacters(path, kKeptTail));
    }
    return std::string(path.begin(), first + 1) + "..." + std::string(last.base() - 1, path.end());
}

} // namespace qs
