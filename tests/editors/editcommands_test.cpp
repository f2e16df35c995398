// The Edit and Tools menus' commands on the selection, run headless: the
// scripted user plays each dialog, and every text typed is checked before
// the song changes.
#include <gtest/gtest.h>

#include <any>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "qscore/base/names/notevaluenames.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/editmode.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/istatefactory.h"
#include "qscore/context/isupportlists.h"
#include "qscore/context/iwindowports.h"
#include "qscore/context/pageviewstate.h"
#include "qscore/editors/edit/compresscommand.h"
#include "qscore/editors/edit/quantisecommand.h"
#include "qscore/editors/edit/regioncommands.h"
#include "qscore/editors/edit/selectioncommands.h"
#include "qscore/editors/edit/transposecommand.h"
#include "qscore/editors/edit/tupletcommand.h"
#include "qscore/editors/markings/clefeditor.h"
#include "qscore/editors/markings/tupletargs.h"
#include "qscore/editors/warning/warningargs.h"
#include "qscore/markings/clef.h"
#include "qscore/markings/keysig.h"
#include "qscore/markings/keysigutils.h"
#include "qscore/markings/triplet.h"
#include "qscore/objects/tiewarning.h"
#include "qscore/song/iselectlist.h"
#include "testsupport/editors/markingeditorfixture.h"
#include "testsupport/songkitkinds.h"

namespace qs::test {
namespace {

// Four crotchets climbing from the treble stave's middle line.
class EditCommandsTest : public MarkingEditorFixture {
protected:
    EditCommandsTest()
    {
        // The settings as the program reads them at start: the note-value names among them.
        context.ReadSettings();
        context.PageGeometry().SetLineGap(kLineGap);
        // The ticks are 10, 250, 490 and 730: each note lies 10 past a multiple of 240, which
        // gives quantising something to correct. The results expected further down are worked out
        // from these numbers.
        for (int i = 0; i < 4; ++i) notes.push_back(AddNote({.tick = 240 * i + 10, .pitch = 35 + i, .stave = stave}));
    }

    // Adds to whatever is already selected and clears nothing, so a test that wants a fresh
    // selection has to empty the list first.
    void Select(const std::vector<std::shared_ptr<Note>>& chosen)
    {
        for (const auto& note : chosen) song->GetSelectList().AddObject(note);
    }
    // A null stave is allowed and means that no stave is current, which is how a test brings about
    // the refusals that depend on one.
    void SetCurrentStave(const std::shared_ptr<Stave>& current)
    {
        context.Ports().GetStateFactory()->GetState().current.stave = current;
    }
    [[nodiscard]] int NoteCount() const { return static_cast<int>(song->GetNoteList().size()); }

    // Answers the transpose question as given (counting it), then plays the Transpose dialog.
    void PlayTranspose(bool answerQuestion, bool dontAskAgain, std::function<void(dlg::TransposeArgs&)> change)
    {
        // One handler serves both dialogs and tells them apart by id, because the command may open
        // the question and then the dialog in a single run. The two records arrive differently:
        // the question's as a plain pointer to its arguments, the dialog's wrapped in a request.
        // The answers are captured by value since the handler runs after this method has returned.
        ui.SetDialogHandler([=, this](int id, std::any& record) {
            if (id == dlg::kWarningDialogId) {
                ++questions;
                auto* args = std::any_cast<dlg::WarningArgs*>(record);
                args->dontShowAgain = dontAskAgain;
                return answerQuestion ? platform::Answer::Ok : platform::Answer::Cancel;
            }
            auto* request = dlg::RequestOf<dlg::TransposeArgs>(record);
            if (id != dlg::kTransposeDialogId || request == nullptr) return platform::Answer::Cancel;
            // Copied before the change is applied, so it holds what the dialog opened with and not
            // what the user made of it. It stays empty when the question was refused and the
            // dialog never opened.
            shown = *request->record;
            if (change) change(*request->record);
            return platform::Answer::Ok;
        });
    }

