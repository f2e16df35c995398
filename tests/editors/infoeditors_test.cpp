// Composition Info, Show Directories and Show Statistics: the rows the two
// lists show and what the information dialog changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "qscore/context/config.h"
#include "qscore/context/isongtexts.h"
#include "qscore/editors/settings/directorylist.h"
#include "qscore/editors/settings/informationeditor.h"
#include "qscore/editors/settings/songstatistics.h"
#include "qscore/objects/objectid.h"
#include "qscore/song/songnumbering.h"
#include "testsupport/editors/scoredialogsfixture.h"
#include "testsupport/tempfolder.h"

namespace qs::test {
namespace {

using dlg::InformationArgs;
using dlg::ListBoxArgs;

class InfoEditorsTest : public ScoreDialogsFixture {
protected:
    InfoEditorsTest() { ShowSong(); }
};

// Rows are a name and a value joined by a tab, under headings. The test fixes the first counts and
// the order of the sections, but not the length of the list.
TEST_F(InfoEditorsTest, StatisticsCountTheSongAndShowEachTracksPitches)
{
    const std::vector<std::string> rows = dlg::ListSongStatistics(context).rows;
    // Gives the index of the first matching row, or the number of rows when there is none. That is
    // why comparing with rows.size() below tests whether a row exists.
    const auto at = [&](const std::string& row) { return std::ranges::find(rows, row) - rows.begin(); };
    ASSERT_GT(rows.size(), 4U);
    ASSERT_EQ(rows.front(), "Counts");
    EXPECT_EQ(rows[1], "Stave\t2");
    EXPECT_EQ(rows[2], "Track\t2");
    EXPECT_EQ(rows[3], "Note\t2");
    EXPECT_LT(at("Repeat Continue\t0"), at("Lowest and Highest Pitches"));
    // Only the track with notes has a pitch line.
    const auto pitches = at("Lowest and Highest Pitches");
    // Guards the two lookups below, which would read past the end if the heading were missing or
    // last.
    ASSERT_LT(pitches + 2, static_cast<long>(rows.size()));
    EXPECT_EQ(rows[pitches + 1].substr(0, 6), "Piano\t");
    // The blank row directly after Piano's line shows that the second track was left out.
    EXPECT_EQ(rows[pitches + 2], "");
    EXPECT_NE(at("Selected\t0"), static_cast<long>(rows.size()));
    // The counter holds the next id to give out, so the current one is one less.
    EXPECT_EQ(rows.back(), "Current Id\t" + std::to_string(g_nextObjectId.load() - 1));
}

// The octave number is not fixed: 61 must carry the same octave as 60, and 72, twelve semitones
// up, one more.
TEST(SongStatisticsTest, PitchesShowAsNumbersOrAsLetterAccidentalAndOctave)
{
    EXPECT_EQ(dlg::FormatStatisticsPitch(60, true), "60");
    const std::string c = dlg::FormatStatisticsPitch(60, false);
    const std::string cSharp = dlg::FormatStatisticsPitch(61, false);
    const std::string cAbove = dlg::FormatStatisticsPitch(72, false);
    ASSERT_EQ(c.substr(0, 1), "C");
    EXPECT_EQ(cSharp, "CSharp" + c.substr(1));
    EXPECT_EQ(std::stoi(cAbove.substr(1)), std::stoi(c.substr(1)) + 1);
}

// A folder or file takes a title row, then its path, then a row that is blank or carries the
// missing mark.
TEST_F(InfoEditorsTest, DirectoriesListEveryFolderAndMarkMissingFiles)
{
    TempFolder folder;
    const auto present = folder.Path() / "drum.lst";
    // The unnamed stream closes at the end of this statement, so the file is on disk before the
    // list is made.
    std::ofstream(present) << "Drums\n";
    config->SetString("User.Patches.DrumFile", "missing.lst");
    std::vector<std::filesystem::path> asked;
    // Stands in for the search for support files: it receives the expected path and returns the
    // one to use. Every file but drum.lst comes back unchanged.
    const ListBoxArgs list = dlg::ListDirectories(context, [&](const std::filesystem::path& expected) {
        asked.push_back(expected);
        return expected.filename() == "drum.lst" ? present : expected;
    });
    const auto& rows = list.rows;
    EXPECT_EQ(asked.size(), 6U) << "each support list is looked for once";
    EXPECT_EQ(std::ranges::count(rows, "Music Folder"), 1);
    const auto drum = std::ranges::find(rows, "Drum File");
    ASSERT_NE(drum, rows.end());
    EXPECT_EQ(*(drum + 1), present.string());
    EXPECT_EQ(*(drum + 2), "") << "a file that is there is not marked";
    const auto userDrum = std::ranges::find(rows, "User Drum File");
    ASSERT_NE(userDrum, rows.end());
    EXPECT_EQ(std::filesystem::path(*(userDrum + 1)).filename(), "missing.lst");
    EXPECT_EQ(*(userDrum + 2), "<file not found>");
    EXPECT_EQ(rows[rows.size() - 4], "User Symbol File");
}

TEST_F(InfoEditorsTest, InformationChangesTheTextsOnlyOnOkAndMarksTheSongChanged)
{
    // Clears the open operation, so InOperation() below tells whether the dialog marked the song
    // as changed.
    undoManager.ResetOperation(); // the song as saved
    context.SongTexts().SetSongTitle("Air");
    song->GetNumbering().startPageNumber = 3;
    Answer<InformationArgs>(
        [](InformationArgs& args) {
            args.songTitle = "Other";
            args.startPageNumber = 9;
        },
        platform::Answer::Cancel);
    EXPECT_FALSE(dlg::RunInformation(context, ui));
    // Shown keeps the record as filled from the song, so the title is "Air" although the user
    // typed "Other" before cancelling.
    EXPECT_EQ(Shown<InformationArgs>().songTitle, "Air");
    EXPECT_EQ(Shown<InformationArgs>().startPageNumber, 3);
    EXPECT_EQ(context.SongTexts().GetSongTitle(), "Air");
    EXPECT_FALSE(undoManager.InOperation());

    // An empty change function means the user presses OK on the record as it stands.
    Answer<InformationArgs>({});
    EXPECT_FALSE(dlg::RunInformation(context, ui)) << "OK without a change changes nothing";
    EXPECT_FALSE(undoManager.InOperation());

    Answer<InformationArgs>([](InformationArgs& args) {
        args.composer = "Anon";
        args.startPageNumber = 2;
    });
    // True means that something really changed, unlike a plain OK. The composer and the page
    // number live in different places, and both must be written.
    EXPECT_TRUE(dlg::RunInformation(context, ui));
    EXPECT_EQ(context.SongTexts().GetComposer(), "Anon");
    EXPECT_EQ(song->GetNumbering().startPageNumber, 2);
    EXPECT_TRUE(undoManager.InOperation());
}

} // namespace
} // namespace qs::test
