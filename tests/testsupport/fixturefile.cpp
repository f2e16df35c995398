/*
 * Builds fixture paths from QS_TESTS_SOURCE_DIR, without checking that the file exists.
 */
#include "testsupport/fixturefile.h"

namespace qs::test {

std::filesystem::path FixtureFile(std::string_view name)
{
    return std::filesystem::path(QS_TESTS_SOURCE_DIR) / "fixtures" / name;
}

} // namespace qs::test
