#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "autolayoutfixture.h"
#include "qscore/autolayout/usedentries.h"
#include "qscore/base/ipersistable.h"
#include "qscore/context/editmode.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/display/ipageparts.h"
#include "qscore/editors/edit/autolayoutcommand.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/objects/inoteview.h"
#include "qscore/objects/itieable.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/iundo.h"

namespace {

using qs::dlg::AutoLayoutArgs;

class AutoLayoutRun : public qs::test::AutoLayoutFixture {};

struct ProgressCase {
    const char* name;
    void (*choose)(AutoLayoutArgs&);
    std::vector<std::string> texts;
};

class AutoLayoutProgress : public AutoLayoutRun, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(AutoLayoutProgress, EachChosenStepAnnouncesItselfEvenWithNothingSelected)
{
    AutoLayoutArgs args = NoSteps();
    GetParam().choose(args);
    const auto before = Notes();
    EXPECT_TRUE(Run(args).has_value());
    EXPECT_EQ(progress, GetParam().texts);
    EXPECT_EQ(Notes(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Options, AutoLayoutProgress,
    ::testing::Values(
        ProgressCase{"None", [](AutoLayoutArgs&) {}, {}},
        ProgressCase{"All",
                     [](AutoLayoutArgs& a) {
                         a = AutoLayoutArgs{};
                         a.AudioQuantise = true;
                     },
                     {"Concatenating tied notes...", "Audio quantising...", "Visual quantising...",
                      "Splitting overlapping notes...", "Clearing old rests...", "Generating new rests...",
                      "Setting stem orientations...", "Flipping note heads...", "Setting note accidentals...",
                      "Beaming notes...", "Setting beam orientations..."}},
        ProgressCase{
            "OrientWithoutBeams", [](AutoLayoutArgs& a) { a.AutoOrient = true; }, {"Setting stem orientations..."}},
        ProgressCase{"BeamsWithoutOrient", [](AutoLayoutArgs& a) { a.AutoBeam = true; }, {"Beaming notes..."}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AutoLayoutRun, ASongThatIsGoneIsReportedAsAFailure)
{
    auto gone = MakeSong();
    const auto args = AutoLayoutArgs{};
    const auto orphan = qs::AutoLayout::Create(gone, &notifier, {}, names, args, {}, {});
    gone.reset();
    const auto result = orphan->Execute();
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error().text, "attempting to lock song");
}

TEST_F(AutoLayoutRun, NewRestsAndBeamsAreSelectedWithTheNotesOnlyWhenBeamsAreMade)
{
    auto args = NoSteps();
    args.AutoRest = true;
    const auto first = Selected(0, 30, 120);
    const auto second = Selected(120, 30, 120);
    const auto late = Selected(720, 30, 120);
    ASSERT_TRUE(Run(args).has_value());
    ASSERT_EQ(RestObjects().size(), 2u);
    EXPECT_FALSE(IsSelected(RestObjects().front()));

    song->GetSelectList().Clear();
    for (const auto& rest : RestObjects()) Select(rest);
    for (const auto& note : {first, second, late}) Select(note);
    args.AutoBeam = true;
    ASSERT_TRUE(Run(args).has_value());
    ASSERT_EQ(Beams().size(), 1u);
    EXPECT_TRUE(IsSelected(Beams().front()));
    for (const auto& rest : RestObjects()) EXPECT_TRUE(IsSelected(rest));
    for (const auto& note : {first, second, late}) EXPECT_TRUE(IsSelected(note));
    EXPECT_EQ(song->GetSelectList().GetCount(), 6);
    EXPECT_TRUE(engine->GetUseList().empty());
}

TEST_F(AutoLayoutRun, RebuildingTheSelectionSkipsObjectsThatAreGone)
{
    const auto kept = Selected(0, 30);
    const auto gone = Selected(240, 30);
    Run(NoSteps());
    std::vector<unsigned> ids{static_cast<unsigned>(qs::test::NoteView(gone).GetId()),
                              static_cast<unsigned>(qs::test::NoteView(kept).GetId())};
    song->DetachFromList(qs::test::PersistableOf(gone), qs::ShouldDelete::Yes);
    engine->RebuildSelectionFromUseFlag(ids);
    EXPECT_TRUE(ids.empty());
    EXPECT_EQ(song->GetSelectList().GetCount(), 1);
    EXPECT_TRUE(IsSelected(kept));
}

// Without quantising the selection is as the user made it; splitting, even
// when it cuts nothing, hands it on rebuilt: the notes first.
TEST_F(AutoLayoutRun, SplittingWithoutQuantisingRebuildsTheSelectionEvenWhenNothingIsCut)
{
    const auto first = Selected(0, 30);
    const auto second = Selected(240, 30);
    ASSERT_TRUE(Tie(first, second));
    const auto tie = qs::test::NoteView(first).GetTieRight();
    ASSERT_TRUE(tie);
    song->GetSelectList().Clear();
    Select(std::dynamic_pointer_cast<qs::ISelectable>(tie));
    Select(second);
    Select(first);
    auto args = NoSteps();
    args.AutoSplit = true;
    ASSERT_TRUE(Run(args).has_value());
    EXPECT_EQ(Notes().size(), 2u);
    const auto& selected = song->GetSelectList().GetObjects();
    ASSERT_EQ(selected.size(), 3u);
    EXPECT_EQ(selected[0], qs::test::SelectableOf(second));
    EXPECT_EQ(selected[1], qs::test::SelectableOf(first));
    EXPECT_EQ(selected[2].get(), dynamic_cast<qs::ISelectable*>(tie.get()));
}

struct RebuildCase {
    const char* name;
    // Unselected notes beside the named objects: with many, the few ids are
    // looked up one by one; with none, the lists are walked.
    int others;
    // An id past the others that names nothing: far past them, it makes the
    // ids too spread for a walk.
    unsigned stray;
    bool walks;
};

class AutoLayoutRebuild : public AutoLayoutRun, public ::testing::WithParamInterface<RebuildCase> {};

// The note list's objects come first, then the other list's, each in the
// order of the ids, and an object named twice is selected once; an id whose
// object is gone, or that names nothing, selects nothing.
TEST_P(AutoLayoutRebuild, RebuildingTheSelectionTakesTheNotesFirstAndEachObjectOnce)
{
    for (int i = 0; i < GetParam().others; ++i) Unselected(960 + 10 * i, 30);
    const auto first = Selected(0, 30);
    const auto second = Selected(240, 30);
    const auto gone = Selected(480, 30);
    ASSERT_TRUE(Tie(first, second));
    const auto tie = qs::test::NoteView(first).GetTieRight();
    ASSERT_TRUE(tie);
    ASSERT_NE(song->GetExtrasList().FindObject(dynamic_cast<const qs::IPersistable*>(tie.get())),
              song->GetExtrasList().end());
    Run(NoSteps());
    const auto id = [](const auto& object) { return static_cast<unsigned>(qs::test::TieableOf(object)->GetId()); };
    const auto tieId = static_cast<unsigned>(tie->GetId());
    std::vector<unsigned> ids{tieId, id(gone), id(second), id(first), tieId, id(second), tieId + GetParam().stray};
    song->DetachFromList(qs::test::PersistableOf(gone), qs::ShouldDelete::Yes);
    EXPECT_EQ(qs::UsedEntries::WalksLists(song->GetNoteList(), song->GetExtrasList(), ids), GetParam().walks);
    engine->RebuildSelectionFromUseFlag(ids);
    EXPECT_TRUE(ids.empty());
    const auto& selected = song->GetSelectList().GetObjects();
    ASSERT_EQ(selected.size(), 3u);
    EXPECT_EQ(selected[0], qs::test::SelectableOf(second));
    EXPECT_EQ(selected[1], qs::test::SelectableOf(first));
    EXPECT_EQ(selected[2].get(), dynamic_cast<qs::ISelectable*>(tie.get()));
    EXPECT_FALSE(IsSelected(gone));
}

INSTANTIATE_TEST_SUITE_P(Paths, AutoLayoutRebuild,
                         ::testing::Values(RebuildCase{"WalkingTheLists", 0, 1, true},
                                           RebuildCase{"LookingUpEachIdInABigList", 100, 1, false},
                                           RebuildCase{"LookingUpEachIdFarApart", 0, 100000, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Quantising empties the selection while it replaces the notes: what it
// leaves alone (a note of a locked track) is selected again after it, with
// the new pieces and without the notes they replace.
TEST_F(AutoLayoutRun, QuantisingKeepsSelectedWhatItLeavesAloneAndSelectsThePiecesForTheNotes)
{
    const auto locked = AddTrack("Locked");
    const auto moved = Selected(10, 30, 230);
    const auto kept = AddNote({10, 32, 230, stave, locked});
    Select(kept);
    locked->SetEditable(false);
    auto args = NoSteps();
    args.VisualQuantise = true;
    ASSERT_TRUE(Run(args).has_value());
    EXPECT_FALSE(IsSelected(moved));
    EXPECT_TRUE(IsSelected(kept));
    EXPECT_EQ(qs::test::NoteView(kept).GetTick(), 10);
    int pieces = 0;
    for (const auto& [key, object] : song->GetNoteList()) {
        const auto note = std::dynamic_pointer_cast<qs::IMusicObjectView>(object);
        if (!note || !note->IsNote() || note == qs::test::ObjectOf(kept)) continue;
        EXPECT_TRUE(IsSelected(std::dynamic_pointer_cast<qs::ISelectable>(note)));
        ++pieces;
    }
    EXPECT_GE(pieces, 1);
    EXPECT_EQ(song->GetSelectList().GetCount(), pieces + 1);
}

// Visual quantising replaces each note by new pieces; the later steps must
// still find them.
TEST_F(AutoLayoutRun, TheStepsAfterVisualQuantisingWorkOnItsNewNotes)
{
    auto args = NoSteps();
    args.VisualQuantise = true;
    args.AutoBeam = true;
    Selected(0, 30, 120);
    Selected(120, 30, 120);
    ASSERT_TRUE(Run(args).has_value());
    ASSERT_EQ(Beams().size(), 1u);
    EXPECT_EQ(NoteTicksOf(Beams().front()).size(), 2u);
}

TEST_F(AutoLayoutRun, TheCommandIsOneUndoStepWithItsProgressAndLeavesTheEditModeAtNone)
{
    const auto first = Selected(0, 30, 120);
    const auto second = Selected(120, 30, 120);
    std::vector<std::string> texts;
    DisplayListOf(context)->SetRebuild(false);
    const auto result = qs::dlg::RunAutoLayoutCommand(context, AutoLayoutArgs{},
                                                      [&](const std::string& text) { texts.push_back(text); }, {});
    ASSERT_TRUE(result.has_value());
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), "Initialising...");
    EXPECT_EQ(texts.back(), "Setting beam orientations...");
    EXPECT_EQ(context.EditSettings().GetEditMode(), qs::EditMode::Null);
    EXPECT_TRUE(DisplayListOf(context)->GetRebuild());
    ASSERT_EQ(Beams().size(), 1u);

    song->Undo();
    EXPECT_TRUE(Beams().empty());
    EXPECT_EQ(Notes(), (std::vector<std::tuple<qs::Tick, qs::NotePitch, qs::Tick>>{{0, 30, 120}, {120, 30, 120}}));
}

struct UndoCase {
    const char* name;
    bool quantise;
};

class AutoLayoutUndo : public AutoLayoutRun, public ::testing::WithParamInterface<UndoCase> {};

// With quantising the run works on notes it made itself; without, on the
// notes that were there. Either way one Undo gives back the song as it was
// and Redo the laid-out song, every step having had work: tied notes to
// join, lengths to quantise, overlaps to cut, gaps to fill, seconds to flip,
// accidentals to spell and quavers to beam.
TEST_P(AutoLayoutUndo, UndoGivesBackTheSongExactlyAndRedoTheLaidOutSong)
{
    using qs::SharpOrFlat;
    ASSERT_TRUE(Tie(Selected(0, 30, 240), Selected(240, 30, 240)));
    Selected(480, 30, 100);
    Selected(600, 32, 110, SharpOrFlat::Sharp);
    Selected(960, 31, 700, SharpOrFlat::Sharp);
    Selected(960, 32, 120);
    Selected(1080, 33, 120, SharpOrFlat::Flat);
    Selected(1200, 33, 120, SharpOrFlat::Flat);
    Selected(2400, 35, 60);
    Selected(2460, 36, 60, SharpOrFlat::Natural);
    Unselected(2520, 30, 240);
    Selected(3000, 30, 960);
    auto args = AutoLayoutArgs{};
    args.VisualQuantise = GetParam().quantise;
    const auto before = Snapshot();

    ASSERT_TRUE(Run(args).has_value());
    const auto after = Snapshot();
    ASSERT_NE(after, before);
    ASSERT_FALSE(Beams().empty());
    ASSERT_FALSE(Rests().empty());
    ExpectUndoAndRedoGiveBack(before, after);
}

INSTANTIATE_TEST_SUITE_P(Notes, AutoLayoutUndo,
                         ::testing::Values(UndoCase{"MadeByQuantising", true}, UndoCase{"ThatWereThere", false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SelectionCase {
    const char* name;
    bool quantise;
    // A second run lays out again what the first laid out: old rests to
    // clear, notes already beamed and tied.
    int runs;
};

class AutoLayoutSelection : public AutoLayoutRun, public ::testing::WithParamInterface<SelectionCase> {
protected:
    // The objects of the note list, then those of the other list, each in the order they were made.
    std::vector<const qs::ISelectable*> FiledInOrderMade() const
    {
        std::vector<const qs::ISelectable*> filed;
        for (const auto* list : {&song->GetNoteList(), &song->GetExtrasList()}) {
            std::vector<std::pair<int, const qs::ISelectable*>> made;
            for (const auto& [key, object] : *list) {
                made.emplace_back(object->GetId(), dynamic_cast<const qs::ISelectable*>(object.get()));
            }
            std::ranges::sort(made);
            for (const auto& entry : made) filed.push_back(entry.second);
        }
        return filed;
    }

    std::vector<const qs::ISelectable*> SelectedObjects() const
    {
        std::vector<const qs::ISelectable*> selected;
        for (const auto& object : song->GetSelectList().GetObjects()) selected.push_back(object.get());
        return selected;
    }

    void SelectEveryObjectInOrderMade()
    {
        song->GetSelectList().Clear();
        for (const auto* list : {&song->GetNoteList(), &song->GetExtrasList()}) {
            std::vector<std::pair<int, std::shared_ptr<qs::ISelectable>>> made;
            for (const auto& [key, object] : *list) {
                made.emplace_back(object->GetId(), std::dynamic_pointer_cast<qs::ISelectable>(object));
            }
            std::ranges::sort(made, {}, [](const auto& entry) { return entry.first; });
            for (const auto& entry : made) Select(entry.second);
        }
    }
};

// Each step hands the selection on as a rebuild from the use list makes it:
// what the step left in place in the order it stood, then what it made in
// the order made, the note list's objects before the other list's. A
// selection of every object in the order made therefore ends as every object
// of the two lists (replaced notes and old rests gone; new pieces, ties,
// rests and beams in), each once, the note list's first, each list's in the
// order made.
TEST_P(AutoLayoutSelection, TheLaidOutSelectionIsEveryObjectOnceInTheOrderMade)
{
    ASSERT_TRUE(Tie(Selected(0, 30, 240), Selected(240, 30, 240)));
    Selected(480, 30, 100);
    Selected(600, 32, 110, qs::SharpOrFlat::Sharp);
    Selected(960, 31, 700, qs::SharpOrFlat::Sharp);
    Selected(960, 32, 120);
    Selected(1080, 33, 130);
    Selected(1200, 33, 110);
    Selected(2400, 35, 60);
    Selected(2460, 36, 60);
    Selected(3000, 30, 960);
    auto args = AutoLayoutArgs{};
    args.VisualQuantise = GetParam().quantise;
    for (int run = 0; run < GetParam().runs; ++run) {
        SelectEveryObjectInOrderMade();
        ASSERT_TRUE(Run(args).has_value());
        ASSERT_FALSE(Beams().empty());
        ASSERT_FALSE(Rests().empty());
        EXPECT_EQ(SelectedObjects(), FiledInOrderMade()) << "run " << run;
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, AutoLayoutSelection,
                         ::testing::Values(SelectionCase{"Quantising", true, 1},
                                           SelectionCase{"QuantisingALaidOutSong", true, 2},
                                           SelectionCase{"WithoutQuantising", false, 1},
                                           SelectionCase{"WithoutQuantisingALaidOutSong", false, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AutoLayoutRun, TheCommandWithoutASongReportsIt)
{
    CurrentSongOf(context).SetSong(nullptr);
    const auto result = qs::dlg::RunAutoLayoutCommand(context, AutoLayoutArgs{}, {}, {});
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error().text, "there is no song to lay out");
}

} // namespace
