// The rest palette: it shares the note value and dots with the note palette
// and hands the note tool the rest sign for them.
#include <gtest/gtest.h>

#include <vector>

#include "qscore/markings/iornamentview.h"
#include "qscore/panes/restpalette.h"
#include "qscore/song/isong.h"
#include "ui/commandids.h"
#include "ui/palettefixture.h"

namespace qs {
namespace {

using test::kCrotchetRest;
// Follows a rest from its button to the page: a click on the rest palette sets the note value and
// dots in the shared properties, and the tool then prepares the matching sign, which a click on
// the page places. Which palette is current matters, because the rest buttons follow the shared
// value only while theirs is. The last test asks the table of signs directly and needs no window.
constexpr int kMinimRest = 2801, kQuaverRest = 2803, kRestDot = 2810;

class RestPaletteTest : public test::PaletteFixture {
protected:
    Palette& Rests() { return Shown("Rests"); }
    // Gives Undefined both when nothing is being dragged and when the object is not an ornament,
    // so callers cannot tell these two cases apart.
    SymbolIndex PreparedSign()
    {
        const auto object = DragView();
        const auto* rest = object ? AsOrnament(*object) : nullptr;
        return rest ? static_cast<SymbolIndex>(rest->GetCharacterCode()) : SymbolIndex::Undefined;
    }
};

TEST_F(RestPaletteTest, AChosenRestIsPlacedOnThePage)
{
    Click(Rests(), kQuaverRest);
    EXPECT_EQ(frame->GetCurrentPalette(), &Rests());
    EXPECT_EQ(Button(Rests(), kQuaverRest).GetState(), 1);
    EXPECT_EQ(PreparedSign(), SymbolIndex::QUAVERREST);
    // The note palette's value follows.
    EXPECT_EQ(Properties().noteType, NoteType::Quaver);

    ClickOnPage(720, 32);
    std::vector<int> signs;
    // The signs of all three lists are gathered and compared whole, so a second rest or a stray
    // ornament anywhere in the song would fail the test.
    for (const auto* list : {&song->GetNoteList(), &song->GetExtrasList(), &song->GetGlobalList()}) {
        const auto inList = OrnamentSigns(*list);
        signs.insert(signs.end(), inList.begin(), inList.end());
    }
    EXPECT_EQ(signs, (std::vector<int>{static_cast<int>(SymbolIndex::QUAVERREST)}));
}

TEST_F(RestPaletteTest, TheDotButtonStepsThroughOneTwoAndNoDotsAndARestDropsThem)
{
    // The steps below need a value chosen first, as the dot button changes only the dots and keeps
    // the crotchet.
    Click(Rests(), kCrotchetRest);
    struct Step {
        int click;
        int dotState;
        SymbolIndex sign;
    };
    // Each step starts from the state the one before left, so their order matters. The dots go 1,
    // 2, 0 and back up to 2, so that the minim is chosen with two dots set and its plain sign
    // shows that they were dropped.
    for (const auto& [click, dotState, sign] :
         {Step{kRestDot, 1, SymbolIndex::D_CROTCHETREST}, Step{kRestDot, 2, SymbolIndex::DD_CROTCHETREST},
          Step{kRestDot, 0, SymbolIndex::CROTCHETREST}, Step{kRestDot, 1, SymbolIndex::D_CROTCHETREST},
          Step{kRestDot, 2, SymbolIndex::DD_CROTCHETREST}, Step{kMinimRest, 0, SymbolIndex::MINIMREST}}) {
        Click(Rests(), click);
        EXPECT_EQ(Button(Rests(), kRestDot).GetState(), dotState);
        EXPECT_EQ(PreparedSign(), sign);
    }
    // The minim's button is down and the crotchet's has come up.
    EXPECT_EQ(States(Rests(), {kMinimRest, kCrotchetRest}), (std::vector<int>{1, 0}));
}

TEST_F(RestPaletteTest, AValueWithoutARestGivesACrotchetRestAndPressesNothing)
{
    // Set in the shared properties directly, without pressing any rest button.
    Properties().SetNoteType(NoteType::Breve);
    // A click on the palette's title makes it current.
    QTest::mouseClick(&Rests(), Qt::LeftButton, {}, QPoint(20, 5));
    EXPECT_EQ(PreparedSign(), SymbolIndex::CROTCHETREST);
    // The dot button is among these, so it has to be up as well.
    for (auto* button : Rests().findChildren<HXJBitButton*>()) EXPECT_EQ(button->GetState(), 0);

    // While another palette is current, changes leave the rest buttons alone.
    Click(Shown("Notes"), 2108);
    EXPECT_EQ(Button(Rests(), kQuaverRest).GetState(), 0);
    // The tool no longer holds a rest once a note button is chosen.
    EXPECT_EQ(PreparedSign(), SymbolIndex::Undefined);
}

TEST(RestSymbol, EachValueAndDotHasItsSignAndOthersACrotchetRest)
{
    EXPECT_EQ(RestPalette::GetRestSymbol(NoteType::Semibreve, Dot::Single), SymbolIndex::D_SEMIBREVEREST);
    EXPECT_EQ(RestPalette::GetRestSymbol(NoteType::Minim, Dot::Double), SymbolIndex::DD_MINIMREST);
    EXPECT_EQ(RestPalette::GetRestSymbol(NoteType::HemiDemiSemiQuaver, Dot::None), SymbolIndex::HDSQUAVERREST);
    EXPECT_EQ(RestPalette::GetRestSymbol(NoteType::Breve, Dot::None), SymbolIndex::CROTCHETREST);
    // The fallback drops the dots too: a single dot still gives the plain crotchet rest.
    EXPECT_EQ(RestPalette::GetRestSymbol(NoteType::Invalid, Dot::Single), SymbolIndex::CROTCHETREST);
    // A dot value outside the three used above turns even a valid quaver into the crotchet rest,
    // not into a plain quaver rest.
    EXPECT_EQ(RestPalette::GetRestSymbol(NoteType::Quaver, static_cast<Dot>(7)), SymbolIndex::CROTCHETREST);
}

} // namespace
} // namespace qs
