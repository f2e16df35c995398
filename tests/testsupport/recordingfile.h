#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace qs::test {

// A drawing's recording kept in the source tree, one line per call, compared
// line by line with what a test drew. With QS_REWRITE_RECORDINGS=1 in the
// environment the file is written from the drawing instead, so a change to
// what is drawn shows as a reviewable diff of the file.
class RecordingFile {
public:
    // tests/<area>/recordings/<name>.txt in the source tree.
    RecordingFile(std::string_view area, std::string_view name);
    explicit RecordingFile(std::filesystem::path path) : m_path(std::move(path)) {}

    const std::filesystem::path& Path() const { return m_path; }

    // Success when the lines are the file's, or when the file was rewritten;
    // otherwise the first differing line with its number and how many differ.
    [[nodiscard]] ::testing::AssertionResult Check(const std::vector<std::string>& drawn) const;

    // The mismatch text for two recordings; empty when they are equal.
    [[nodiscard]] static std::string Difference(const std::vector<std::string>& recorded,
                                                const std::vector<std::string>& drawn);

private:
    std::filesystem::path m_path;
};

} // namespace qs::test
