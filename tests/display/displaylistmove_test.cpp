#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "displaylisttest.h"
#include "fakepart.h"
#include "qscore/base/cursorpos.h"
#include "qscore/base/pitchtype.h"
#include "qscore/display/displayobjectfactory.h"
#include "qscore/layout/pitchutils.h"
#include "qscore/markings/slur.h"
#include "qscore/objects/tiewarning.h"
#include "testsupport/fakeframewindow.h"
#include "testsupport/recordingdc.h"

namespace qs::test {
namespace {

// A treble stave whose clef changes to bass at tick 960, with its notes shown
// on the page and selected.
class DisplayListMove : public DisplayListTest {
protected:
    DisplayListMove()
    {
        context.SetFrameWindow(&frame);
        track = AddTrack("Piano");
        stave = AddStave("Upper", 1, ClefType::Treble);
        bassClef = AddClef(stave, 960, ClefType::Bass);
    }
    ~DisplayListMove() override { context.SetFrameWindow(nullptr); }

    std::shared_ptr<Note> ShownNote(Tick tick, NotePitch pitch, bool selected = true)
    {
        auto note = AddNote({.tick = tick, .pitch = pitch, .duration = 240, .stave = stave, .track = track});
        ShowOnPage(note);
        if (selected) song->GetSelectList().AddObject(note);
        return note;
    }

    std::shared_ptr<IDisplayable> ShowOnPage(const std::shared_ptr<MusicObjectImpl>& object)
    {
        const auto part = DisplayObjectFactory::Create({object->GetTick(), 500}, {0, 0, 10, 10}, object,
                                                       object->GetDisplayObjectType(), nullptr, -1);
        list().GetObjects().push_back(part);
        return part;
    }

    // The cursor over the stave at the tick, the mouse moved by (dx, 0).
    [[nodiscard]] CursorPos Cursor(Tick tick, const std::shared_ptr<Stave>& on) const
    {
        return {{0, 0}, {0, 0}, {0, 0}, ScoreCoord{tick, nullptr, on, 35}};
    }

    [[nodiscard]] static NotePitch Reread(NotePitch pitch, ClefType from, ClefType to, DeltaPitch steps)
    {
        const DisplayPitch place = PitchUtils::NotePitchToDisplayPitch(from, PitchType::ByClef, pitch);
        return PitchUtils::DisplayPitchToNotePitch(to, PitchType::ByClef, place + steps);
    }

    [[nodiscard]] int UndoCount() const { return undoManager.GetUndo().GetUndoCount(); }

    FakeFrameWindow frame;
    std::shared_ptr<Track> track;
    std::shared_ptr<Stave> stave;
    std::shared_ptr<Clef> bassClef;
};

TEST_F(DisplayListMove, EveryNoteKeepsItsPlaceOnTheStaffShiftedByTheDragUnderTheClefAtItsNewTick)
{
    const auto first = ShownNote(480, 33);
    const auto second = ShownNote(600, 36);
    const auto dragged = list().GetObjects().front();

    list().MoveSelectedObjects(Cursor(480 + 480, stave), 2, dragged);

    EXPECT_EQ(first->GetTick(), 960);
    EXPECT_EQ(second->GetTick(), 1080);
    EXPECT_EQ(first->GetPitch(), Reread(33, ClefType::Treble, ClefType::Bass, 2));
    EXPECT_EQ(second->GetPitch(), Reread(36, ClefType::Treble, ClefType::Bass, 2));
    EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), "Move Selected Objects");

    song->Undo();
    EXPECT_EQ(first->GetTick(), 480);
    EXPECT_EQ(second->GetPitch(), 36);
}

// Where every note of the song is filed, and as what.
struct Filed {
    unsigned key;
    const IPersistable* object;
    Tick tick;
    NotePitch pitch;
    const Stave* stave;
    bool operator==(const Filed&) const = default;
};

std::vector<Filed> FiledNotes(const ISong& song)
{
    std::vector<Filed> filed;
    for (const auto& [key, object] : song.GetNoteList()) {
        const auto* note = dynamic_cast<const Note*>(object.get());
        if (note == nullptr) continue;
        EXPECT_EQ(key, note->GetKey()) << "filed under a key it no longer has";
        filed.push_back({key, note, note->GetTick(), note->GetPitch(), note->GetStave().get()});
    }
    return filed;
}

