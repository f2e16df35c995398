/*
 * Covers the text form of recorded drawing calls and its comparison with a file on disk.
 * DcCallLines turns calls into lines, Difference describes how two lists of lines deviate, and
 * RecordingFile::Check either compares lines with the stored file or, when QS_REWRITE_RECORDINGS
 * is 1, stores them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "testsupport/dccalltext.h"
#include "testsupport/recordingdc.h"
#include "testsupport/recordingfile.h"
#include "testsupport/scopedenvironment.h"
#include "testsupport/tempfolder.h"

namespace qs::test {
namespace {

using Lines = std::vector<std::string>;

TEST(RecordingFile, EachCallIsOneLineWithWhatItSetOrDrew)
{
    RecordingDc dc;
    dc.SelectPen({platform::PenStyle::Dot, 3, Colour::FromRgb(0x12, 0x34, 0x56)});
    LogFont font;
    font.height = -159;
    font.weight = 700;
    font.SetFaceName("Times New Roman");
    dc.SelectFont(font);
    dc.SetTextAlign(platform::textalign::Baseline);
    dc.MoveTo({1, 2});
    dc.LineTo({3, -4});
    dc.FillRect({10, 20, 30, 40}, platform::Brush::Null());
    // The text holds a quote, a backslash, a byte beyond ASCII and a newline. All four come out as
    // hexadecimal escapes, so a call can never spread over two lines or end its quoted text early.
    dc.ExtTextOut({5, 6}, platform::textout::Clipped, geom::Rect<int>{0, 0, 9, 9}, "a\"\\\xA7\n");

    EXPECT_EQ(DcCallLines(dc.Calls()),
              (Lines{"SelectPen dot 3 #123456",
                     "SelectFont \"Times New Roman\" height -159 width 0 escapement 0 weight 700 italic 0",
                     "SetTextAlign 24", "MoveTo (1,2)", "LineTo (1,2) (3,-4)", "FillRect null (10,20) (30,40)",
                     "ExtTextOut options 4 (5,6) (0,0) (9,9) \"a\\x22\\x5C\\xA7\\x0A\""}));
}

TEST(RecordingFile, DifferenceNamesTheFirstDifferingLineAndCountsThem)
{
    const Lines recorded{"a", "b", "c", "d"};
    EXPECT_EQ(RecordingFile::Difference(recorded, recorded), "");
    EXPECT_EQ(RecordingFile::Difference(recorded, {"a", "x", "c", "y", "e"}),
              "3 of 5 lines differ (4 recorded, 5 drawn); the first is line 2:\n  recorded: b\n  drawn:    x");
    EXPECT_EQ(RecordingFile::Difference(recorded, {"a", "b"}),
              "2 of 4 lines differ (4 recorded, 2 drawn); the first is line 3:\n  recorded: c\n  drawn:    (no more "
              "lines)");
}

TEST(RecordingFile, ComparesWithTheFileOrRewritesItOnRequest)
{
    TempFolder folder;
    const RecordingFile file(folder / "recordings" / "page.txt");
    ScopedEnvironment environment;
    // Cleared first, because a value inherited from the shell would make the next check write the
    // file instead of missing it.
    environment.Unset("QS_REWRITE_RECORDINGS");

    const auto missing = file.Check({"a"});
    EXPECT_FALSE(missing);
    EXPECT_NE(std::string(missing.message()).find("QS_REWRITE_RECORDINGS=1"), std::string::npos);

    environment.Set("QS_REWRITE_RECORDINGS", "1");
    EXPECT_TRUE(file.Check({"a", "b"}));
    environment.Unset("QS_REWRITE_RECORDINGS");
    // Only this comparison, with rewriting off again, proves that the lines reached the file.
    EXPECT_TRUE(file.Check({"a", "b"}));

    const auto changed = file.Check({"a", "c"});
    EXPECT_FALSE(changed);
    EXPECT_NE(std::string(changed.message()).find("the first is line 2:"), std::string::npos);
}

} // namespace
} // namespace qs::test
