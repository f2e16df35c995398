/*
 * Draws notes and beams into images with the page's own drawing code, saves the pictures, then
 * counts dark pixels where ink should or should not be. The fixture sets the line gap, the head
 * width and the current song that the placing code reads. The first test places note parts by hand
 * from a table, while the second builds a stave, ruler and beams and lets the score objects make
 * their own parts. In both, the device context is destroyed before the image is saved and
 * examined.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "platform/qt/imagedc.h"
#include "platform_qt/builtmusicfonts.h"
#include "platform_qt/shownimage.h"
#include "qscore/base/stemlengths.h"
#include "qscore/context/displaysettings.h"
#include "qscore/context/headwidth.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/context/pagefonts.h"
#include "qscore/display/displayobject.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/pagedetails.h"
#include "qscore/layout/ruler.h"
#include "qscore/layout/stave.h"
#include "qscore/markings/beam.h"
#include "qscore/markings/clef.h"
#include "qscore/objects/note.h"
#include "qscore/objects/noteparts.h"
#include "qscore/render/beamplacement.h"
#include "qscore/render/displaynote.h"
#include "qscore/render/noteplacement.h"
#include "qscore/render/objectparts.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/song.h"
#include "qswindows/basedevicecontext.h"
#include "testsupport/kindcalls.h"
#include "testsupport/songkitkinds.h"

namespace qs {
namespace {

using test::DarkPixelsOnImage;
using test::ImagePixels;
using test::kImageGap;
using test::kImageResolution;

// The cast cuts off any fraction, so this is the head width in whole logical units. The notes are
// placed with it and the boxes to be searched are sized by it.
constexpr int kHead = static_cast<int>(kImageGap * kHeadWidthPerLineGap);
// Y grows downwards. Three gaps are kept free above the stave, which puts the lines at 3, 4, 5, 6
// and 7 gaps and leaves room for the high note.
constexpr int kTopLine = 3 * kImageGap; // the stave's top line
constexpr int kMiddleLine = kTopLine + 2 * kImageGap;

using qs::test::BuildDir;

// A few notes laid out and drawn as the page draws them, on a stave of their
// own, kept as a picture for a person to look at.
class NoteDrawingOnImage : public ::testing::Test, public test::SongKit {
protected:
    // One row of the table of notes to draw. The duration is in ticks, 240 to a crotchet, and an
    // orientation of 1 means stem up, 0 stem down.
    struct Shown {
        NotePitch pitch;
        Tick duration;
        SharpOrFlat accidental;
        int orientation;
        Accent accent;
    };

    NoteDrawingOnImage()
    {
        // The gap has to be set first, since the head width is fitted to it.
        context.PageGeometry().SetLineGap(kImageGap);
        FitHeadWidthToLineGap(context.PageGeometry());
        CurrentSongOf(context).SetSong(song);
    }
    // This body runs before the SongKit base is destroyed, so the current song is cleared while
    // the context and the song still exist.
    ~NoteDrawingOnImage() override { CurrentSongOf(context).SetSong(nullptr); }

    // Pitch 35 is the middle line and each step is half a gap, upwards for higher pitches. Pitch
    // 37 gives 5 - 1 = 4 gaps, the second line from the top; pitch 44 gives 5 - 4.5 = half a gap
    // from the top of the image. Multiplying before halving keeps the half gap of odd steps.
    static int YOf(NotePitch pitch) { return kMiddleLine + (35 - pitch) * kImageGap / 2; }

    // Turns a table row into drawable parts centred on x. A real note is made for the displayed
    // type, dot and stem length, but the position comes from x and YOf, so no ruler or stave
    // layout is needed.
    std::vector<std::shared_ptr<IDisplayable>> Parts(const Shown& shown, int x)
    {
        auto note = MakeNote({.pitch = shown.pitch, .duration = shown.duration, .accidental = shown.accidental});
        note->SetOrientation(shown.orientation);
        note->SetAccent(shown.accent);
        const auto [type, dot] = note->GetDisplayedNoteType(DisplaySettings::DoubleDottedOf(&context.ViewSettings()));
        NoteParts::Input input;
        input.centre = {x, YOf(shown.pitch)};
        input.staveTop = kTopLine;
        // Both gaps are equal because these notes are drawn at full size.
        input.fullGap = input.gap = kImageGap;
        input.headWidth = kHead;
        input.type = type;
        input.dot = dot;
        input.stemUp = input.ownStemUp = shown.orientation == 1;
        input.accidental = shown.accidental;
        input.accent = shown.accent;
        input.stemLength = NotePlacement::StemLength(*note, test::InputOf(*note), DoubleDotted::Yes);
        // The lambda holds input by reference and so reads the centre and stem length when it is
        // called. Input must stay alive through the call to Place below.
        input.tailEnd = [&input] { return std::expected<int, Error>{input.centre.y - input.stemLength}; };
        std::vector<std::shared_ptr<IDisplayable>> parts;
        for (const auto& part : NoteParts::Place(input)) {
            parts.push_back(std::make_shared<DisplayNote>(part.position, part.rect, note, part.type, nullptr, -1,
                                                          test::PainterOf(*note)));
        }
        return parts;
    }

    // As a member it is built before the constructor's body runs and lasts until after the
    // destructor's body, so it is there for the whole of a test.
    test::BuiltMusicFonts musicFonts;
};

TEST_F(NoteDrawingOnImage, HeadsSitOnTheirLinesWithStemsOnTheRightSide)
{
    const std::vector<Shown> notes{
        {35, 240, SharpOrFlat::None, 1, Accent::None},       // crotchet on the middle line, stem up
        {37, 120, SharpOrFlat::Sharp, 0, Accent::None},      // quaver, sharp, stem down
        {44, 720, SharpOrFlat::None, 0, Accent::Staccato},   // dotted minim above the stave
        {28, 960, SharpOrFlat::Flat, 1, Accent::None},       // semibreve on the bottom line, flat
        {26, 60, SharpOrFlat::DoubleSharp, 1, Accent::None}, // semiquaver below the stave
    };
    // Note i is centred at (i + 1) cells. Five notes make the image six cells wide, with the last
    // centre at five cells and a whole cell free to its right.
    constexpr int kCell = 5 * kImageGap;
    const int width = static_cast<int>(notes.size()) * kCell + kCell;
    const int height = 10 * kImageGap;
    QImage image(ImagePixels(width), ImagePixels(height), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // This block ends the drawing: dc must be gone before the image is saved and its pixels
        // are read.
        platform::qt::ImageDc dc(image, {kImageResolution, kImageResolution});
        test::MapLogicalInches(dc, kImageResolution);
        for (int line = 0; line < 5; ++line) {
            dc.MoveTo({0, kTopLine + line * kImageGap});
            dc.LineTo({width, kTopLine + line * kImageGap});
        }
        // Declared after dc, so it is destroyed first, while the device context it refers to still
        // exists.
        const win::BaseDeviceContext scope =
            win::make_basedevicecontext(&dc, PageFonts::Music(context), OutputDeviceType::Screen);
        for (std::size_t i = 0; i < notes.size(); ++i) {
            for (const auto& part : Parts(notes[i], kCell * static_cast<int>(i + 1))) {
                // The cast is to a reference, so a part that cannot be drawn throws and fails the
                // test instead of being passed over.
                dynamic_cast<IDrawable&>(*part).DrawObject(dc);
            }
        }
    }
    // Saving an image does not create folders, so the folder is made first. It is no error if it
    // already exists.
    std::filesystem::create_directories(BuildDir() / "shown");
    EXPECT_TRUE(image.save(QString::fromStdString((BuildDir() / "shown" / "notes.png").string())));

    // A box two thirds of a head wide and two thirds of a gap high around the head's centre. The
    // minim and semibreve in cells 3 and 4 are not checked with it, because their heads are
    // hollow.
    const auto headBox = [](int x, NotePitch pitch) {
        return geom::Rect<int>{x - kHead / 3, YOf(pitch) - kImageGap / 3, x + kHead / 3, YOf(pitch) + kImageGap / 3};
    };
    // Every filled head darkens the middle of its place, away from the lines.
    EXPECT_GT(DarkPixelsOnImage(image, headBox(kCell, 35)), 40);
    EXPECT_GT(DarkPixelsOnImage(image, headBox(2 * kCell, 37)), 40);
    EXPECT_GT(DarkPixelsOnImage(image, headBox(5 * kCell, 26)), 40);
    // The up stem stands right of its head, the down stem left of its own;
    // looked for in the spaces between the stave's lines.
    const auto space = [](int line) {
        // The margin of 15 at both ends keeps the ink of the stave lines out of the count. Space 0
        // lies one to two gaps above the first note's head, and space 2 one to two gaps below the
        // second's, so only a stem should darken them.
        return std::pair{kTopLine + line * kImageGap + 15, kTopLine + (line + 1) * kImageGap - 15};
    };
    const auto [above, belowTop] = space(0);
    EXPECT_GT(DarkPixelsOnImage(image, {kCell + kHead / 4, above, kCell + kHead, belowTop}), 10);
    EXPECT_EQ(DarkPixelsOnImage(image, {kCell - kHead, above, kCell - kHead / 4, belowTop}), 0);
    const auto [lower, lowerEnd] = space(2);
    EXPECT_GT(DarkPixelsOnImage(image, {2 * kCell - kHead, lower, 2 * kCell - kHead / 4, lowerEnd}), 10);
    // A ledger line a gap above the stave for the high note, beside its stem.
    EXPECT_GT(DarkPixelsOnImage(
                  image, {3 * kCell, kTopLine - kImageGap - 10, 3 * kCell + kImageGap, kTopLine - kImageGap + 10}),
              10);
    // The same height beside the first note, which needs no ledger line. The box stops at the
    // head's centre to keep clear of the stem on the right.
    EXPECT_EQ(
        DarkPixelsOnImage(image, {kCell - kImageGap, kTopLine - kImageGap - 10, kCell, kTopLine - kImageGap + 10}), 0);
}

// Beamed groups as the page lays them out: notes on a treble stave of one
// line where x follows the tick, each part made by its score object.
TEST_F(NoteDrawingOnImage, BeamsJoinTheStemsOfTheirNotes)
{
    auto stave = AddStave("Upper", 1);
    song->AddToList(Make<Clef>(stave, 0, ClefType::Treble, 100), ShouldDelete::No);
    auto ruler = std::make_shared<Ruler>(LayoutOf(context), &notifier, 0, 1000, stave, stave);
    ruler->SetEndTick(1920);
    // The two marks fix the scale: tick 0 is at x 400 and tick 1920 at 6160, which is 3 units a
    // tick. The last note, at tick 660, therefore falls at 2380, well inside the image width of
    // 3280.
    ruler->AddRuleMark({RuleMarkType::Division, 400, 0});
    ruler->AddRuleMark({RuleMarkType::Division, 400 + 1920 * 3, 1920});
    LayoutOf(context)->InsertRuler(ruler);
    PageDetailsOf(context)->SetPageRange(context.ViewSettings().GetCurrentPage(), 0, 1920);

    const auto addNote = [&](Tick tick, NotePitch pitch, Tick duration) {
        return AddNote({.tick = tick, .pitch = pitch, .duration = duration, .stave = stave});
    };
    // Ties notes and beam to each other in both directions. AutoBeam comes last, when the beam has
    // its full set of notes with their stem directions set.
    const auto join = [&](const std::vector<std::shared_ptr<Note>>& notes, int orientation) {
        auto beam = Add<Beam>(std::weak_ptr<Track>{}, stave, 0, 0, orientation);
        for (const auto& note : notes) {
            note->SetOrientation(orientation);
            note->SetBeam(beam);
            beam->AddNote(note);
        }
        beam->AutoBeam();
        return beam;
    };
    // The beams go in first, as the check at the end takes objects 0 and 1 to be beams.
    std::vector<std::shared_ptr<MusicObjectImpl>> objects;
    // Semiquaver, quaver, semiquaver rising, stems up.
    const std::vector<std::shared_ptr<Note>> rising{addNote(0, 38, 60), addNote(60, 40, 120), addNote(180, 42, 60)};
    // A dotted quaver and a semiquaver high up, stems down.
    const std::vector<std::shared_ptr<Note>> falling{addNote(480, 47, 180), addNote(660, 45, 60)};
    objects.push_back(join(rising, 1));
    objects.push_back(join(falling, 0));
    objects.insert(objects.end(), rising.begin(), rising.end());
    objects.insert(objects.end(), falling.begin(), falling.end());

    constexpr int kWidth = 400 + 960 * 3;
    QImage image(ImagePixels(kWidth), 10 * ImagePixels(kImageGap), QImage::Format_RGB32);
    image.fill(Qt::white);
    std::vector<std::shared_ptr<IDisplayable>> parts;
    for (const auto& object : objects) {
        const auto made = test::PartsOf(object, OutputDeviceType::Screen);
        EXPECT_FALSE(made.empty()) << object->GetTypeName();
        parts.insert(parts.end(), made.begin(), made.end());
    }
    {
        platform::qt::ImageDc dc(image, {kImageResolution, kImageResolution});
        test::MapLogicalInches(dc, kImageResolution);
        // The lines are drawn where the layout puts this stave, not at kTopLine, because here the
        // notes get their places from the layout too.
        const int top = ruler->GetTopY() + stave->GetScreenOffset() + kImageGap * stave->GetSpaceAbove();
        for (int line = 0; line < 5; ++line) {
            dc.MoveTo({0, top + line * kImageGap});
            dc.LineTo({kWidth, top + line * kImageGap});
        }
        const win::BaseDeviceContext scope =
            win::make_basedevicecontext(&dc, PageFonts::Music(context), OutputDeviceType::Screen);
        for (const auto& part : parts) dynamic_cast<IDrawable&>(*part).DrawObject(dc);
    }
    std::filesystem::create_directories(BuildDir() / "shown");
    EXPECT_TRUE(image.save(QString::fromStdString((BuildDir() / "shown" / "beams.png").string())));

    // Ink all along each beam line, between its first and last stems.
    for (const auto& object : {objects[0], objects[1]}) {
        const auto beam = std::dynamic_pointer_cast<Beam>(object);
        const auto ends = beam->ScanNoteExtremes();
        const auto line = BeamPlacement::Line(*beam, test::InputOf(*beam), ends.first, ends.last);
        // A quarter of a gap from the beam line towards the heads, to land within the beam's
        // thickness. That is downwards for stems up and upwards for stems down.
        const int inward = beam->GetOrientation() == 1 ? kImageGap / 4 : -kImageGap / 4;
        // Staying a head's width away from both ends keeps the outer stems from being taken for
        // the beam. A line too short for that is not sampled, which also rules out dividing by
        // zero below.
        for (int x = line.x1 + kHead; x < line.x2 - kHead; x += kImageGap / 2) {
            // The height on the sloping line at x. From (0, 100) to (300, 70), x = 100 gives 100 -
            // 30 * 100 / 300 = 90, before the shift inward.
            const int y = line.y1 + (line.y2 - line.y1) * (x - line.x1) / (line.x2 - line.x1) + inward;
            EXPECT_GT(DarkPixelsOnImage(image, {x - 5, y - 5, x + 5, y + 5}), 0) << x;
        }
    }
    // Takes the ruler out of the layout while the notifier it was given still exists.
    LayoutOf(context)->ClearRulers();
}

} // namespace
} // namespace qs
