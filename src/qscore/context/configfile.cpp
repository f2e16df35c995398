/*
 * Carries the settings between a file and an IConfig store, turning failures of reading, parsing,
 * saving and writing into returned errors. Loading takes the whole file into memory before parsing
 * it, and saving builds the whole text before the file is touched. The same size limit guards both
 * directions.
 */
#include "qscore/context/configfile.h"

#include <boost/property_tree/info_parser.hpp>

#include <sstream>
#include <string>
#include <system_error>

#include <fmt/format.h>

#include "common/regularfile.h"
#include "common/safefilewriter.h"

namespace qs {

namespace fs = std::filesystem;

namespace {

std::expected<std::string, Error> ReadWholeFile(const fs::path& path)
{
    auto bytes = ReadRegularFile(path, kLargestConfigFileBytes);
    if (!bytes) {
        return ErrorResult(fmt::format("cannot read configuration file {}: {}", path.string(), bytes.error().text));
    }
    return std::string(bytes->begin(), bytes->end());
}

// Returns the tail of the caller's message instead of an error, so failing to keep the copy does
// not hide the parse error that led to it.
std::string KeepBadCopy(const fs::path& path, const std::string& bytes)
{
    const auto bad = BadConfigFilePath(path);
    const auto kept = SafeFileWriter::Write(bad, [&](std::ostream& out) { out << bytes; });
    if (!kept) {
        return fmt::format("; it could not be kept as {}: {}", bad.string(), kept.error().text);
    }
    return fmt::format("; it is kept as {}", bad.string());
}

} // namespace

fs::path BadConfigFilePath(const fs::path& path)
{
    auto bad = path;
    // Appends to the name itself: "a.info" becomes "a.info.bad", where /= would name a file inside
    // a folder.
    bad += ".bad";
    return bad;
}

std::expected<void, Error> LoadConfigFile(IConfig& config, const fs::path& path)
{
    SafeFileWriter::RemoveStaleTemporaries(path);
    std::error_code ec;
    const auto status = fs::status(path, ec);
    // Only a file known to be absent counts as empty. Another status, such as one that could not
    // be determined, goes on to the read, which reports the error.
    if (status.type() == fs::file_type::not_found) {
        std::istringstream empty;
        config.Load2(empty);
        return {};
    }
    // Read it whole first: the copy kept after a parse error must hold exactly
    // the bytes that failed, and a file we could not read must not look empty.
    auto bytes = ReadWholeFile(path);
    if (!bytes) {
        return std::unexpected(bytes.error());
    }
    std::istringstream in(*bytes);
    try {
        config.Load2(in);
    } catch (const boost::property_tree::ptree_error& e) {
        return ErrorResult(
            fmt::format("cannot read configuration file {}: {}{}", path.string(), e.what(), KeepBadCopy(path, *bytes)));
    }
    return {};
}

std::expected<void, Error> SaveConfigFile(IConfig& config, const fs::path& path)
{
    // Written to memory first, so a failing Save or an oversized text is found while the old file
    // is untouched.
    std::ostringstream text;
    try {
        config.Save(text, ' ', 4);
    } catch (const boost::property_tree::ptree_error& e) {
        return ErrorResult(fmt::format("cannot save configuration file {}: {}", path.string(), e.what()));
    }
    // A file the next start would refuse loses every setting, not only the
    // session's: the one that was read stays.
    const std::string bytes = std::move(text).str();
    // Exactly 4194304 bytes still passes.
    if (bytes.size() > kLargestConfigFileBytes) {
        return ErrorResult(fmt::format("cannot save configuration file {}: the settings take {} bytes, more than the "
                                       "{} a configuration is read with; the file is left as it was",
                                       path.string(), bytes.size(), kLargestConfigFileBytes));
    }
    return SafeFileWriter::Write(path, [&](std::ostream& out) { out << bytes; });
}

} // namespace qs
