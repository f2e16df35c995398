/*
 * Compares drawn lines with a text file, or writes that file from them. Check asks the environment
 * first: a rewrite replaces the file and compares nothing, otherwise the file is read and
 * Difference words the mismatch. Reading and writing are both binary, so line ends are the same on
 * each platform.
 */
#include "testsupport/recordingfile.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>

namespace qs::test {
namespace {

// Only the exact value "1" counts; "true" or an empty value still compares.
bool RewriteWanted()
{
    const char* value = std::getenv("QS_REWRITE_RECORDINGS");
    return value != nullptr && std::string_view(value) == "1";
}

// A file that cannot be opened gives nullopt, an empty one an empty list, so Check can tell a
// missing recording from an empty one.
std::optional<std::vector<std::string>> ReadLines(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool WriteLines(const std::filesystem::path& path, const std::vector<std::string>& lines)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const auto& line : lines) out << line << '\n';
    // Flushed before the state is read, so that a failure to write buffered lines is noticed too.
    return static_cast<bool>(out.flush());
}

std::string LineOrEnd(const std::vector<std::string>& lines, std::size_t index)
{
    return index < lines.size() ? lines[index] : "(no more lines)";
}

} // namespace

RecordingFile::RecordingFile(std::string_view area, std::string_view name)
    : m_path(std::filesystem::path(QS_TESTS_SOURCE_DIR) / area / "recordings" / (std::string(name) + ".txt"))
{}

::testing::AssertionResult RecordingFile::Check(const std::vector<std::string>& drawn) const
{
    if (RewriteWanted()) {
        if (!WriteLines(m_path, drawn)) return ::testing::AssertionFailure() << "cannot write " << m_path;
        return ::testing::AssertionSuccess() << "rewrote " << m_path;
    }
    const auto recorded = ReadLines(m_path);
    if (!recorded) {
        return ::testing::AssertionFailure()
               << "no recording at " << m_path << "; run with QS_REWRITE_RECORDINGS=1 to make it";
    }
    const std::string difference = Difference(*recorded, drawn);
    if (difference.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << m_path.filename() << ": " << difference
                                         << "\nrun with QS_REWRITE_RECORDINGS=1 to rewrite it and review the diff";
}

std::string RecordingFile::Difference(const std::vector<std::string>& recorded, const std::vector<std::string>& drawn)
{
    const std::size_t longest = std::max(recorded.size(), drawn.size());
    std::optional<std::size_t> first;
    std::size_t differing = 0;
    for (std::size_t i = 0; i < longest; ++i) {
        if (i < recorded.size() && i < drawn.size() && recorded[i] == drawn[i]) continue;
        if (!first) first = i;
        ++differing;
    }
    if (!first) return {};
    return fmt::format(
        "{} of {} lines differ ({} recorded, {} drawn); the first is line {}:\n  recorded: {}\n  drawn:    {}",
        differing, longest, recorded.size(), drawn.size(), *first + 1, LineOrEnd(recorded, *first),
        LineOrEnd(drawn, *first));
}

} // namespace qs::test
