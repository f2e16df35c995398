/*
 * Checks how staves are added, deleted, edited and reordered in a song, and what each change does
 * to the stave numbers, the clefs and keys, the undo record and the marker. The tests build staves
 * with the fixture, act through a fresh StaveOperations or the static StaveList calls, and read
 * the result back from the song, the view state or the layout. Those objects belong to the fixture
 * and carry the effects of one call over to the next. Where a test undoes an edit or a deletion,
 * it starts a named operation first, so that Undo takes back that step alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <boost/signals2/connection.hpp>

#include "common/signaltype.h"
#include "qscore/context/idialogmemory.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/ipagesize.h"
#include "qscore/context/istatefactory.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/context/iwindowports.h"
#include "qscore/context/pageviewstate.h"
#include "qscore/display/displaylist.h"
#include "qscore/display/ipageparts.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/stavelist.h"
#include "qscore/layout/staveoperations.h"
#include "qscore/markings/keysig.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/iundo.h"
#include "qscore/song/iundomanager.h"
#include "testsupport/songkitkinds.h"
#include "testsupport/stavesfixture.h"
#include "testsupport/testscoreobject.h"

namespace qs {
namespace {

class StaveOperationsTest : public test::StavesFixture {
protected:
    // The bundle points at the fixture's notifier, so it must not be kept beyond the test that
    // asked for it.
    ScoreServices Services() { return ScoreServices{song, &notifier, UndoManagerOf(context)}; }

    // Each call builds a new object; whatever one operation leaves for the next lies in the song,
    // the view state or the other shared services.
    StaveOperations Operations() { return StaveOperations(Services(), &State(), LayoutOf(context)); }

    // As the stave palette adds, with the room of the last Edit Stave record.
    void PaletteAdd(ClefType clef)
    {
        // The callers start no operation of their own, yet one Undo takes the whole addition back,
        // so this call opens its own undo step.
        StaveList::AddNewStave(Services(), context.DialogMemory().GetAddStaveArgs(), clef, "Add Stave",
                               LayoutOf(context), PageDetailsOf(context));
    }

    std::shared_ptr<test::TestScoreObject> AddNote(const std::shared_ptr<Stave>& stave, Tick tick)
    {
        auto note = MakeObject({tick, 30, 240, {}, stave});
        song->AddToList(note);
        return note;
    }

    std::shared_ptr<KeySig> AddKey(const std::shared_ptr<Stave>& stave, Tick tick)
    {
        auto key = Make<KeySig>(stave, tick, KeySigDetails{KeySigType::DMajor, 0}, 0);
        song->AddToList(key);
        return key;
    }

    PageViewState& State() { return context.Ports().GetStateFactory()->GetState(); }

    void PutMarkerOn(const std::shared_ptr<Stave>& stave, const std::shared_ptr<Ruler>& line)
    {
        // Sets the marker alone. The current position stays where it was, which lets a test see
        // whether an operation moves one, the other or both.
        State().marker = ScoreCoord{480, line, stave, 33};
    }

    int MarkingsOn(const std::shared_ptr<Stave>& stave) const
    {
        // The list holds clefs as well as key signatures, so a stave with one of each counts 2.
        // The cast result is used directly, which requires each entry to be a MusicObjectImpl.
        // Staves are compared by pointer, so the count also works for a stave that has left the
        // song.
        return static_cast<int>(std::ranges::count_if(song->GetKeySigList(), [&](const auto& entry) {
            return std::dynamic_pointer_cast<MusicObjectImpl>(entry.second)->GetStave() == stave;
        }));
    }

    // Meaningful as a difference: tests take it after starting an operation and compare it again
    // after the call.
    int UndoRecords() const { return UndoManagerOf(context)->GetUndo().GetUndoCount(); }

    std::vector<std::string> StaveNames() const
    {
        std::vector<std::string> names;
        for (const auto& stave : song->GetStaves()) names.push_back(stave->GetName());
        return names;
    }

    static std::vector<int> Numbers(const StaveList::Staves& staves)
    {
        std::vector<int> numbers;
        // Reads the number stored in each stave, so a reorder or delete that forgot to renumber
        // shows up as a gap or a wrong order.
        for (const auto& stave : staves) numbers.push_back(stave->GetNumber());
        return numbers;
    }
};

TEST_F(StaveOperationsTest, CreatedStaveComesWithItsClefAndCMajorButIsNotFiled)
{
    StaveDescription description;
    description.name = "Cello";
    const NewStave made = Operations().CreateStave(ClefType::Bass, description);
    EXPECT_EQ(made.stave->GetName(), "Cello");
    EXPECT_EQ(made.clef->GetClefType(), ClefType::Bass);
    EXPECT_EQ(made.clef->GetStave(), made.stave);
    EXPECT_EQ(made.clef->GetTick(), 0);
    EXPECT_EQ(made.keySig->GetKeySig().type, KeySigType::CMajor);
    EXPECT_EQ(made.keySig->GetStave(), made.stave);
    EXPECT_EQ(made.keySig->GetTick(), 0);
    // An id of 0 and the two empty song lists show that CreateStave builds the objects without
    // adding them; FileNewStave is the separate step that does.
    EXPECT_EQ(made.stave->GetId(), 0);
    EXPECT_TRUE(song->GetStaves().empty());
    EXPECT_TRUE(song->GetKeySigList().empty());
}

// A file's keys for every stave come with the stave; filed, one at tick 0
// takes the place of the C major the stave starts with.
TEST_F(StaveOperationsTest, CreatedStaveTakesLaterKeysThatFilingKeepsOnePerTick)
{
    // One key stands at tick 0, where it meets the stave's own C major, and one at 1920, where it
    // meets nothing.
    const std::vector<IStaveSignMaker::LaterKey> keys{{0, KeySigDetails{KeySigType::DMajor, 0}},
                                                      {1920, KeySigDetails{KeySigType::FMajor, 1}}};
    // Gives the song a marking beforehand, so the later size check compares against a list that is
    // not empty.
    AddStave("Flute");
    const std::size_t signs = song->GetKeySigList().size();
    const NewStave made = Operations().CreateStave(ClefType::Treble, StaveDescription{}, keys);
    ASSERT_EQ(made.laterKeySigs.size(), 2u);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(made.laterKeySigs[i]->GetTick(), keys[i].first);
        EXPECT_EQ(made.laterKeySigs[i]->GetKeySig().type, keys[i].second.type);
        EXPECT_EQ(made.laterKeySigs[i]->GetKeySig().mode, keys[i].second.mode);
        EXPECT_EQ(made.laterKeySigs[i]->GetStave(), made.stave);
    }
    EXPECT_EQ(song->GetKeySigList().size(), signs) << "made, not filed";

    // Filing goes into this operation, so the single Undo below removes the clef and both keys
    // together.
    song->StartNewOperation("Add Stave", 1);
    Operations().FileNewStave(made);
    EXPECT_EQ(MarkingsOn(made.stave), 3) << "clef, D major at 0 in place of C major, F major";
    // The new clef also stands at tick 0 on this stave; the cast to KeySig yields null for it and
    // so passes it over.
    const auto atStart = std::ranges::find_if(song->GetKeySigList(), [&](const auto& entry) {
        const auto key = std::dynamic_pointer_cast<KeySig>(entry.second);
        return key && key->GetStave() == made.stave && key->GetTick() == 0;
    });
    // Stops the test here if no key was found, since the next line dereferences the iterator.
    ASSERT_NE(atStart, song->GetKeySigList().end());
    EXPECT_EQ(std::dynamic_pointer_cast<KeySig>(atStart->second)->GetKeySig().type, KeySigType::DMajor);
    song->Undo();
    EXPECT_EQ(MarkingsOn(made.stave), 0);
}

TEST_F(StaveOperationsTest, PaletteAddFilesStaveClefAndKeyAsOneUndoableStep)
{
    AddStave("Flute");
    // 6 differs from the 4 that a fixture stave has, so finding it on the new stave proves that
    // the record was read.
    context.DialogMemory().GetAddStaveArgs()->spaceAbove = 6;
    PaletteAdd(ClefType::Alto);

    ASSERT_EQ(song->GetStaves().size(), 2u);
    // A copy of the pointer keeps the stave alive and comparable after Undo has taken it out of
    // the song.
    const auto added = song->GetStaves()[1];
    EXPECT_EQ(added->GetName(), "Untitled Stave 2");
    EXPECT_EQ(added->GetNumber(), 1);
    EXPECT_EQ(added->GetSpaceAbove(), 6);
    EXPECT_EQ(added->GetBraceType(), BraceType::Square);
    EXPECT_TRUE(added->GetJoinToLast() && added->GetBraceToLast());
    EXPECT_EQ(MarkingsOn(added), 2);
    EXPECT_EQ(FindClefOnStave(song->GetKeySigList(), *added)->GetClefType(), ClefType::Alto);

    song->Undo();
    EXPECT_EQ(StaveNames(), std::vector<std::string>{"Flute"});
    EXPECT_EQ(MarkingsOn(added), 0);
    // The one marking left is the clef that AddStave filed for Flute.
    EXPECT_EQ(song->GetKeySigList().size(), 1u);

    // Redo has to bring back markings that refer to the same stave object, since MarkingsOn
    // compares pointers.
    song->Redo();
    EXPECT_EQ(song->GetStaves().size(), 2u);
    EXPECT_EQ(MarkingsOn(added), 2);
}

// The palette's untitled name is the first free among the names the staves
// hold now: a stave renamed frees its old name, and an add undone its own.
TEST_F(StaveOperationsTest, PaletteAddTakesTheFirstUntitledNameFreeNow)
{
    AddStave("Flute");
    PaletteAdd(ClefType::Treble);
    // Makes the rename a step of its own. The Undo further down then takes back the Bass stave and
    // leaves the name Oboe in place.
    song->StartNewOperation("Edit Stave", 1);
    song->GetStaves()[1]->SetName("Oboe");
    PaletteAdd(ClefType::Treble);
    PaletteAdd(ClefType::Bass);
    song->Undo();
    PaletteAdd(ClefType::Alto);
    // The number does not follow the count of staves: the third stave is again Untitled Stave 2,
    // because Oboe gave that name up. The Alto stave gets 3, which the undone Bass stave had
    // released.
    EXPECT_EQ(StaveNames(), (std::vector<std::string>{"Flute", "Oboe", "Untitled Stave 2", "Untitled Stave 3"}));
    EXPECT_EQ(Numbers(song->GetStaves()), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(StaveOperationsTest, PaletteAddLaysOutTheFirstPageWhenThePageHasNoLines)
{
    AddStave("Flute");
    context.PageGeometry().GetPageSize()->SetPaperSize({10500, 14850});
    // With no lines to begin with, the count above zero afterwards can come only from the
    // palette's add.
    ASSERT_EQ(LayoutOf(context)->GetRulerCount(), 0);
    PaletteAdd(ClefType::Treble);
    EXPECT_GT(LayoutOf(context)->GetRulerCount(), 0);
    EXPECT_EQ(context.ViewSettings().GetCurrentPage(), 1);
}

TEST_F(StaveOperationsTest, DeletingTakesEverythingOnTheStaveAndUndoBringsItBack)
{
    auto first = AddStave("First");
    auto doomed = AddStave("Doomed");
    auto last = AddStave("Last");
    // Doomed now has three markings: the clef from AddStave, this one at 1920 and a key at 960.
    // First gets a key at the same tick 960, so a deletion that went by tick instead of by stave
    // would be caught.
    AddClef(doomed, 1920, ClefType::Bass);
    AddKey(doomed, 960);
    AddKey(first, 960);
    AddNote(doomed, 0);
    auto kept = AddNote(last, 0);
    // Selects a note on another stave. If the deletion took the selection along, this note would
    // go too and the count of one note below would fail.
    song->GetSelectList().AddObject(kept);

    // Cleared first, so that a set flag afterwards must come from the deletion.
    DisplayListOf(context)->SetRebuild(false);
    song->StartNewOperation("Delete Stave", 1);
    EXPECT_TRUE(Operations().DeleteStave(song, doomed, context.EditSettings()));
    EXPECT_EQ(StaveNames(), (std::vector<std::string>{"First", "Last"}));
    // Last moves up from number 2 to 1, and Undo has to give it 2 again.
    EXPECT_EQ(Numbers(song->GetStaves()), (std::vector<int>{0, 1}));
    EXPECT_EQ(MarkingsOn(doomed), 0);
    EXPECT_EQ(MarkingsOn(first), 2);
    EXPECT_EQ(song->GetNoteList().size(), 1u);
    EXPECT_TRUE(DisplayListOf(context)->GetRebuild());

    song->Undo();
    EXPECT_EQ(StaveNames(), (std::vector<std::string>{"First", "Doomed", "Last"}));
    EXPECT_EQ(Numbers(song->GetStaves()), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(MarkingsOn(doomed), 3);
    EXPECT_EQ(song->GetNoteList().size(), 2u);
}

TEST_F(StaveOperationsTest, DeletingAStaveThatIsNotInTheSongChangesNothing)
{
    auto kept = AddStave("Kept");
    // Has the same name as the stave in the song, so the two must be told apart by object and not
    // by name.
    auto stranger = MakeStave("Kept", 0);
    AddNote(kept, 0);
    song->StartNewOperation("Delete Stave", 1);
    // Taken after the operation has started, so that anything the start itself records is not
    // counted against the refused deletion.
    const int records = UndoRecords();
    EXPECT_FALSE(Operations().DeleteStave(song, stranger, context.EditSettings()));
    EXPECT_EQ(song->GetStaves().size(), 1u);
    EXPECT_EQ(song->GetNoteList().size(), 1u);
    EXPECT_EQ(MarkingsOn(kept), 1);
    EXPECT_EQ(UndoRecords(), records);
}

TEST_F(StaveOperationsTest, DeletingTheMarkersStaveMovesMarkerAndCurrentPositionToAShownStave)
{
    auto top = AddStave("Top");
    auto hidden = AddStave("Hidden");
    auto middle = AddStave("Middle");
    auto bottom = AddStave("Bottom");
    // Hidden stands between Top and Middle, so the tests below can tell the next shown stave from
    // the merely next one.
    hidden->SetVisible(false);
    auto line = AddLine(0, 1920, 1000, top, bottom);

    // The first shown stave goes: the next shown one takes over.
    PutMarkerOn(top, line);
    ASSERT_TRUE(Operations().DeleteStave(song, top, context.EditSettings()));
    // Hidden follows Top but is not shown, so Middle takes over. The tick 480, the line and the 33
    // are carried along, and the current position is set to the same place.
    EXPECT_EQ(State().marker.stave.lock(), middle);
    EXPECT_EQ(State().current, (ScoreCoord{480, line, middle, 33}));

    // Another stave goes: the first shown one takes over.
    PutMarkerOn(bottom, line);
    // Top is already gone, which leaves Middle as the first shown stave although Hidden comes
    // before it.
    ASSERT_TRUE(Operations().DeleteStave(song, bottom, context.EditSettings()));
    EXPECT_EQ(State().marker.stave.lock(), middle);
    EXPECT_EQ(State().current.stave.lock(), middle);

    // The current position alone on a stave that goes moves too.
    PutMarkerOn(hidden, line);
    State().current = ScoreCoord{0, line, middle, 35};
    ASSERT_TRUE(Operations().DeleteStave(song, middle, context.EditSettings()));
    // Hidden is the last stave left by now, so the position goes to it even though it is not
    // shown.
    EXPECT_EQ(State().current.stave.lock(), hidden);
}

// One clef index as it stands in the edit record, with the clef the stave must show afterwards.
struct ClefIndexCase {
    int index;
    ClefType expected;
};

class EditedClef : public StaveOperationsTest, public ::testing::WithParamInterface<ClefIndexCase> {};

TEST_P(EditedClef, IndexOutsideTheClefsGivesTreble)
{
    // Starts from Bass, so a fallback to Treble is a visible change and not just the old clef left
    // in place.
    auto stave = AddStave("Viola", ClefType::Bass);
    data::AddStaveArgs args;
    args.staveTitle = "Viola";
    // A record's visible flag is false unless set, and applying it so would hide the stave; here
    // nothing but the clef should matter.
    args.visible = args.printable = true;
    args.clefTypeIndex = GetParam().index;
    Operations().ApplyStaveEdit(song, args, stave);
    EXPECT_EQ(FindClefOnStave(song->GetKeySigList(), *stave)->GetClefType(), GetParam().expected);
}

// The values sit on both sides of each limit: 6 is still taken as a clef, while 7 just above the
// range and -1 just below it fall back to Treble.
INSTANTIATE_TEST_SUITE_P(Indices, EditedClef,
                         ::testing::Values(ClefIndexCase{1, ClefType::Bass}, ClefIndexCase{6, ClefType{6}},
                                           ClefIndexCase{7, ClefType::Treble}, ClefIndexCase{-1, ClefType::Treble}));

TEST_F(StaveOperationsTest, EditAppliesTheRecordAsOneUndoCopy)
{
    auto stave = AddStave("Oboe");
    auto note = AddNote(stave, 0);
    // Selected beforehand, so an edit that cleared or rebuilt the selection without being asked
    // would show.
    song->GetSelectList().AddObject(note);

    data::AddStaveArgs args;
    args.staveTitle = "Cor anglais";
    args.visible = true;
    args.printable = false;
    args.hideLines = true;
    args.join = true;
    // The check below expects the brace the stave had before, so this index must be passed over
    // and not converted.
    args.braceTypeIndex = 2;
    args.spaceAbove = 7;
    song->StartNewOperation("Edit Stave", 1);
    Operations().ApplyStaveEdit(song, args, stave);
    EXPECT_EQ(stave->GetName(), "Cor anglais");
    EXPECT_FALSE(stave->IsPrintable());
    EXPECT_TRUE(stave->AreLinesHidden());
    EXPECT_TRUE(stave->GetJoinToLast());
    EXPECT_EQ(stave->GetSpaceAbove(), 7);
    // A brace type that is neither kind leaves it; no selectNotes leaves the notes' selection.
    EXPECT_EQ(stave->GetBraceType(), BraceType::Curly);
    EXPECT_TRUE(song->GetSelectList().IsSelected(note.get()));

    // One Undo restores name, printing, lines and space together, so the edit must have saved the
    // stave before it changed the first field.
    song->Undo();
    EXPECT_EQ(stave->GetName(), "Oboe");
    EXPECT_TRUE(stave->IsPrintable());
    EXPECT_FALSE(stave->AreLinesHidden());
    EXPECT_EQ(stave->GetSpaceAbove(), 4);
}

TEST_F(StaveOperationsTest, EditThatChangesNothingRecordsNothingButRedraws)
{
    auto stave = AddStave("Oboe");
    data::AddStaveArgs args;
    args.staveTitle = "Oboe";
    args.visible = args.printable = true;
    int repaints = 0;
    // The handler refers to a local counter while the notifier belongs to the fixture, so the
    // connection is cut before the test body ends.
    auto connection = notifier.ConnectSignal(SignalType::Repaint, [&] { ++repaints; });
    song->StartNewOperation("Edit Stave", 1);
    const int records = UndoRecords();
    Operations().ApplyStaveEdit(song, args, stave);
    connection.disconnect();
    EXPECT_EQ(UndoRecords(), records);
    // The number of repaints is left open; a single one is enough for the dialog's result to be
    // drawn.
    EXPECT_GE(repaints, 1);
}

TEST_F(StaveOperationsTest, HidingTheMarkersStaveMovesTheMarkerToTheFirstShownOne)
{
    auto top = AddStave("Top");
    auto bottom = AddStave("Bottom");
    auto line = AddLine(0, 1920, 1000, top, bottom);
    // The visible flag is left at false, which is what makes this record hide the stave.
    data::AddStaveArgs args;
    args.staveTitle = "Top";
    args.printable = true;

    PutMarkerOn(top, line);
    Operations().ApplyStaveEdit(song, args, top);
    EXPECT_FALSE(top->IsVisible());
    EXPECT_EQ(State().marker, (ScoreCoord{480, line, bottom, 33}));

    // With no stave left shown on the line the marker stays.
    args.staveTitle = "Bottom";
    Operations().ApplyStaveEdit(song, args, bottom);
    // Top was hidden by the first edit and Bottom by this one, so there is no shown stave to move
    // to.
    EXPECT_EQ(State().marker.stave.lock(), bottom);
}

TEST_F(StaveOperationsTest, DraggedStaveTakesItsPlaceByOffset)
{
    auto s0 = AddStave("S0");
    auto s1 = AddStave("S1");
    auto s2 = AddStave("S2");
    auto line = AddLine(0, 960, 1000, s0, s2);
    s1->SetScreenOffset(480);
    s2->SetScreenOffset(960);

    // 400 is short of S1's 480, so S2 lands before S1 and after S0. The call reorders the song's
    // own list in place and renumbers it.
    EXPECT_TRUE(StaveList::ReorderByOffset(song->GetStaves(), line, s2, 400));
    EXPECT_EQ(song->GetStaves(), (StaveList::Staves{s0, s2, s1}));
    EXPECT_EQ(Numbers(song->GetStaves()), (std::vector<int>{0, 1, 2}));

    // Below every stave of the line: last.
    EXPECT_TRUE(StaveList::ReorderByOffset(song->GetStaves(), line, s0, 5000));
    EXPECT_EQ(song->GetStaves(), (StaveList::Staves{s2, s1, s0}));

    auto stranger = MakeStave("X", 0);
    // A stave outside the list is refused, and the size check shows that it was neither inserted
    // nor put in another's place.
    EXPECT_FALSE(StaveList::ReorderByOffset(song->GetStaves(), line, stranger, 0));
    EXPECT_EQ(song->GetStaves().size(), 3u);
}

// A stave hidden on the screen keeps the offset it was last drawn at, which
// says nothing of where it stands now; the user sees only the shown staves.
TEST_F(StaveOperationsTest, AStaveHiddenOnTheScreenDoesNotDecideWhereADraggedStaveLands)
{
    auto a = AddStave("A");
    auto b = AddStave("B");
    auto hidden = AddStave("Hidden");
    b->SetScreenOffset(480);
    hidden->SetScreenOffset(960);
    hidden->SetVisible(false);

    // A dragged below B goes after it; the hidden stave stays beside B.
    EXPECT_TRUE(StaveList::ReorderByOffset(song->GetStaves(), AddLine(0, 960, 1000, a, hidden), a, 700));
    // 700 lies past B's 480 but short of the hidden stave's 960. By offsets alone A would land
    // between the two; because hidden staves do not count, it goes after both.
    EXPECT_EQ(song->GetStaves(), (StaveList::Staves{b, hidden, a}));

    // Laid out again, B is drawn at the top and A under it; B dragged below A
    // goes after it, though the hidden stave's old offset lies further down.
    b->SetScreenOffset(0);
    a->SetScreenOffset(480);
    // Of the shown staves only A at 480 is left to compare with, and 700 is past it, so B goes
    // last. Had the old 960 counted, B would have landed ahead of the hidden stave.
    EXPECT_TRUE(StaveList::ReorderByOffset(song->GetStaves(), AddLine(0, 960, 1000, b, a), b, 700));
    EXPECT_EQ(song->GetStaves(), (StaveList::Staves{hidden, a, b}));
}

} // namespace
} // namespace qs
