/*
 * Checks that the file kind follows the last extension of the file name in any letter case, with 1
 * for every other name tried.
 */
#include <gtest/gtest.h>

#include "qscore/song/filekind.h"

namespace {

TEST(FileKind, ByExtensionOfTheFileNameOnly)
{
    // A leading dot starts no extension, so ".mid" gives 1, and dots in directory names do not
    // count.
    const std::pair<const char*, int> cases[] = {
        {"song.mid", 0},
        {"SONG.MID", 0},
        {"a.Mid", 0},
        {"x.qs", 1},
        {"x.qsw", 2},
        {"x.QSW", 2},
        {"x.qso", 3},
        {"x.qsjson", 4},
        {"X.QSJSON", 4},
        {"noextension", 1},
        {"x.txt", 1},
        {"x.qsw.bak", 1},
        {"x.", 1},
        {".mid", 1},
        {"", 1},
        {"dir.mid/file", 1},
        {"dir.qsw/file.mid", 0},
        {"/music/a b.qso", 3},
        {"x.midi", 1},
        {".", 1},
        {"..", 1},
    };
    for (const auto& [path, kind] : cases) EXPECT_EQ(qs::FileKindFromExtension(path), kind) << path;
}

} // namespace
