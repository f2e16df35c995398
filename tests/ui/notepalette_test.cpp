// The note palette: its buttons change the current tool properties, and while
// it is current it shows them and hands the note tool a matching note.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <functional>
#include <string>
#include <vector>

#include "qscore/base/headtype.h"
#include "qscore/base/stemorientation.h"
#include "qscore/context/iwindowports.h"
#include "qscore/context/musictooltype.h"
#include "qscore/objects/inoteview.h"
#include "qscore/panes/buttonimages.h"
#include "qscore/panes/notepalette.h"
#include "qscore/song/isong.h"
#include "testsupport/notesin.h"
#include "ui/commandids.h"
#include "ui/palettefixture.h"

namespace qs {
namespace {

using test::kCrotchet;
using test::kMinim;
// Checks the note palette from both sides: clicks on its buttons change the current tool
// properties, and changes to the properties come back as button states and as a new note for the
// note tool. The fixture reads that note through DragView, and a page click stores it in the song.
// Button state 0 means released, 1 pressed, and 2 the second step of a button that has one, such
// as two dots or a double sharp. The plain tests at the end cover tick lengths and name parsing
// without a window, and draw the pictures for a person to look at.
constexpr int kBreve = 2104, kQuaver = 2108;
constexpr int kSharp = 2100, kFlat = 2101, kNatural = 2102, kNoteDot = 2103;
constexpr int kStaccato = 2113, kTenuto = 2116, kStem = 2112, kHead = 2117;

class NotePaletteTest : public test::PaletteFixture {
protected:
    Palette& Notes() { return Shown("Notes"); }
    // The note the note tool places now; none while it places another kind.
    const INoteView* PreparedNote()
    {
        const auto object = DragView();
        return object ? AsNote(*object) : nullptr;
    }
    // Gives -1 when no note is prepared, which cannot be mistaken for a length; 0 could, since an
    // invalid note value lasts 0 ticks.
    Tick PreparedDuration()
    {
        const auto* note = PreparedNote();
        return note ? note->GetDuration() : -1;
    }
};

TEST_F(NotePaletteTest, TheFirstChoiceSelectsTheNoteToolAndAUserPlacesThatNote)
{
    Click(Notes(), kQuaver);
    EXPECT_EQ(frame->GetCurrentPalette(), &Notes());
    EXPECT_EQ(context.Ports().GetCurrentTool()->GetToolType(), static_cast<int>(MusicToolType::Note));
    // The unset value became a crotchet on the way; only the quaver shows.
    EXPECT_EQ(States(Notes(), {kCrotchet, kQuaver}), (std::vector<int>{0, 1}));
    // The song has 240 ticks to a crotchet here, so a quaver is 120. The NoteDuration test below
    // passes 480 instead and gets twice these lengths.
    EXPECT_EQ(PreparedDuration(), 120);

    ClickOnPage(480, 34);
    std::vector<Tick> placed;
    // Collects the lengths of all notes at the clicked tick and pitch, so the comparison fails for
    // a missing note, a doubled one and one of the wrong length alike.
    for (const auto& object : test::NotesIn(song->GetNoteList())) {
        const auto* note = AsNote(*object);
        if (note->GetTick() == 480 && note->GetPitch() == 34) placed.push_back(note->GetDuration());
    }
    EXPECT_EQ(placed, (std::vector<Tick>{120}));
    EXPECT_EQ(UndoCaption(), "Add Note");
}

TEST_F(NotePaletteTest, RepeatedClicksStepThroughEachChoice)
{
    // One run of clicks from the starting properties. The entries of shownButtons and states
    // belong together by position, and holds looks at the properties themselves, so a button that
    // shows the right state over a wrong property still fails.
    struct Case {
        std::string name;
        std::vector<int> clicks;
        std::vector<int> shownButtons;
        std::vector<int> states;
        std::function<bool(const CurrentToolProperties&)> holds;
    };
    using P = const CurrentToolProperties&;
    // Dots and sharps go round in three steps, none, single, double and back to none; naturals,
    // accents, the stem and the head have two. Sharps, flats and naturals share one property, so a
    // flat between two sharp clicks resets the count and the second sharp click gives a single
    // sharp. Orientation 1 is stem up and 0 stem down, and the stem button is pressed for down.
    const std::vector<Case> cases{
        {"one dot", {kMinim, kNoteDot}, {kNoteDot}, {1}, [](P p) { return p.dot == Dot::Single; }},
        {"two dots", {kMinim, kNoteDot, kNoteDot}, {kNoteDot}, {2}, [](P p) { return p.dot == Dot::Double; }},
        {"dots round to none",
         {kMinim, kNoteDot, kNoteDot, kNoteDot},
         {kNoteDot},
         {0},
         [](P p) { return p.dot == Dot::None; }},
        {"a value drops the dots",
         {kMinim, kNoteDot, kCrotchet},
         {kNoteDot, kMinim, kCrotchet},
         {0, 0, 1},
         [](P p) { return p.dot == Dot::None && p.noteType == NoteType::Crotchet; }},
        {"sharp", {kSharp}, {kSharp}, {1}, [](P p) { return p.sharpOrFlat == SharpOrFlat::Sharp; }},
        {"double sharp",
         {kSharp, kSharp},
         {kSharp},
         {2},
         [](P p) { return p.sharpOrFlat == SharpOrFlat::DoubleSharp; }},
        {"sharps round to none",
         {kSharp, kSharp, kSharp},
         {kSharp},
         {0},
         [](P p) { return p.sharpOrFlat == SharpOrFlat::None; }},
        {"a flat between starts the sharps again",
         {kSharp, kFlat, kSharp},
         {kSharp, kFlat},
         {1, 0},
         [](P p) { return p.sharpOrFlat == SharpOrFlat::Sharp; }},
        {"double flat", {kFlat, kFlat}, {kFlat}, {2}, [](P p) { return p.sharpOrFlat == SharpOrFlat::DoubleFlat; }},
        {"natural toggles",
         {kNatural, kNatural},
         {kNatural},
         {0},
         [](P p) { return p.sharpOrFlat == SharpOrFlat::None; }},
        {"accent", {kStaccato}, {kStaccato}, {1}, [](P p) { return p.accent == Accent::Staccato; }},
        {"the same accent again removes it",
         {kStaccato, kStaccato},
         {kStaccato},
         {0},
         [](P p) { return p.accent == Accent::None; }},
        {"another accent moves",
         {kStaccato, kTenuto},
         {kStaccato, kTenuto},
         {0, 1},
         [](P p) { return p.accent == Accent::Tenuto; }},
        {"stem down", {kStem}, {kStem}, {1}, [](P p) { return p.orientation == 0; }},
        {"stem up again", {kStem, kStem}, {kStem}, {0}, [](P p) { return p.orientation == 1; }},
        {"drum head", {kHead}, {kHead}, {1}, [](P p) { return p.headType == HeadType::Drum; }},
        {"normal head again", {kHead, kHead}, {kHead}, {0}, [](P p) { return p.headType == HeadType::Normal; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Start again with the properties as the program starts them.
        context.Ports().SetCurrentTool(IMusicTool::kPointer);
        // All the properties are put back, because the steps depend on the value before the click:
        // a dot left over from the case before would turn "one dot" into two.
        Properties().SetNoteType(NoteType::Crotchet);
        Properties().SetDot(Dot::None);
        Properties().SetSharpOrFlat(SharpOrFlat::None);
        Properties().SetAccent(Accent::None);
        Properties().SetHeadType(HeadType::Normal);
        Properties().orientation = 1;
        // The pointer tool was chosen above, so the first click of each case also has to bring
        // back the note tool.
        for (const int id : c.clicks) Click(Notes(), id);
        EXPECT_EQ(States(Notes(), c.shownButtons), c.states);
        EXPECT_TRUE(c.holds(Properties()));
    }
}

TEST_F(NotePaletteTest, EveryChangeHandsTheToolANoteWithTheChosenLook)
{
    // The value comes first because choosing one drops the dots; clicked after the dot, it would
    // leave a plain crotchet of 240 ticks.
    Click(Notes(), kCrotchet);
    Click(Notes(), kNoteDot);
    Click(Notes(), kFlat);
    Click(Notes(), kTenuto);
    Click(Notes(), kStem);
    Click(Notes(), kHead);
    const auto* note = PreparedNote();
    ASSERT_NE(note, nullptr);
    // A crotchet of 240 ticks and half of it again for the dot: 240 + 120 = 360.
    EXPECT_EQ(note->GetDuration(), 360);
    EXPECT_EQ(note->GetAccidental(), SharpOrFlat::Flat);
    EXPECT_EQ(note->GetAccent(), Accent::Tenuto);
    EXPECT_EQ(note->GetOrientation(), 0);
    EXPECT_EQ(note->GetHeadType(), HeadType::Drum);
}

TEST_F(NotePaletteTest, WhileCurrentItFollowsChangesMadeElsewhereAndOtherwiseLeavesItsButtons)
{
    Click(Notes(), kCrotchet);
    // The keys change the properties without the palette.
    Properties().SetNoteType(NoteType::Breve);
    EXPECT_EQ(States(Notes(), {kCrotchet, kBreve}), (std::vector<int>{0, 1}));
    // A breve is eight crotchets, 8 * 240 = 1920 ticks, so the prepared note has followed the
    // property as well as the button.
    EXPECT_EQ(PreparedDuration(), 1920);

    // A text that names no note value moves no button and builds nothing.
    const auto before = DragView();
    // Sent straight to the notifier, since the typed setters could not carry an unknown name. The
    // object is compared by identity, which shows that no new note was built, not even an equal
    // one.
    notifier.Notify("CurrentToolProperties.NoteType", "Longa");
    EXPECT_EQ(DragView(), before);
    EXPECT_EQ(Button(Notes(), kBreve).GetState(), 1);
    // An accidental text that names none releases the accidental buttons.
    Click(Notes(), kSharp);
    // Unlike an unknown note value, which is ignored, an unknown accidental counts as none and
    // releases the sharp that was just pressed.
    notifier.Notify("CurrentToolProperties.SharpOrFlat", "Quarter");
    EXPECT_EQ(Button(Notes(), kSharp).GetState(), 0);

    // Another tool leaves no palette current and no button pressed; changes
    // then leave the buttons alone.
    context.Ports().SetCurrentTool(IMusicTool::kPointer);
    EXPECT_EQ(frame->GetCurrentPalette(), nullptr);
    Properties().SetNoteType(NoteType::Quaver);
    // The breve button was released by the change of tool, and the quaver button stays up although
    // the property now says quaver.
    EXPECT_EQ(States(Notes(), {kBreve, kQuaver}), (std::vector<int>{0, 0}));
}

// The last argument is the number of ticks in a crotchet. With 480, a breve is 8 * 480 = 3840, a
// double-dotted crotchet 480 + 240 + 120 = 840, and a hemidemisemiquaver 480 / 16 = 30. An invalid
// value gives 0.
TEST(NoteDuration, ValuesAndDotsInTicks)
{
    struct Case {
        NoteType noteType;
        Dot dot;
        Tick ticks;
    };
    for (const auto& [noteType, dot, ticks] :
         {Case{NoteType::Breve, Dot::None, 3840}, Case{NoteType::Quaver, Dot::None, 240},
          Case{NoteType::Quaver, Dot::Single, 360}, Case{NoteType::Crotchet, Dot::Double, 840},
          Case{NoteType::HemiDemiSemiQuaver, Dot::None, 30}, Case{NoteType::Invalid, Dot::None, 0}}) {
        EXPECT_EQ(NotePalette::NoteDuration(noteType, dot, 480), ticks) << ToString(noteType) << " " << ToString(dot);
    }
}

TEST(NoteEntryNames, NamesReadBackAsTheirValuesAndOtherTextsAsTheDefault)
{
    // Goes through the enum by number, so a name that is changed in only one of the two directions
    // is caught.
    for (int value = 0; value <= 8; ++value) {
        const auto noteType = static_cast<NoteType>(value);
        EXPECT_EQ(NoteTypeFromName(ToString(noteType)), noteType);
    }
    // Names match by exact case. What an unknown text becomes differs by type: Invalid for note
    // values and heads, None for dots, and Down for the stem, which therefore cannot be told from
    // a real "Down".
    EXPECT_EQ(NoteTypeFromName("crotchet"), NoteType::Invalid);
    EXPECT_EQ(DotFromName("Double"), Dot::Double);
    EXPECT_EQ(DotFromName("double"), Dot::None);
    EXPECT_EQ(HeadTypeFromName("Drum"), HeadType::Drum);
    EXPECT_EQ(HeadTypeFromName(""), HeadType::Invalid);
    EXPECT_EQ(OrientationFromName("Up"), StemOrientation::Up);
    EXPECT_EQ(OrientationFromName("Sideways"), StemOrientation::Down);
}

// For a person to look at: every picture of the note, rest and
// time-signature palettes, three times their size, in rows by palette.
TEST(NotePaletteImages, ShowsEveryPicture)
{
    const std::vector<std::vector<int>> rows{
        {2106, 2110, 2112, 2116, 2120, 3000, 2114, 2118, 2123, 2122, 2029},
        {2241, 2020, 2053, 2019, 2103, 2000, 2002, 2004, 2008, 2006, 2127},
        {2225, 2227, 2229, 2231, 2233, 2235, 2237},
        {2271, 2273, 2275, 2277, 2279, 2281, 2283, 2285, 2287, 2296, 2297, 2298},
    };
    constexpr int kScale = 3;
    // Cell sizes are in image pixels, with the scale already in them, while the boxes below are in
    // units before scaling, because the painter multiplies those itself.
    constexpr int kCellWidth = (ButtonImages::kWidth + 4) * kScale;
    constexpr int kCellHeight = (ButtonImages::kHeight + 4) * kScale;
    // Twelve is the length of the longest row above. A longer row would be drawn past the right
    // edge and lost, so the number has to grow with it.
    QImage sheet(kCellWidth * 12, kCellHeight * static_cast<int>(rows.size()), QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.scale(kScale, kScale);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const int id = rows[r][c];
            // A missing picture is reported by its number and the loop goes on, so one run names
            // all the gaps.
            EXPECT_TRUE(ButtonImages::Instance().Has(id)) << id;
            // The 2 units of offset and the 4 added to the step leave a margin of 2 on either side
            // of a picture, which keeps neighbours 4 units apart, or 12 pixels on the sheet.
            const QRectF box(2 + static_cast<double>(c) * (ButtonImages::kWidth + 4),
                             2 + static_cast<double>(r) * (ButtonImages::kHeight + 4), ButtonImages::kWidth,
                             ButtonImages::kHeight);
            painter.fillRect(box, QColor(220, 225, 235));
            ButtonImages::Instance().Draw(painter, id, box);
        }
    }
    painter.end();
    EXPECT_TRUE(sheet.save(QString::fromStdString(test::ShownPicture("note_rest_timesig_pictures").string())));
}

} // namespace
} // namespace qs
