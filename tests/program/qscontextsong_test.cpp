// Taking a song read from a file: what its file holds beside the music
// is shown then, and only what the file holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <boost/signals2/connection.hpp>

#include "common/actiontype.h"
#include "common/objecttype.h"
#include "common/propertytype.h"
#include "qscore/base/songsettings.h"
#include "qscore/context/guitartabdefinition.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/ifont.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/ipagesize.h"
#include "qscore/context/isongtexts.h"
#include "qscore/context/isupportlists.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/context/symboldefinition.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/pagedetails.h"
#include "qscore/layout/ruler.h"
#include "qscore/layout/songdefinitions.h"
#include "qscore/program/pageupdater.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/song.h"
#include "testsupport/recordingdc.h"
#include "testsupport/songkit.h"

namespace qs {
namespace {

std::shared_ptr<SymbolDefinition> SymbolNamed(const std::string& name, const std::string& text)
{
    auto symbol = std::make_shared<SymbolDefinition>();
    symbol->name = name;
    symbol->string = text;
    return symbol;
}

TEST(QSContextTakeSong, SetsWhatTheSettingsHoldAndLeavesTheRest)
{
    test::SongKit kit;
    kit.context.PageGeometry().SetLineGap(80);
    kit.context.SongTexts().SetComposer("Ours");
    kit.context.SongTexts().SetSongTitle("Mine");
    SongSettings settings;
    settings.title = "Theirs";
    settings.ticksPerDivision = 60;
    settings.currentPage = 3;
    settings.paper = SongSettings::Paper{.size = {10000, 14000}, .left = 500, .top = 600, .right = 700, .bottom = 800};
    LogFont staveFont{};
    staveFont.height = 30;
    settings.staveFont = staveFont;

    kit.song->GetSettings() = settings;
    CurrentSongOf(kit.context).TakeSong(kit.song, {});
    EXPECT_EQ(SongOf(kit.context), kit.song);
    EXPECT_EQ(kit.context.SongTexts().GetSongTitle(), "Theirs");
    // The song's texts are its own: one its file did not name is not the song shown before's.
    EXPECT_EQ(kit.context.SongTexts().GetComposer(), "");
    EXPECT_EQ(kit.context.PageGeometry().GetLineGap(), 80);
    EXPECT_EQ(kit.context.EditSettings().GetTicksPerDivision(), 60);
    EXPECT_EQ(kit.context.ViewSettings().GetCurrentPage(), 3);
    EXPECT_EQ(kit.context.PageGeometry().GetPageSize()->GetPaperSize(), (geom::Size<int>{10000, 14000}));
    const auto margins = kit.context.PageGeometry().GetPageSize()->GetMargins();
    EXPECT_EQ((std::vector<int>{margins.left, margins.top, margins.right, margins.bottom}),
              (std::vector<int>{500, 600, 700, 800}));
    EXPECT_EQ(kit.context.PageGeometry().GetStaveFont()->GetHeight(), 30);
}

TEST(QSContextTakeSong, EachSongKeepsItsOwnSettingsAndATakenOneRedrawsAtItsStaffSpace)
{
    test::SongKit kit;
    std::vector<std::string> heard;
    auto properties = kit.notifier.ConnectProperty([&](PropertyType) { heard.push_back("tool properties"); });
    auto divisions = kit.notifier.ConnectKey("Context.TicksPerDivision", false,
                                             [&](const std::string& ticks) { heard.push_back("divisions " + ticks); });
    CurrentSongOf(kit.context).TakeSong(kit.song, {});
    kit.context.PageGeometry().SetLineGap(150);
    kit.context.EditSettings().SetTicksPerDivision(120);
    kit.context.SongTexts().SetSongTitle("First");
    // A setting changed is the current song's, which is what is saved with it.
    EXPECT_EQ(kit.song->GetSettings().lineGap, 150);
    EXPECT_EQ(kit.song->GetSettings().title, "First");
    heard.clear();

    const auto second = kit.MakeSong();
    second->GetSettings().lineGap = 80;
    second->GetSettings().ticksPerDivision = 60;
    CurrentSongOf(kit.context).TakeSong(second, {});
    EXPECT_EQ(kit.context.PageGeometry().GetLineGap(), 80);
    EXPECT_EQ(kit.context.EditSettings().GetTicksPerDivision(), 60);
    EXPECT_EQ(heard, (std::vector<std::string>{"tool properties", "divisions 60"}));
    // What the second song's file did not say it shows as before, and holds
    // from now on; but its texts are its own, untitled when its file names none.
    EXPECT_EQ(kit.context.SongTexts().GetSongTitle(), "Untitled Composition");
    EXPECT_EQ(second->GetSettings().title, "Untitled Composition");
    kit.context.SongTexts().SetSongTitle("Second");
    // Taking the second song copied nothing into the first, nor the first's into the program.
    EXPECT_EQ(kit.song->GetSettings().lineGap, 150);
    EXPECT_EQ(kit.song->GetSettings().title, "First");

    heard.clear();
    CurrentSongOf(kit.context).TakeSong(kit.song, {});
    EXPECT_EQ(kit.context.PageGeometry().GetLineGap(), 150);
    EXPECT_EQ(kit.context.SongTexts().GetSongTitle(), "First");
    EXPECT_EQ(heard, (std::vector<std::string>{"tool properties", "divisions 120"}));
    CurrentSongOf(kit.context).TakeSong(kit.song, {});
    EXPECT_EQ(heard.size(), 2u) << "taking the song shown again changes nothing";
    properties.disconnect();
    divisions.disconnect();
}

TEST(QSContextTakeSong, DefinitionsJoinUnderNamesNotListedAndAreAnnounced)
{
    test::SongKit kit;
    kit.context.SupportLists().GetSymbols().push_back(SymbolNamed("segno", "listed"));
    std::vector<std::string> announced;
    const auto record = [&](ObjectType, ActionType, const std::string& name) { announced.push_back(name); };
    auto symbolNews = kit.notifier.ConnectObjectText(ObjectType::Symbol, ActionType::Added, record);
    auto chordNews = kit.notifier.ConnectObjectText(ObjectType::GuitarTab, ActionType::Added, record);

    SongDefinitions definitions;
    definitions.symbols = {SymbolNamed("segno", "brought"), SymbolNamed("coda", "brought")};
    definitions.guitarTabs = {std::make_shared<GuitarTabDefinition>("Am", "A minor", "-----")};
    CurrentSongOf(kit.context).TakeSong(kit.song, definitions);
    ASSERT_EQ(kit.context.SupportLists().GetSymbols().size(), 2u);
    EXPECT_EQ(kit.context.SupportLists().GetSymbols()[0]->string, "listed");
    EXPECT_EQ(kit.context.SupportLists().GetSymbols()[1]->name, "coda");
    ASSERT_EQ(kit.context.SupportLists().GetGuitarTabs().size(), 1u);
    EXPECT_EQ(announced, (std::vector<std::string>{"coda", "Am"}));

    // A merged song's definitions join the same way, the current song staying.
    const auto current = SongOf(kit.context);
    definitions.symbols = {SymbolNamed("fermata", "brought")};
    definitions.guitarTabs.clear();
    CurrentSongOf(kit.context).AddSongDefinitions(definitions);
    EXPECT_EQ(kit.context.SupportLists().GetSymbols().size(), 3u);
    EXPECT_EQ(SongOf(kit.context), current);
    symbolNews.disconnect();
    chordNews.disconnect();
}

// A song of one stave with a bar of notes, shown on a page, and the page's
// lines and pages laid out for it, as the program holds them when another
// song is opened.
class QSContextOpenSong : public ::testing::Test, public test::SongKit {
protected:
    QSContextOpenSong()
    {
        SetPage(40, {21000, 29700});
        const auto stave = AddStave("Old", 0, ClefType::Treble);
        for (Tick tick = 0; tick < 960; tick += 240) AddNote({.tick = tick, .stave = stave});
        ShowSong();
        context.ViewSettings().SetCurrentPage(1);
    }

