/*
 * Reads small support files whole into a string, and shortens long lines for use in messages.
 */
#include "common/supportfile.h"

#include "common/regularfile.h"
#include "common/utf8cut.h"

namespace qs {

std::expected<std::string, Error> ReadSupportFile(const std::filesystem::path& path)
{
    auto bytes = ReadRegularFile(path, kLargestSupportFileBytes);
    if (!bytes) return std::unexpected(bytes.error());
    return std::string(bytes->begin(), bytes->end());
}

std::string QuoteLine(std::string_view line)
{
    if (line.size() <= kQuotedLineBytes) return std::string(line);
    // The dots come on top of the limit: 80 bytes become 83 at most.
    return std::string(CutUtf8(line, kQuotedLineBytes)) + "...";
}

} // namespace qs