    // In tick order. The shared pointers keep a note readable here even after a command has taken
    // it out of the song.
    std::vector<std::shared_ptr<Note>> notes;
    // Runs on over several PlayTranspose calls within a test, so expectations on it are totals.
    int questions{0};
};

TEST_F(EditCommandsTest, QuantiseTakesANoteValueFromTheListAndRefusesAnyOtherText)
{
    const auto* names = context.SupportLists().GetNoteNames();
    ASSERT_NE(names, nullptr);
    dlg::QuantiseArgs args = dlg::MakeQuantiseArgs(names);
    EXPECT_EQ(args.quantiseValue.strings.size(), names->size());
    // No row is chosen at first; the user has to pick or type a value.
    EXPECT_EQ(args.quantiseValue.selIndex, -1);

    struct Case {
        std::string value;
        int noteLengths;
        std::optional<Tick> ticks;
        NoteLengthMode mode;
    };
    const std::string crotchet = names->Entries()[9].first;
    // An empty value is accepted and gives 0 ticks, whereas text that matches no entry is refused.
    // For the lengths, 2 uses the quantise value, 1 rounds to the nearest note, and -1, no choice
    // made, leaves them alone just as 0 does.
    const std::vector<Case> cases{
        {"", 0, 0, NoteLengthMode::LeaveAlone},
        {crotchet, 2, names->Entries()[9].second, NoteLengthMode::UseQuantiseValue},
        {crotchet, 1, names->Entries()[9].second, NoteLengthMode::RoundToNearestNote},
        {crotchet, -1, names->Entries()[9].second, NoteLengthMode::LeaveAlone},
        {"Crotchet and a bit", 0, std::nullopt, NoteLengthMode::LeaveAlone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        args.quantiseValue.selection = c.value;
        args.noteLengths = c.noteLengths;
        const auto edit = dlg::ConvertQuantiseArgs(args, names);
        ASSERT_EQ(edit.has_value(), c.ticks.has_value());
        if (!edit) continue;
        EXPECT_EQ(edit->value, *c.ticks);
        EXPECT_EQ(edit->noteLengths, c.mode);
    }
}

TEST_F(EditCommandsTest, QuantiseMovesTheSelectedNotesInOneStepAndABadValueChangesNothing)
{
    Select(notes);
    const std::string crotchet = context.SupportLists().GetNoteNames()->Entries()[9].first;
    const int before = UndoCount();
    // Writing the selection directly stands for typed text that is in no list row; the second run
    // below uses Select to take a real entry. Both ask for the position to be adjusted, so only
    // the value decides whether anything moves.
    PlayUser<dlg::QuantiseArgs>(dlg::kQuantiseDialogId, platform::Answer::Ok, [](dlg::QuantiseArgs& args) {
        args.quantiseValue.selection = "a typo";
        args.adjustPosition = true;
    });
    EXPECT_FALSE(dlg::RunQuantiseCommand(ui, context));
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"\"a typo\" is not a note value."});
    EXPECT_EQ(UndoCount(), before);
    EXPECT_EQ(notes[1]->GetTick(), 250);

