// Taking a song read from a file: what its file holds beside the music
// is shown then, and only what the file holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
#include "qscore/layout/songdefinitions.h"
#include "qscore/song/icurrentsong.h"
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
    EXPECT_EQ(kit.context.SongTexts().GetComposer(), "Ours");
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
    // What the second song's file did not say it shows as before, and holds from now on.
    EXPECT_EQ(kit.context.SongTexts().GetSongTitle(), "First");
    EXPECT_EQ(second->GetSettings().title, "First");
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

} // namespace
} // namespace qs
