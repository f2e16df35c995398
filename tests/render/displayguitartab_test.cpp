/*
 * Checks how a chord's grid and name are drawn, hidden and hit by a click. The fixture puts one
 * small chord in the support lists, parts are made by chord name, and their text calls on a
 * recording device are read back as rows and columns around a fixed anchor. One test swaps in the
 * shipped chord list and rebuilds each fingering from the drawn cells. The recording device keeps
 * its calls until they are cleared, so tests that draw several times clear it in between.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "qscore/context/config.h"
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
#include "testsupport/shippedguitartabs.h"
#include "testsupport/songkit.h"

namespace qs {
namespace {

constexpr int kLineGap = 60;
constexpr geom::Point<int> kAnchor{600, 900};
// Integer division matters here: with a line gap of 60 a row is 20 high and a column is 80 / 3 =
// 26 wide, so the six strings span 156 units, 78 on each side of the anchor.
constexpr int kRow = kLineGap / 3;
constexpr int kColumn = 4 * kRow / 3;
// The finger on a string in the shipped list's grids.
constexpr unsigned char kFinger = 0xFE;

class DisplayGuitarTabTest : public ::testing::Test, public test::SongKit {
protected:
    void SetUp() override
    {
        StartNewSong();
        context.PageGeometry().SetLineGap(kLineGap);
        // One byte per string, six to a row. This string becomes the second header row, and the
        // two rows added below become rows 2 and 3 of the drawn grid.
        auto chord = std::make_shared<GuitarTabDefinition>("C", "C major", "\xD5\xCD\xD1\xCD\xD1\xCD");
        chord->AddRowFromText("\xB3o\xB3\xB3\xB3\xB3");
        chord->AddRowFromText("\xB3\xB3\xB3\xB3\xB3\xB3");
        context.SupportLists().GetGuitarTabs().push_back(chord);
    }

    // The palette's prototype shows both the name and the grid.
    std::shared_ptr<DisplayGuitarTab> Part(const std::string& name, DisplayObjectType type, geom::Rect<int> rect = {})
    {
        // The chord is found by its name in the support lists, so a test must fill or replace the
        // list before it asks for a part to draw.
        const auto chord = test::ObjectOf(markingfactory::MakeGuitarTab(Services(), name));
        return std::make_shared<DisplayGuitarTab>(kAnchor, rect, chord, type, nullptr, -1, test::PainterOf(*chord));
    }

    void Draw(const std::string& name, DisplayObjectType type) { Part(name, type)->DrawObject(dc); }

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
    // Cells are drawn row by row, so the cell of a string in a row is call row * 6 + string. The
    // indexes below depend on that order.
    ASSERT_EQ(calls.size(), 4u * 6u);
    // Row 0 of the frets: the open mark, centred on the second string.
    EXPECT_EQ(calls[12 + 1].text, Cell('o'));
    // With the numbers above this is x = 600 - 78 + 26 + 13 = 561 and y = 900 + 40 = 940.
    EXPECT_EQ(calls[12 + 1].points.at(0),
              (geom::Point<int>{kAnchor.x - 3 * kColumn + kColumn + kColumn / 2, kAnchor.y + 2 * kRow}));
    for (int s = 0; s < 6; ++s) EXPECT_EQ(calls[18 + s].text, Cell(179)) << s;
    EXPECT_EQ(calls[6].text, Cell(0xD5));
    EXPECT_EQ(calls[0].state.font.FaceName(), "QSW Guitar Tabs");
    EXPECT_EQ(calls[0].state.font.height, -(kLineGap / 3) - 2);
}

TEST_F(DisplayGuitarTabTest, SettingsHideTheGridOrEverythingAndAnUnknownChordDrawsNothing)
{
    Draw("C", DisplayObjectType::GuitarTabName);
    EXPECT_EQ(Texts(), std::vector<std::string>{"C major"});

    dc.ClearCalls();
    context.ViewSettings().GetDisplayIni()->showTabBodies = false;
    Draw("C", DisplayObjectType::GuitarTab);
    Draw("C", DisplayObjectType::GuitarTabName);
    // The list holds a single text, so hiding the bodies removed the grid's cells but left the
    // name.
    EXPECT_EQ(Texts(), std::vector<std::string>{"C major"});

    dc.ClearCalls();
    // Clearing the body switch leaves the setting below as the only one changed, so the empty
    // result comes from it alone.
    context.ViewSettings().GetDisplayIni()->showTabBodies.reset();
    config->SetBool("Tabs.ShowTabs", false);
    Draw("C", DisplayObjectType::GuitarTab);
    Draw("C", DisplayObjectType::GuitarTabName);
    EXPECT_TRUE(Texts().empty());

    // Showing is switched on again so that only the name can be the reason for drawing nothing.
    // The list has "C", and the lookup tells upper from lower case.
    config->SetBool("Tabs.ShowTabs", true);
    Draw("c", DisplayObjectType::GuitarTab);
    Draw("c", DisplayObjectType::GuitarTabName);
    EXPECT_TRUE(Texts().empty());
}

// Each shipped chord, drawn, shows its string marks above the nut and a finger
// on each string it holds down at its fret; every other cell of a fret row is
// the bare string and every fret ends in its line.
TEST_F(DisplayGuitarTabTest, EveryShippedChordDrawsItsFingering)
{
    struct Fingering {
        std::string name;
        // One character per string from the lowest. A dot is compared as a drawn cell like the
        // others, not skipped.
        std::string marks;
        std::set<std::pair<int, int>> fingers; // string from the lowest, fret
    };
    const std::vector<Fingering> chords = {
        {"C", "x..o.o", {{1, 3}, {2, 2}, {4, 1}}},  {"D", "xxo...", {{3, 2}, {4, 3}, {5, 2}}},
        {"E", "o...oo", {{1, 2}, {2, 2}, {3, 1}}},  {"G", "..ooo.", {{0, 3}, {1, 2}, {5, 3}}},
        {"A", "xo...o", {{2, 2}, {3, 2}, {4, 2}}},  {"Am", "xo...o", {{2, 2}, {3, 2}, {4, 1}}},
        {"Dm", "xxo...", {{3, 2}, {4, 3}, {5, 1}}}, {"Em", "o..ooo", {{1, 2}, {2, 2}}},
        {"G7", "..ooo.", {{0, 3}, {1, 2}, {5, 1}}}, {"E7", "o.o.oo", {{1, 2}, {3, 1}}},
    };
    auto& tabs = context.SupportLists().GetGuitarTabs();
    // This assigns through the reference and so replaces the fixture's own chord. The size check
    // makes the test fail when a shipped chord has no entry in the table above.
    tabs = test::ShippedGuitarTabs();
    ASSERT_EQ(tabs.size(), chords.size());
    for (const Fingering& chord : chords) {
        SCOPED_TRACE(chord.name);
        dc.ClearCalls();
        Draw(chord.name, DisplayObjectType::GuitarTab);
        std::string marks;
        std::set<std::pair<int, int>> fingers;
        for (const auto& call : dc.CallsNamed("TextOut")) {
            const geom::Point<int> at = call.points.at(0);
            // This inverts the cell position: x = 561 gives (561 - 522 - 13) / 26 = string 1.
            // Division would hide a cell that is slightly off, so the assertion below rebuilds the
            // exact point from string and row.
            const int string = (at.x - (kAnchor.x - 3 * kColumn) - kColumn / 2) / kColumn;
            const int row = (at.y - kAnchor.y) / kRow;
            ASSERT_EQ(at, (geom::Point<int>{kAnchor.x - 3 * kColumn + string * kColumn + kColumn / 2,
                                            kAnchor.y + row * kRow}));
            if (row == 0) marks += call.text;
            if (row < 2) continue;
            // After the two header rows each fret takes two rows, an even one for the fingers and
            // an odd one for its line. Row 6 is therefore fret 6 / 2 = 3, with its line in row 7.
            const bool fretLine = row % 2 == 1;
            if (!fretLine && call.text == Cell(kFinger)) {
                fingers.insert({string, row / 2});
                continue;
            }
            // On a fret line the first and last strings have their own cells and the inner four
            // share one. A finger drawn on a line row fails here, since fingers are accepted on
            // even rows only.
            const unsigned char bare = !fretLine ? 179 : string == 0 ? 0xC3 : string == 5 ? 0xB4 : 0xC5;
            EXPECT_EQ(call.text, Cell(bare)) << "row " << row << ", string " << string;
        }
        std::string expectedMarks;
        for (const char c : chord.marks) expectedMarks += Cell(static_cast<unsigned char>(c));
        EXPECT_EQ(marks, expectedMarks);
        EXPECT_EQ(fingers, chord.fingers);
    }
}

// A click takes the chord on any cell of its grid and on its name, and only
// there; a grid that is not shown is not there to be clicked.
TEST_F(DisplayGuitarTabTest, AClickAnywhereOnTheDrawnGridOrNameTakesTheChord)
{
    const auto pick = [](geom::Point<int> p) { return geom::Rect<int>{p.x - 2, p.y - 2, p.x + 2, p.y + 2}; };
    const auto grid = Part("C", DisplayObjectType::GuitarTab);
    // The box ends at y = 880, one row above the anchor. The pick around the first string's mark
    // covers 881 to 885, so it tests the grid just below the name. The grid part is given no
    // rectangle, so its hits have to come from its own layout.
    const geom::Rect<int> nameBox{kAnchor.x - 100, kAnchor.y - 140, kAnchor.x + 100, kAnchor.y - kRow};
    const auto name = Part("C", DisplayObjectType::GuitarTabName, nameBox);
    const int left = kAnchor.x - 3 * kColumn;
    const int right = kAnchor.x + 3 * kColumn;
    const struct {
        geom::Point<int> at;
        bool onGrid;
        bool onName;
    } cases[] = {
        {kAnchor, true, false},
        {{left + 3, kAnchor.y - kRow + 3}, true, false},                  // the first string's mark
        {{right - 3, kAnchor.y + 3 * kRow}, true, false},                 // the last string, last fret
        {{kAnchor.x - 90, kAnchor.y - 100}, false, true},                 // the name's first letters
        {{right + 10, kAnchor.y + 2 * kRow}, false, false},               // beside the grid
        {{kAnchor.x, kAnchor.y + 3 * kRow + kRow / 5 + 5}, false, false}, // under it
    };
    for (const auto& c : cases) {
        EXPECT_EQ(grid->HitTest(pick(c.at)), c.onGrid) << c.at.x << "," << c.at.y;
        EXPECT_EQ(name->HitTest(pick(c.at)), c.onName) << c.at.x << "," << c.at.y;
    }
    // The parts made earlier are used again, so this also shows that the setting is read at the
    // time of the click and not when a part is made.
    context.ViewSettings().GetDisplayIni()->showTabBodies = false;
    EXPECT_FALSE(grid->HitTest(pick({right - 3, kAnchor.y + 3 * kRow})));
    EXPECT_TRUE(name->HitTest(pick({kAnchor.x - 90, kAnchor.y - 100})));
}

} // namespace
} // namespace qs