    PlayUser<dlg::QuantiseArgs>(dlg::kQuantiseDialogId, platform::Answer::Ok, [crotchet](dlg::QuantiseArgs& args) {
        args.quantiseValue.Select(crotchet);
        args.adjustPosition = true;
    });
    EXPECT_TRUE(dlg::RunQuantiseCommand(ui, context));
    EXPECT_EQ(UndoCaption(), "Quantise");
    // The note at 250 is 10 past the grid line at 240 and so moves back to it. The single Undo
    // below must bring 250 back, which shows that the whole command is one step.
    EXPECT_EQ(notes[1]->GetTick(), 240);
    EXPECT_EQ(context.EditSettings().GetEditMode(), EditMode::Null);
    song->Undo();
    EXPECT_EQ(notes[1]->GetTick(), 250);
}

TEST_F(EditCommandsTest, TransposeFieldsAreWholeNumbersWithinTheirRanges)
{
    // An empty total marks a refusal, and only then is the message compared.
    struct Case {
        std::string octaves;
        std::string semitones;
        std::optional<int> total;
        std::string message;
    };
    // An octave counts 12 semitones: 1 and -2 give 12 - 2 = 10, and -10 with +100 gives -120 + 100
    // = -20. Blanks around a number, one leading plus and an empty field are accepted; a second
    // sign or trailing words are not. 11 and 101 lie one past their limits and get the range
    // message, while 99999999999 does not fit an int and is reported as no whole number at all.
    const std::vector<Case> cases{
        {"1", "-2", 10, ""},
        {"0", "0", 0, ""},
        {"-10", "+100", -20, ""},
        {"", " 3 ", 3, ""},
        {"1", "", 12, ""},
        {"11", "0", std::nullopt, "m_octave must be between -10 and 10."},
        {"one", "0", std::nullopt, "value must be a whole number"},
        {"0", "101", std::nullopt, "Semitones must be between -100 and 100."},
        {"0", "3 semitones", std::nullopt, "value must be a whole number"},
        {"0", "+-5", std::nullopt, "value must be a whole number"},
        {"0", "99999999999", std::nullopt, "value must be a whole number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.octaves + " " + c.semitones);
        dlg::TransposeArgs args = dlg::MakeTransposeArgs(KeySigType::CMajor, false);
        args.octaves = c.octaves;
        args.semitones = c.semitones;
        const auto edit = dlg::ConvertTransposeArgs(args);
        ASSERT_EQ(edit.has_value(), c.total.has_value());
        if (edit) {
            EXPECT_EQ(edit->delta.semitones, *c.total);
        } else {
            EXPECT_EQ(edit.error(), c.message);
        }
    }
}

TEST_F(EditCommandsTest, TheTransposeKeyListMovesBetweenKeysTheShorterWay)
{
    // C major comes first, then the seven sharp keys at 1 to 7, then the seven flat keys at 8 to
    // 14: 1 + 7 + 7 = 15. The dialog's own list has the unknown key after these, so its last row
    // is not a key from this order.
    const auto order = dlg::TransposeKeyOrder();
    ASSERT_EQ(order.size(), 15U);
    EXPECT_EQ(order.front(), KeySigType::CMajor);
    EXPECT_EQ(order[7], KeySigType::CSharpMajor);
    EXPECT_EQ(order[8], KeySigType::FMajor);
    EXPECT_EQ(order.back(), KeySigType::CFlatMajor);
    EXPECT_EQ(dlg::MakeTransposeArgs(KeySigType::CMajor, false).keySignature.strings.back(), dlg::kUnknownKey);

    // Of the two ways to the new tonic the one with fewer semitones wins. From C to G that is 5
    // down and not 7 up; from C to F it is 5 up and not 7 down; from D to C it is 2 down and not
    // 10 up.
    EXPECT_EQ(dlg::SemitonesToKey(KeySigType::CMajor, KeySigType::GMajor), -5);
    EXPECT_EQ(dlg::SemitonesToKey(KeySigType::CMajor, KeySigType::FMajor), 5);
    EXPECT_EQ(dlg::SemitonesToKey(KeySigType::GMajor, KeySigType::DMajor), -5);
    EXPECT_EQ(dlg::SemitonesToKey(KeySigType::DMajor, KeySigType::CMajor), -2);
    // The last argument picks the spelling, true for sharps and false for flats: six semitones
    // above C is F sharp with the one and G flat with the other. C major needs neither, so it is
    // found with false as well.
    EXPECT_EQ(dlg::KeyAfterSemitones(KeySigType::CMajor, 7, true), KeySigType::GMajor);
    EXPECT_EQ(dlg::KeyAfterSemitones(KeySigType::CMajor, 6, true), KeySigType::FSharpMajor);
    EXPECT_EQ(dlg::KeyAfterSemitones(KeySigType::CMajor, 6, false), KeySigType::GFlatMajor);
    EXPECT_EQ(dlg::KeyAfterSemitones(KeySigType::DMajor, -2, false), KeySigType::CMajor);
    // A tonic with no key in the chosen spelling has no key: the other spelling does not stand in.
    EXPECT_EQ(dlg::KeyAfterSemitones(KeySigType::CMajor, 2, false), std::nullopt);
    // Five semitones above C is F, which is a flat key, so asking for sharps finds nothing.
    EXPECT_EQ(dlg::KeyAfterSemitones(KeySigType::CMajor, 5, true), std::nullopt);
}

TEST_F(EditCommandsTest, TheCurrentKeyIsTheOneInForceWhereTheMusicStarts)
{
    AddKeySig(stave, 480, KeySigType::DMajor);
    // With nothing selected and no current stave there is no place to read a key from, so the
    // answer is empty and not a default key.
    EXPECT_EQ(dlg::FindCurrentKey(*song, context), std::nullopt);
    SetCurrentStave(stave);
    EXPECT_EQ(dlg::FindCurrentKey(*song, context), KeySigType::DMajor);
    // The earlier of the two notes decides. It lies at 250, before the change at 480, so D major
    // does not count yet, although the later note at 730 is already under it.
    Select({notes[1], notes[3]});
    EXPECT_EQ(dlg::FindCurrentKey(*song, context), KeySigType::CMajor);
    // Without this the note at 250 would stay selected and go on deciding the key.
    song->GetSelectList().Clear();
    Select({notes[3]});
    EXPECT_EQ(dlg::FindCurrentKey(*song, context), KeySigType::DMajor);
}

TEST_F(EditCommandsTest, TransposeWithoutAStaveForTheKeyEndsWithoutAskingOrChanging)
{
    const int before = UndoCount();
    // The script would accept both the question and the dialog, so the false result and the empty
    // prompts show that the command stopped before either.
    PlayTranspose(true, false, [](dlg::TransposeArgs& args) { args.semitones = "2"; });
    EXPECT_FALSE(dlg::RunTransposeCommand(ui, context));
    EXPECT_EQ(questions, 0);
    EXPECT_TRUE(ui.Prompts().empty());
    EXPECT_EQ(UndoCount(), before);
}

TEST_F(EditCommandsTest, TransposeAsksFirstWithoutKeySignaturesAndTheQuestionCanBeSwitchedOff)
{
    Select(notes);
    const NotePitch pitch = notes[0]->GetPitch();
    // A refused question ends the command: the dialog is not opened, which the empty record below
    // proves.
    PlayTranspose(false, false, {});
    EXPECT_FALSE(dlg::RunTransposeCommand(ui, context));
    EXPECT_EQ(questions, 1);
    EXPECT_FALSE(shown.has_value());
    EXPECT_EQ(notes[0]->GetPitch(), pitch);

    PlayTranspose(true, true, [](dlg::TransposeArgs& args) { args.octaves = "1"; });
    EXPECT_TRUE(dlg::RunTransposeCommand(ui, context));
    EXPECT_EQ(questions, 2);
    // Ticking the box in the question clears this flag, and the flag is what later runs go by.
    EXPECT_FALSE(context.Services().GetControlFlags()->showTransposeWarning);
    EXPECT_EQ(UndoCaption(), "Transpose");
    // Pitches here count staff steps, seven to the octave, while the transpose amount counts
    // semitones. One octave is therefore 12 in the edit but 7 on the note.
    EXPECT_EQ(notes[0]->GetPitch(), pitch + 7);
    EXPECT_FALSE(std::any_cast<dlg::TransposeArgs>(shown).transposeKeySignatures);

    // Switched off: straight to the dialog; a bad text there changes nothing.
    SetCurrentStave(stave);
    const int before = UndoCount();
    // A question would again be accepted and counted, so the total staying at 2 shows that it was
    // not asked. The refusal then comes from the text alone.
    PlayTranspose(true, false, [](dlg::TransposeArgs& args) { args.semitones = "lots"; });
    EXPECT_FALSE(dlg::RunTransposeCommand(ui, context));
    EXPECT_EQ(questions, 2);
    EXPECT_EQ(UndoCount(), before);
    EXPECT_EQ(ui.Texts().back(), "value must be a whole number");
}

TEST_F(EditCommandsTest, WithAKeySignatureSelectedTransposeDoesNotAskAndMovesTheKeyToo)
{
    const auto keySig = AddKeySig(stave, 0, KeySigType::CMajor);
    Select(notes);
    // The key signature in the selection settles what the question would have asked: the dialog
    // opens with key signatures included, and the selected C major moves up two semitones to D
    // major with the notes.
    song->GetSelectList().AddObject(keySig);
    PlayTranspose(true, false, [](dlg::TransposeArgs& args) { args.semitones = "2"; });
    EXPECT_TRUE(dlg::RunTransposeCommand(ui, context));
    EXPECT_EQ(questions, 0);
    EXPECT_TRUE(std::any_cast<dlg::TransposeArgs>(shown).transposeKeySignatures);
    EXPECT_EQ(keySig->GetKeySigType(), KeySigType::DMajor);
}

TEST_F(EditCommandsTest, RegionLengthsAreCheckedBeforeTheSongChanges)
{
    struct Case {
        std::string length;
        int staves;
        // bar, beat and tick; empty when refused
        std::optional<std::array<int, 3>> expected;
    };
    // The parts are bar, beat and tick, divided by colons, and those left out count 0, so an empty
    // text is a length of nothing and is accepted. Words, a negative number and a part too large
    // for an int are refused.
    const std::vector<Case> cases{
        {"1", 0, std::array{1, 0, 0}},      {"0:2", 1, std::array{0, 2, 0}}, {"2:1:120", 1, std::array{2, 1, 120}},
        {"", 1, std::array{0, 0, 0}},       {"two", 1, std::nullopt},        {"-1", 1, std::nullopt},
        {"1:99999999999", 1, std::nullopt},
    };
    SetCurrentStave(stave);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        const auto edit = dlg::ConvertRegionLengthArgs({c.length, c.staves}, context);
        ASSERT_EQ(edit.has_value(), c.expected.has_value());
        if (!edit) {
            // The message has to quote what was typed, so the user can tell which entry was
            // refused.
            EXPECT_NE(edit.error().find(c.length), std::string::npos);
            continue;
        }
        EXPECT_EQ((std::array{edit->length.bar, edit->length.beat, edit->length.tick}), *c.expected);
        // Choice 0 ties the edit to the current stave, while choice 1 leaves the stave null.
        EXPECT_EQ(edit->stave, c.staves == 0 ? stave : nullptr);
    }
    // Only choice 0 needs a current stave. With none set the same length is refused for it and
    // still accepted for choice 1.
    SetCurrentStave(nullptr);
    EXPECT_FALSE(dlg::ConvertRegionLengthArgs({"1", 0}, context));
    EXPECT_TRUE(dlg::ConvertRegionLengthArgs({"1", 1}, context));
}

TEST_F(EditCommandsTest, DeleteRegionRemovesFromTheCurrentPositionOrShowsWhyNot)
{
    SetCurrentStave(stave);
    const int before = UndoCount();
    // The number is good but the word after it is not part of a length, so the whole text is
    // refused before the song is touched.
    PlayUser<dlg::RegionLengthArgs>(dlg::kDeleteRegionDialogId, platform::Answer::Ok,
                                    [](dlg::RegionLengthArgs& args) { args.length = "1 bar"; });
    EXPECT_FALSE(dlg::RunDeleteRegionCommand(ui, context));
    ASSERT_EQ(ui.Texts().size(), 1U);
    EXPECT_EQ(UndoCount(), before);
    EXPECT_EQ(NoteCount(), 4);

    PlayUser<dlg::RegionLengthArgs>(dlg::kDeleteRegionDialogId, platform::Answer::Ok,
                                    [](dlg::RegionLengthArgs& args) { args.length = "0:2"; });
    EXPECT_TRUE(dlg::RunDeleteRegionCommand(ui, context));
    EXPECT_EQ(UndoCaption(), "Delete Region");
    EXPECT_EQ(NoteCount(), 2);
    // Two beats are 480 ticks. The notes at 10 and 250 lie inside that stretch and go, and the one
    // at 490 closes up to 490 - 480 = 10.
    EXPECT_EQ(notes[2]->GetTick(), 10);
}

TEST_F(EditCommandsTest, InsertRegionRefusesALengthPastTheLastTickAndSaysSo)
{
    const int before = UndoCount();
    PlayUser<dlg::RegionLengthArgs>(dlg::kInsertRegionDialogId, platform::Answer::Ok, [](dlg::RegionLengthArgs& args) {
        // This is a well-formed number of bars, so it is refused for its size and not for its
        // spelling. Choosing 1 for the staves matters too: no stave is current here, and choice 0
        // would be refused for that reason first.
        args.length = "999999";
        args.staves = 1;
    });
    EXPECT_FALSE(dlg::RunInsertRegionCommand(ui, context));
    ASSERT_EQ(ui.Texts().size(), 1U);
    EXPECT_NE(ui.Texts()[0].find("past the last tick a song can hold"), std::string::npos);
    EXPECT_EQ(UndoCount(), before);
    // The last note would be the first to run past the end, so its unchanged tick shows that no
    // shift was begun.
    EXPECT_EQ(notes[3]->GetTick(), 730);
}

TEST_F(EditCommandsTest, ShiftAndCompressRefuseNumbersOutOfRange)
{
    // Both limits belong to the range; 1001 on the next line is the first value outside it.
    EXPECT_TRUE(dlg::ConvertShiftArgs({"-1000", "1000"}));
    EXPECT_EQ(dlg::ConvertShiftArgs({"1001", "0"}).error(), "value must be in range -1000 to 1000");
    EXPECT_EQ(dlg::ConvertShiftArgs({"0", "two"}).error(), "value must be a whole number");
    EXPECT_EQ(dlg::ConvertShiftArgs({"0", "+-1"}).error(), "value must be a whole number");
    // An empty field counts 0, as in every number field.
    EXPECT_EQ(dlg::ConvertShiftArgs({"", "2"})->bars, 0);
    EXPECT_TRUE(dlg::ConvertCompressArgs({50, 200, true, true, true}));
    // A first factor of 0 is refused, unlike a second factor of 0, which is accepted below.
    EXPECT_FALSE(dlg::ConvertCompressArgs({0, 100, true, true, true}));
    // A pitch factor of 0 gathers the notes on the reference pitch: no fault.
    EXPECT_TRUE(dlg::ConvertCompressArgs({100, 0, true, true, true}));
    // Expanding has no upper limit.
    EXPECT_TRUE(dlg::ConvertCompressArgs({100000, 5000, true, true, true}));

    Select(notes);
    PlayUser<dlg::ShiftArgs>(dlg::kShiftDialogId, platform::Answer::Ok, [](dlg::ShiftArgs& args) { args.beats = "1"; });
    EXPECT_TRUE(dlg::RunShiftCommand(ui, context));
    EXPECT_EQ(UndoCaption(), "Shift");
    // One beat is 240 ticks, so the note at 10 lands on 250.
    EXPECT_EQ(notes[0]->GetTick(), 250);
}

TEST_F(EditCommandsTest, ClearRemovesTheSelectionInOneStepThatUndoes)
{
    // With nothing selected the command reports false, so a caller can tell that there was nothing
    // to clear.
    EXPECT_FALSE(dlg::ClearSelection(context));
    Select({notes[0], notes[2]});
    EXPECT_TRUE(dlg::ClearSelection(context));
    EXPECT_EQ(UndoCaption(), "Clear");
    EXPECT_EQ(NoteCount(), 2);
    // The selection has to be emptied with the notes, or it would go on holding objects that are
    // no longer in the song.
    EXPECT_TRUE(song->GetSelectList().IsEmpty());
    EXPECT_EQ(context.EditSettings().GetEditMode(), EditMode::Null);
    song->Undo();
    EXPECT_EQ(NoteCount(), 4);
}

// Every stave keeps the clef its pitches are read from, unless the stave
// itself goes in the same clear.
TEST_F(EditCommandsTest, ClearKeepsEachStavesOpeningClefUnlessTheStaveGoesToo)
{
    const auto lower = AddStave("Lower", 2);
    AddClef(lower, 0, ClefType::Bass);
    const auto later = AddClef(stave, 480, ClefType::Alto);
    // Asks whether any clef is in force at tick 0 on the given stave. A clef further on, such as
    // the one at 480, does not count as an opening one.
    const auto opening = [this](const std::shared_ptr<Stave>& on) {
        return bl::KeySigUtils::ClefForTick(song->GetKeySigList(), 0, on.get()).has_value();
    };
    ASSERT_TRUE(opening(stave) && opening(lower));
    song->SelectAll();
    EXPECT_TRUE(dlg::ClearSelection(context));
    EXPECT_EQ(NoteCount(), 0);
    EXPECT_TRUE(opening(stave));
    EXPECT_TRUE(opening(lower));
    // The later clef is an ordinary object and goes with the rest, so what was kept is the opening
    // clef and not clefs in general. The pointer is still good for the search because the test
    // holds the clef.
    EXPECT_EQ(song->GetKeySigList().FindObject(later.get()), song->GetKeySigList().end());

    song->SelectAll();
    // The stave is added by hand because selecting everything was not enough to lose its opening
    // clef in the first half. Now the lower stave goes and takes its clef along, while the upper
    // one keeps its own.
    song->GetSelectList().AddObject(lower);
    EXPECT_TRUE(dlg::ClearSelection(context));
    EXPECT_TRUE(opening(stave));
    EXPECT_FALSE(opening(lower));
}

TEST_F(EditCommandsTest, HideAndShowSelectedChangeOnlyWhatDiffersInOneStep)
{
    Select({notes[0], notes[1]});
    dlg::SetSelectionVisible(context, false);
    EXPECT_EQ(UndoCaption(), "Hide selected");
    EXPECT_FALSE(notes[0]->IsVisible());
    EXPECT_FALSE(notes[1]->IsVisible());
    EXPECT_TRUE(notes[2]->IsVisible());
    song->Undo();
    EXPECT_TRUE(notes[0]->IsVisible());

    // After the undo every note is visible again, so showing them finds no difference. A step is
    // still named in the undo list, but nothing is refreshed.
    refreshed.clear();
    dlg::SetSelectionVisible(context, true);
    EXPECT_EQ(UndoCaption(), "Show selected");
    EXPECT_TRUE(refreshed.empty());
}

TEST_F(EditCommandsTest, TheTupletCommandOffersOneNumberPerStepAndMakesTheTupletInOneStep)
{
    // An empty selection offers no steps to count, so there is no prototype to edit.
    EXPECT_EQ(dlg::MakeTupletPrototype(context, song), nullptr);
    Select({notes[0], notes[1], notes[2]});
    const auto prototype = dlg::MakeTupletPrototype(context, song);
    ASSERT_NE(prototype, nullptr);
    // Three notes at three different ticks make three steps, hence the 3.
    EXPECT_EQ(prototype->GetNumberToShow(), 3);

    PlayUser<dlg::TupletArgs>(dlg::kTupletDialogId, platform::Answer::Cancel);
    const int before = UndoCount();
    // The callback would answer no to a tie warning. On Cancel the prototype is dropped and must
    // leave no undo step behind.
    EXPECT_FALSE(dlg::RunTupletCommand(ui, context, [](TieWarning) { return false; }));
    EXPECT_EQ(UndoCount(), before);

    PlayUser<dlg::TupletArgs>(dlg::kTupletDialogId, platform::Answer::Ok);
    EXPECT_TRUE(dlg::RunTupletCommand(ui, context, [](TieWarning) { return false; }));
    EXPECT_EQ(UndoCaption(), "Tuplet");
    // The finished tuplet is reached from its first note, which shows that it was joined to the
    // notes and not merely added to the song.
    const auto made = std::dynamic_pointer_cast<Triplet>(notes[0]->GetTripletRight());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetNumberToShow(), 3);
}

