#pragma once

#include <filesystem>
#include <string_view>

namespace qs::test {

// tests/fixtures/<name> in the source tree: the small files made once by our
// own scripts and kept beside them.
[[nodiscard]] std::filesystem::path FixtureFile(std::string_view name);

} // namespace qs::test
