/*
 * Reads the shipped list through the program's own reader, cleaner and parser, and turns a failed
 * parse into an empty list.
 */
#include "testsupport/shippedguitartabs.h"

#include <filesystem>

#include "qscore/io/tabfilereader.h"
#include "qscore/song/tablines.h"

namespace qs::test {

std::vector<std::shared_ptr<GuitarTabDefinition>> ShippedGuitarTabs()
{
    // The macro must not end in a slash, or parent_path would strip only that.
    const auto path = std::filesystem::path(QS_TESTS_SOURCE_DIR).parent_path() / "support" / "qs_tabs.lst";
    auto tabs = ParseTabDefinitions(CleanTabLines(io::TabFileReader(path).LoadFile()));
    return tabs ? std::move(*tabs) : std::vector<std::shared_ptr<GuitarTabDefinition>>{};
}

} // namespace qs::test