    // Another song with one stave, opened at page 1; its stave.
    std::shared_ptr<Stave> OpenAnotherSong()
    {
        song = MakeSong();
        auto stave = AddStave("New", 0, ClefType::Bass);
        CurrentSongOf(context).OpenSong(song, {}, 1);
        return stave;
    }

    Layout& layout{*LayoutOf(context)};
    PageDetails& pages{*PageDetailsOf(context)};
    PageUpdater updater{context, notifier};
    test::RecordingDc dc;
};

// Opening a song leaves the page's lines and pages where they are: laid out
// for the song shown before, they read as none until the page is laid out
// for the new one, and its first build lays it out whole.
TEST_F(QSContextOpenSong, TheOldSongsLinesAndPagesAreNotReadOnceAnotherIsOpened)
{
    updater.BuildPage(dc);
    ASSERT_GT(layout.GetRulerCount(), 0);
    ASSERT_GT(pages.GetPage(1).endTick, 0);
    const std::string oldPages = pages.ToString();

    const auto stave = OpenAnotherSong();
    EXPECT_EQ(layout.GetRulerCount(), 0);
    EXPECT_TRUE(layout.GetRulers().empty());
    EXPECT_EQ(layout.GetCurrentRuler(), nullptr);
    EXPECT_EQ(layout.GetRulerForTick(0), nullptr);
    EXPECT_FALSE(layout.GetLinesFrame().has_value());
    EXPECT_EQ(layout.ToString(), "");
    EXPECT_FALSE(layout.CalcPosition(OutputDeviceType::Screen, 0, -1, stave, false).has_value());
    EXPECT_EQ(pages.GetPage(1), PageDetails::Page{});
    EXPECT_NE(pages.ToString(), oldPages);

    updater.BuildPage(dc);
    ASSERT_GT(layout.GetRulerCount(), 0);
    for (const auto& line : layout.GetRulers()) EXPECT_EQ(line->GetFirstStave(), stave);
    EXPECT_EQ(layout.GetCurrentRuler(), layout.GetRulers().front());
    EXPECT_GT(pages.GetPage(1).endTick, 0);
}

// Going to a page of a song just opened lays its pages out for it: ranges
// stored for the old song are never taken for the new one's.
TEST_F(QSContextOpenSong, GoingToAPageAfterAnOpenLaysOutTheNewSongsPages)
{
    pages.GotoPage(OutputDeviceType::Screen, 1);
    ASSERT_GT(pages.GetPage(1).endTick, 0);

    const auto stave = OpenAnotherSong();
    pages.GotoPage(OutputDeviceType::Screen, 1);
    ASSERT_GT(layout.GetRulerCount(), 0);
    EXPECT_EQ(layout.GetRulers().front()->GetFirstStave(), stave);
    EXPECT_EQ(pages.GetPage(1).endTick, layout.GetRulers().back()->GetEndTick());
}

} // namespace
} // namespace qs
