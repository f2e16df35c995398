// Taking a song read from a file: what its file holds beside the music
// becomes the program's then, and only what the file holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/actiontype.h"
#include "common/objecttype.h"
#include "qscore/base/songsettings.h"
#include "qscore/context/ifont.h"
#include "qscore/layout/guitartabdefinition.h"
#include "qscore/layout/ipagesize.h"
#include "qscore/layout/songdefinitions.h"
#include "qscore/layout/symboldefinition.h"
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
    kit.context.SetLineGap(80);
    kit.context.SetComposer("Ours");
    kit.context.SetSongTitle("Mine");
    SongSettings settings;
    settings.title = "Theirs";
    settings.ticksPerDivision = 60;
    settings.currentPage = 3;
    settings.paper = SongSettings::Paper{.size = {10000, 14000}, .left = 500, .top = 600, .right = 700, .bottom = 800};
    LogFont staveFont{};
    staveFont.height = 30;
    settings.staveFont = staveFont;

    kit.context.TakeSong(kit.song, settings, {});
    EXPECT_EQ(kit.context.GetSong(), kit.song);
    EXPECT_EQ(kit.context.GetSongTitle(), "Theirs");
    EXPECT_EQ(kit.context.GetComposer(), "Ours");
    EXPECT_EQ(kit.context.GetLineGap(), 80);
    EXPECT_EQ(kit.context.GetTicksPerDivision(), 60);
    EXPECT_EQ(kit.context.GetCurrentPage(), 3);
    EXPECT_EQ(kit.context.GetPageSize()->GetPaperSize(), (geom::Size<int>{10000, 14000}));
    const auto margins = kit.context.GetPageSize()->GetMargins();
    EXPECT_EQ((std::vector<int>{margins.left, margins.top, margins.right, margins.bottom}),
              (std::vector<int>{500, 600, 700, 800}));
    EXPECT_EQ(kit.context.GetStaveFont()->GetHeight(), 30);
}

TEST(QSContextTakeSong, DefinitionsJoinUnderNamesNotListedAndAreAnnounced)
{
    test::SongKit kit;
    kit.context.GetSymbols().push_back(SymbolNamed("segno", "listed"));
    std::vector<std::string> announced;
    const auto record = [&](ObjectType, ActionType, const std::string& name) { announced.push_back(name); };
    auto symbolNews = kit.notifier.ConnectObjectText(ObjectType::Symbol, ActionType::Added, record);
    auto chordNews = kit.notifier.ConnectObjectText(ObjectType::GuitarTab, ActionType::Added, record);

    SongDefinitions definitions;
    definitions.symbols = {SymbolNamed("segno", "brought"), SymbolNamed("coda", "brought")};
    definitions.guitarTabs = {std::make_shared<GuitarTabDefinition>("Am", "A minor", "-----")};
    kit.context.TakeSong(kit.song, {}, definitions);
    ASSERT_EQ(kit.context.GetSymbols().size(), 2u);
    EXPECT_EQ(kit.context.GetSymbols()[0]->string, "listed");
    EXPECT_EQ(kit.context.GetSymbols()[1]->name, "coda");
    ASSERT_EQ(kit.context.GetGuitarTabs().size(), 1u);
    EXPECT_EQ(announced, (std::vector<std::string>{"coda", "Am"}));

    // A merged song's definitions join the same way, the current song staying.
    const auto current = kit.context.GetSong();
    definitions.symbols = {SymbolNamed("fermata", "brought")};
    definitions.guitarTabs.clear();
    kit.context.AddSongDefinitions(definitions);
    EXPECT_EQ(kit.context.GetSymbols().size(), 3u);
    EXPECT_EQ(kit.context.GetSong(), current);
    symbolNews.disconnect();
    chordNews.disconnect();
}

} // namespace
} // namespace qs
