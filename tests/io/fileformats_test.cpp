/*
 * Checks the table of file formats from both sides: which format a path leads to, and what that
 * format offers once found. Paths go through Find on the shared Standard() table, which answers
 * with the .qs entry when the ending is missing or unknown. The second test finds formats the same
 * way, then calls the reader and writer makers that are set.
 */
#include <gtest/gtest.h>

#include <utility>

#include "qscore/io/fileformats.h"
#include "testsupport/testcontext.h"

namespace qs::io {
namespace {

TEST(FileFormats, ByExtensionOfTheFileNameOnly)
{
    // Letter case is ignored, and the last ending of the final path part decides: x.qsw.bak falls
    // back to .qs, and in dir.qsw/file.mid the folder's ending plays no part. A name that is
    // nothing but .mid counts as having no ending.
    const std::pair<const char*, const char*> cases[] = {
        {"song.mid", ".mid"},
        {"SONG.MID", ".mid"},
        {"a.Mid", ".mid"},
        {"x.qs", ".qs"},
        {"x.qsw", ".qsw"},
        {"x.QSW", ".qsw"},
        {"x.qso", ".qso"},
        {"x.qsjson", ".qsjson"},
        {"X.QSJSON", ".qsjson"},
        {"noextension", ".qs"},
        {"x.txt", ".qs"},
        {"x.qsw.bak", ".qs"},
        {"x.", ".qs"},
        {".mid", ".qs"},
        {"", ".qs"},
        {"dir.mid/file", ".qs"},
        {"dir.qsw/file.mid", ".mid"},
        {"/music/a b.qso", ".qso"},
        {"x.midi", ".qs"},
        {".", ".qs"},
        {"..", ".qs"},
    };
    for (const auto& [path, extension] : cases) {
        EXPECT_EQ(FileFormats::Standard().Find(path).extension, extension) << path;
    }
}

TEST(FileFormats, SayWhatEachKindOfFileIsReadAndWrittenWith)
{
    test::TestContext env;
    const auto& formats = FileFormats::Standard();
    const struct {
        const char* name;
        bool read;
        bool written;
        bool song;
        bool exported;
    } cases[] = {
        {"a.qsw", true, true, true, false},   {"a.qs", true, false, false, false},
        {"a.qso", true, false, false, false}, {"a.txt", true, false, false, false},
        {"a.mid", true, true, false, false},  {"a.qsjson", false, true, false, true},
    };
    for (const auto& c : cases) {
        const FileFormat& format = formats.Find(c.name);
        EXPECT_EQ(static_cast<bool>(format.makeReader), c.read) << c.name;
        EXPECT_EQ(static_cast<bool>(format.makeWriter), c.written) << c.name;
        EXPECT_EQ(format.isSongFormat, c.song) << c.name;
        EXPECT_EQ(format.isExport, c.exported) << c.name;
        // A format may lack a maker, as .qsjson has no reader, so each maker is called only when
        // it is set.
        if (format.makeReader) {
            EXPECT_NE(format.makeReader(&env.context, "test"), nullptr) << c.name;
        }
        if (format.makeWriter) {
            EXPECT_NE(format.makeWriter(&env.context, "test"), nullptr) << c.name;
        }
    }
    EXPECT_EQ(formats.SongFormat().extension, ".qsw");
}

} // namespace
} // namespace qs::io