// A drop changes each note's tick, pitch and stave at once; one undo puts the
// song back exactly as it was and redo moves every note again.
TEST_F(DisplayListMove, ADropOfManyNotesUndoesAndRedoesInOneStep)
{
    const auto lower = AddStave("Lower", 2, ClefType::Treble);
    std::vector<std::shared_ptr<Note>> moved;
    for (int i = 0; i < 24; ++i) moved.push_back(ShownNote(480 + 60 * i, 28 + i % 7));
    const auto left = ShownNote(2400, 30, false);
    const auto before = FiledNotes(*song);

    list().MoveSelectedObjects(Cursor(480 + 240, lower), 3, list().GetObjects().front());
    for (int i = 0; i < 24; ++i) {
        const auto& note = moved[static_cast<std::size_t>(i)];
        const ClefType was = 480 + 60 * i < 960 ? ClefType::Treble : ClefType::Bass;
        EXPECT_EQ(note->GetTick(), 480 + 60 * i + 240);
        EXPECT_EQ(note->GetPitch(), Reread(28 + i % 7, was, ClefType::Treble, 3)) << "note " << i;
        EXPECT_EQ(note->GetStave(), lower);
        EXPECT_TRUE(song->GetSelectList().IsSelected(note.get()));
    }
    EXPECT_EQ(left->GetTick(), 2400);
    EXPECT_EQ(song->GetSelectList().GetCount(), 24);
    EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), "Move Selected Objects");
    const auto dropped = FiledNotes(*song);

    song->Undo();
    EXPECT_EQ(FiledNotes(*song), before);
    song->Redo();
    EXPECT_EQ(FiledNotes(*song), dropped);
}

TEST_F(DisplayListMove, AClefMovesFirstSoTheOthersAreReadAgainstItsNewPlace)
{
    const auto note = ShownNote(1000, 30);
    ShowOnPage(bassClef);
    song->GetSelectList().AddObject(bassClef);

    list().MoveSelectedObjects(Cursor(520, stave), 0, list().GetObjects().front());

    EXPECT_EQ(bassClef->GetTick(), 480);
    EXPECT_EQ(note->GetTick(), 520);
    EXPECT_EQ(note->GetPitch(), 30) << "still under the bass clef, which moved first";
}

TEST_F(DisplayListMove, ASingleNoteIsAnEditAndNothingBeforeTheSongsStart)
{
    const auto note = ShownNote(240, 30);
    list().MoveSelectedObjects(Cursor(0, stave), 0, list().GetObjects().front());
    EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), "Edit Note");
    EXPECT_EQ(note->GetTick(), 0);
}

TEST_F(DisplayListMove, ADropWithoutAPlaceAnEmptySelectionOrARefusedQuestionChangesNothing)
{
    const auto note = ShownNote(480, 33);
    const auto other = AddNote({.tick = 240, .pitch = 33, .duration = 240, .stave = stave, .track = track});
    ASSERT_TRUE(other->AddSlur(note, [](TieWarning) { return true; }));
    const auto lower = AddStave("Lower", 2, ClefType::Treble);
    const auto dragged = list().GetObjects().front();
    const int undoBefore = UndoCount();

    auto invalid = Cursor(960, stave);
    invalid.coord.isValid = false;
    list().MoveSelectedObjects(invalid, 2, dragged);
    list().MoveSelectedObjects(Cursor(960, stave), 2, nullptr);

    frame.warningAnswer = false;
    list().MoveSelectedObjects(Cursor(960, lower), 0, dragged);
    EXPECT_EQ(frame.warnings.size(), 1u) << "the note the slur starts from is not selected";

    song->GetSelectList().Clear();
    list().MoveSelectedObjects(Cursor(960, stave), 2, dragged);

    EXPECT_EQ(note->GetTick(), 480);
    EXPECT_EQ(note->GetStave(), stave);
    EXPECT_EQ(note->GetPitch(), 33);
    EXPECT_EQ(UndoCount(), undoBefore);
}

TEST_F(DisplayListMove, DragImagesShowTheOffsetOnlyOverTheDraggedObjectsOwnStave)
{
    const auto selected = ShownNote(480, 33);
    const auto unselected = ShownNote(720, 30, false);
    list().GetObjects().clear();
    DrawLog log;
    const auto image = std::make_shared<FakePart>(selected, DisplayObjectType::Note, geom::Point<int>{480, 500}, &log);
    const auto none = std::make_shared<FakePart>(unselected, DisplayObjectType::Note, geom::Point<int>{720, 500}, &log);
    list().GetObjects() = {image, none};
    const auto lower = AddStave("Lower", 2, ClefType::Treble);
    RecordingDc dc;

    list().DragSelectedObjects(dc, Cursor(960, stave), 2, image);
    list().DragSelectedObjects(dc, Cursor(960, lower), 2, image);

    const DisplayPitch place = PitchUtils::NotePitchToDisplayPitch(ClefType::Treble, PitchType::ByClef, 33);
    ASSERT_EQ(image->fastDrags.size(), 2u);
    EXPECT_EQ(image->fastDrags[0].tick, 960);
    EXPECT_EQ(image->fastDrags[0].pitch, place + 2);
    EXPECT_EQ(image->fastDrags[0].stave.lock(), stave);
    EXPECT_EQ(image->fastDrags[1].pitch, place) << "over another stave the note keeps its place on the staff";
    EXPECT_EQ(image->fastDrags[1].stave.lock(), lower);
    EXPECT_TRUE(none->fastDrags.empty());
    EXPECT_EQ(selected->GetTick(), 480);
}

} // namespace
} // namespace qs::test
