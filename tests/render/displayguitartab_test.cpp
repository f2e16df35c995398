#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "qscore/context/displayini.h"
#include "qscore/context/guitartabdefinition.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/isupportlists.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/markings/markingfactory.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/render/displayguitartab.h"
#include "qscore/song/isong.h"
#include "qswindows/symboltext.h"
#include "testsupport/kindcalls.h"
#include "testsupport/kitviews.h"
#include "testsupport/recordingdc.h"
#include "testsupport/songkit.h"

namespace qs {
namespace {

constexpr int kGap = 60;

class DisplayGuitarTabTest : public ::testing::Test, public test::SongKit {
protected:
    void SetUp() override
    {
        StartNewSong();
        context.PageGeometry().SetLineGap(kGap);
        auto chord = std::make_shared<GuitarTabDefinition>("C", "C major", "\xD5\xCD\xD1\xCD\xD1\xCD");
        chord->AddRowFromText("\xB3o\xB3\xB3\xB3\xB3");
        chord->AddRowFromText("\xB3\xB3\xB3\xB3\xB3\xB3");
        context.SupportLists().GetGuitarTabs().push_back(chord);
    }

    void Draw(const std::string& name, DisplayObjectType type)
    {
        // The palette's prototype shows both the name and the grid.
        const auto chord = test::ObjectOf(markingfactory::MakeGuitarTab(Services(), name));
        const auto part = std::make_shared<DisplayGuitarTab>(geom::Point<int>{600, 900}, geom::Rect<int>{}, chord, type,
                                                             nullptr, -1, test::PainterOf(*chord));
        part->DrawObject(dc);
    }

    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const auto& call : dc.CallsNamed("TextOut")) texts.push_back(call.text);
        return texts;
    }

    test::RecordingDc dc;
};

std::string Cell(unsigned char c) { return win::SymbolText(c); }

TEST_F(DisplayGuitarTabTest, GridIsTwoHeaderRowsThenOneRowPerFretWithBareStringsWhereNothingIsMarked)
{
    Draw("C", DisplayObjectType::GuitarTab);
    const auto calls = dc.CallsNamed("TextOut");
    ASSERT_EQ(calls.size(), 4u * 6u);
    const int row = kGap / 3;
    const int column = 4 * row / 3;
    // Row 0 of the frets: the open mark on the second string.
    EXPECT_EQ(calls[12 + 1].text, Cell('o'));
    EXPECT_EQ(calls[12 + 1].points.at(0), (geom::Point<int>{600 - 3 * column + column, 900 + 2 * row}));
    for (int s = 0; s < 6; ++s) EXPECT_EQ(calls[18 + s].text, Cell(179)) << s;
    EXPECT_EQ(calls[6].text, Cell(0xD5));
    EXPECT_EQ(calls[0].state.font.FaceName(), "QSW Guitar Tabs");
    EXPECT_EQ(calls[0].state.font.height, -(kGap / 3) - 2);
}

TEST_F(DisplayGuitarTabTest, SettingsHideTheGridOrEverythingAndAnUnknownChordDrawsNothing)
{
    Draw("C", DisplayObjectType::GuitarTabName);
    EXPECT_EQ(Texts(), std::vector<std::string>{"C major"});

    dc.ClearCalls();
    context.ViewSettings().GetDisplayIni()->showTabBodies = false;
    Draw("C", DisplayObjectType::GuitarTab);
    Draw("C", DisplayObjectType::GuitarTabName);
    EXPECT_EQ(Texts(), std::vector<std::string>{"C major"});

    dc.ClearCalls();
    context.ViewSettings().GetDisplayIni()->showTabBodies.reset();
    config->SetBool("Tabs.ShowTabs", false);
    Draw("C", DisplayObjectType::GuitarTab);
    Draw("C", DisplayObjectType::GuitarTabName);
    EXPECT_TRUE(Texts().empty());

    config->SetBool("Tabs.ShowTabs", true);
    Draw("c", DisplayObjectType::GuitarTab);
    Draw("c", DisplayObjectType::GuitarTabName);
    EXPECT_TRUE(Texts().empty());
}

} // namespace
} // namespace qs