TEST_F(EditCommandsTest, TheClefSizeIsAWholeNumberKeptWithinItsRange)
{
    struct Case {
        std::string text;
        std::optional<int> percent;
    };
    // A number out of range is pulled to the nearer limit, not refused as in the transpose fields:
    // 250 becomes 200, and 5 and 0 become 10. An empty text is refused here, where those fields
    // take it as 0.
    const std::vector<Case> cases{{"80", 80}, {"250", 200},       {"5", 10},
                                  {"0", 10},  {"", std::nullopt}, {"big", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto converted = dlg::ConvertClefArgs({c.text});
        ASSERT_EQ(converted.has_value(), c.percent.has_value());
        if (converted) {
            EXPECT_EQ(*converted, *c.percent);
        }
    }

    const auto clef = AddClef(stave, 960, ClefType::Bass, 80);
    PlayUser<dlg::ClefArgs>(dlg::kClefDialogId, platform::Answer::Ok,
                            [](dlg::ClefArgs& args) { args.displaySize = "300"; });
    // Edit Clef is not refused while the song plays.
    SetPlaying(true);
    EXPECT_TRUE(dlg::EditClef(Editors(), *clef));
    SetPlaying(false);
    // The record as the dialog opened with it, taken before the user's 300 was written in. That
    // 300 is then held to 200 on the clef.
    EXPECT_EQ(std::any_cast<dlg::ClefArgs>(shown).displaySize, "80");
    EXPECT_EQ(clef->GetScalePercent(), 200);
    EXPECT_EQ(UndoCaption(), "Edit Clef");
    song->Undo();
    EXPECT_EQ(clef->GetScalePercent(), 80);
}

} // namespace
} // namespace qs::test
