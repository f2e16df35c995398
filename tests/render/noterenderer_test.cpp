/*
 * Checks how notes and beams become display parts on a layout of two lines, and the measures that
 * placing them rests on: extents, stem length, tail count and snapping marks. The line holding a
 * note's tick decides whether it has parts, and a beam is drawn when its notes share a line.
 * Making parts must leave the song as it was, so the beam test looks at the notes and the song
 * again afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "qscore/context/controlflags.h"
#include "qscore/display/displayobject.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/ruler.h"
#include "qscore/layout/stave.h"
#include "qscore/markings/beam.h"
#include "qscore/objects/note.h"
#include "qscore/render/beamplacement.h"
#include "qscore/render/displaybeam.h"
#include "qscore/render/displaynote.h"
#include "qscore/render/noteplacement.h"
#include "qscore/render/objectparts.h"
#include "qscore/render/placement.h"
#include "qswindows/drawprimitives.h"
#include "testsupport/kindcalls.h"
#include "testsupport/logcapture.h"
#include "testsupport/notedrawingfixture.h"
#include "testsupport/recordingdc.h"
#include "testsupport/songkitkinds.h"

namespace qs {
namespace {

// Two lines of music, the second starting at tick 960, and a beam from the
// first line into the second.
class NoteRendererTest : public test::NoteDrawingFixture {
protected:
    NoteRendererTest()
    {
        AddLine(0, 960, 0);
        AddLine(960, 1920, 1000);
    }
    // Runs before the base fixture is torn down, so the layout lets go of the rulers while the
    // notifier they were given still exists.
    ~NoteRendererTest() override { LayoutOf(context)->ClearRulers(); }

    void AddLine(Tick start, Tick end, int top)
    {
        auto ruler = std::make_shared<Ruler>(LayoutOf(context), &notifier, top, top + 800, nullptr, nullptr);
        ruler->SetStartTick(start);
        ruler->SetEndTick(end);
        LayoutOf(context)->InsertRuler(ruler);
    }

    // Adds a quaver to the song without naming a stave. The call is qualified because this method
    // hides the fixture's own AddNote.
    std::shared_ptr<Note> AddNote(Tick tick)
    {
        return SongKit::AddNote({.tick = tick, .pitch = 35, .duration = 120, .track = track});
    }

    std::shared_ptr<Beam> Join(const std::vector<std::shared_ptr<Note>>& notes) { return AddBeam(notes); }

    bool InSong(const std::shared_ptr<Beam>& beam) const { return song->GetObjectById(beam->GetId()) != nullptr; }
};

// The note's id is recorded at information level before anything else.
TEST_F(NoteRendererTest, ANoteOnNoLineHasNoParts)
{
    // The lines end at tick 1920, so 5000 lies on neither. The capture starts after the note is
    // added, so its first record comes from making the parts.
    auto note = AddNote(5000);
    test::LogCapture log;
    EXPECT_TRUE(test::PartsOf(note, OutputDeviceType::Screen).empty());
    const auto records = log.Records();
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.front().message, "id " + std::to_string(note->GetId()));
    EXPECT_EQ(records.front().severity, logger::severity_level::info);
}

// Each part of a note draws itself, whatever the part.
TEST_F(NoteRendererTest, ANotesPartsAreNoteParts)
{
    // The two lines from the constructor have no staves, so they are replaced by one line that has
    // one, with marks at both ends for the note at 480 to stand between.
    LayoutOf(context)->ClearRulers();
    const auto stave = AddStave("Upper", 1, ClefType::Treble);
    auto ruler = std::make_shared<Ruler>(LayoutOf(context), &notifier, 0, 1000, stave, stave);
    ruler->SetEndTick(1920);
    ruler->AddRuleMark({RuleMarkType::Division, 0, 0});
    ruler->AddRuleMark({RuleMarkType::Division, 1920, 1920});
    LayoutOf(context)->InsertRuler(ruler);
    auto note = SongKit::AddNote(
        {.tick = 480, .pitch = 35, .duration = 120, .stave = stave, .track = track, .accidental = SharpOrFlat::Sharp});
    const auto parts = test::PartsOf(note, OutputDeviceType::Screen);
    // Without a minimum the loop below would also pass on an empty list. A quaver with a sharp has
    // at least a head, a stem and an accidental.
    ASSERT_GE(parts.size(), 3U);
    for (const auto& part : parts) EXPECT_NE(std::dynamic_pointer_cast<DisplayNote>(part), nullptr);
}

// Making display objects never changes the song: the beam keeps every note
// and stays filed; it is just not drawn.
TEST_F(NoteRendererTest, ABeamThatALineBreakSplitsKeepsItsNotesAndIsNotDrawn)
{
    // The first two notes lie on the line from 0 to 960 and the third on the next, so the beam
    // crosses the break at 960.
    auto first = AddNote(480);
    auto second = AddNote(720);
    auto third = AddNote(1200);
    auto beam = Join({first, second, third});

    (void)test::PartsOf(first, OutputDeviceType::Screen);
    (void)test::PartsOf(third, OutputDeviceType::Screen);
    EXPECT_EQ(first->GetBeam(), beam);
    EXPECT_EQ(third->GetBeam(), beam);
    EXPECT_EQ(beam->GetNotes().size(), 3U);
    EXPECT_TRUE(InSong(beam));
    EXPECT_TRUE(test::PartsOf(beam, OutputDeviceType::Screen).empty());
    EXPECT_FALSE(BeamPlacement::IsOnOneLine(*beam, LayoutOf(context)));

    // Ticks 0 and 120 both lie on the first line, which shows that the test for one line does not
    // refuse beams in general.
    auto kept = Join({AddNote(0), AddNote(120)});
    EXPECT_TRUE(BeamPlacement::IsOnOneLine(*kept, LayoutOf(context)));
}

// Extents are relative to the note's anchor, with negative y upwards. The stem's side reaches six
// gaps and the other side two; without a stem both reach two. Stem length is positive upwards and
// negative downwards.
TEST_F(NoteRendererTest, ExtentsStemsAndTailsFollowTheValueDirectionAndSigns)
{
    constexpr int g = kGap;
    struct Case {
        Tick duration;
        SharpOrFlat accidental;
        int orientation;
        geom::Rect<int> extents;
        int stemLength;
        int tails;
    };
    // Starting from -g to 2g across, each accidental sign adds two gaps on the left and each tail
    // two on the right, so the double flat at 60 ticks spans -5g to 6g. 420 is 240 + 120 + 60, a
    // double-dotted crotchet: its dots add one gap on the right and it has no tail. The semibreve
    // is half a gap wider on both sides. Stems are three and a half gaps long, or four with tails.
    for (const Case& c : {Case{240, SharpOrFlat::None, 1, {-g, -6 * g, 2 * g, 2 * g}, 7 * g / 2, 0},
                          Case{120, SharpOrFlat::Sharp, 0, {-3 * g, -2 * g, 4 * g, 6 * g}, -4 * g, 1},
                          Case{60, SharpOrFlat::DoubleFlat, 1, {-5 * g, -6 * g, 6 * g, 2 * g}, 4 * g, 2},
                          Case{420, SharpOrFlat::None, 0, {-g, -2 * g, 3 * g, 6 * g}, -7 * g / 2, 0},
                          Case{960, SharpOrFlat::None, 1, {-3 * g / 2, -2 * g, 5 * g / 2, 2 * g}, 0, 0}}) {
        SCOPED_TRACE(c.duration);
        auto note = MakeNote(c.duration, c.accidental);
        note->SetOrientation(c.orientation);
        EXPECT_EQ(test::ExtentsOf(*note), c.extents);
        EXPECT_EQ(NotePlacement::StemLength(*note, test::InputOf(*note), DoubleDotted::Yes), c.stemLength);
        EXPECT_EQ(note->GetTailCount(DoubleDotted::Yes), c.tails);
    }
}

// A placed or dragged note snaps after the signs, to divisions, to tuplet
// places and to pads, not to bars or signatures.
TEST_F(NoteRendererTest, ANoteSnapsToTheMarksANoteStandsAt)
{
    using enum RuleMarkType;
    // Vectors compare element by element, so the order of the marks is checked as well as their
    // choice.
    EXPECT_EQ(placement::HitPartsOf(*MakeNote(240)), (std::vector{AfterSigns, Division, Triplet, Pad}));
}

TEST_F(NoteRendererTest, ABeamedNotesStemGoesTheBeamsWay)
{
    auto note = AddNote(480);
    // The beam says down and the note's own value, set after joining, says up, so the result tells
    // which of the two is followed.
    auto beam = Join({note, AddNote(600)});
    beam->SetOrientation(0);
    // A note's own way can differ from its beam's, as in a file.
    note->SetOrientation(1);
    EXPECT_EQ(note->GetStemOrientation(), StemOrientation::Down);
    // Once the note leaves the beam, its own value counts again; being in the beam had not
    // overwritten it.
    note->SetBeam({});
    EXPECT_EQ(note->GetStemOrientation(), StemOrientation::Up);
}

} // namespace
} // namespace qs
