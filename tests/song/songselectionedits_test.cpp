/*
 * Runs the song's editing operations on small hand-built scores and checks both the resulting
 * objects and the trace left in the undo history. A typical test places objects with the fixture's
 * helpers, puts some in the song's select list, calls one operation and reads back through views;
 * many then undo and read again. For operations on a selection, selecting has to come before the
 * call, and objects left out of the list serve as controls. Transposition has the largest share,
 * with a reader that turns written notes into sounds so that spelling can be judged by what a
 * player would hear.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <boost/signals2/connection.hpp>

#include "qscore/base/pitchconversion.h"
#include "qscore/context/dialogargs/editselectedargs.h"
#include "qscore/markings/deltakeysig.h"
#include "qscore/markings/ikeysigview.h"
#include "qscore/markings/ilyricview.h"
#include "qscore/markings/keysig.h"
#include "qscore/markings/transposetype.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/objects/inoteview.h"
#include "qscore/objects/iselectable.h"
#include "qscore/objects/itieable.h"
#include "qscore/objects/note.h"
#include "qscore/objects/noteeditterms.h"
#include "qscore/objects/quantisesettings.h"
#include "qscore/objects/smartquantiseprops.h"
#include "qscore/objects/tiewarning.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/lyriceditdata.h"
#include "qscore/song/track.h"
#include "testsupport/kitnotes.h"
#include "testsupport/kitsigns.h"
#include "testsupport/kitviews.h"
#include "testsupport/markingsfixture.h"
#include "testsupport/untouchedargs.h"

namespace qs::test {
namespace {

// Adds selecting and reading shortcuts to the markings fixture. The song, the default stave, the
// undo manager and the notifier come from the base class, so a test changes the same song that
// these helpers read.
class SongSelectionEdits : public MarkingsFixture {
protected:
    // Adds a note on the fixture's stave and selects it at once. The defaults give a C (35) one
    // crotchet long, 240 ticks, with no track. Pitches count staff steps rather than semitones, so
    // 36 is D, 37 is E and an octave is 7.
    std::shared_ptr<Note> SelectedNote(Tick tick, NotePitch pitch = 35, Tick duration = 240,
                                       const std::shared_ptr<Track>& track = {})
    {
        auto note = AddNote({.tick = tick, .pitch = pitch, .duration = duration, .stave = stave, .track = track});
        song->GetSelectList().AddObject(Selectable(note));
        return note;
    }
    void Select(const std::shared_ptr<MusicObjectImpl>& object) { song->GetSelectList().AddObject(Selectable(object)); }
    // A rest (an ornament of the rest's character code) of no track at the place.
    std::shared_ptr<MusicObjectImpl> AddRest(Tick tick, NotePitch pitch, const std::shared_ptr<Stave>& on)
    {
        return AddOrnamentAt(Services(), on, tick, pitch, 113);
    }
    // The object must be a lyric, because the result of AsLyric is dereferenced straight away.
    static const ILyricView& Words(const std::shared_ptr<MusicObjectImpl>& lyric)
    {
        return *AsLyric(*ObjectView(lyric));
    }

    // Reads the caption of the step that an undo would take back next, which tells a test whether
    // its operation opened a step of its own.
    std::string LastCaption() const { return undoManager.GetUndo().GetUndoCaption(); }
    // Arguments that leave the selection as it is. A test overwrites just the fields it is about,
    // so any other change to a note would come from the operation itself.
    static data::EditSelectedArgs Untouched() { return UntouchedEditSelectedArgs(); }
};

TEST_F(SongSelectionEdits, QuantiseWithNothingToDoOpensNoStep)
{
    // Tick 59 lies off the 120 grid and would move to 0 if a pass ran, so the unchanged tick at
    // the end proves something.
    auto note = SelectedNote(59, 35, 50);
    const int before = UndoCount();
    // Three ways of asking for nothing: a grid of zero, a negative grid, and a usable grid with
    // both the flag off and the lengths left alone.
    song->Quantise({0, true, NoteLengthMode::UseQuantiseValue}, DoubleDotted::Yes);
    song->Quantise({-120, true, NoteLengthMode::UseQuantiseValue}, DoubleDotted::Yes);
    song->Quantise({120, false, NoteLengthMode::LeaveAlone}, DoubleDotted::Yes);
    EXPECT_EQ(UndoCount(), before);
    EXPECT_EQ(NoteView(note).GetTick(), 59);
}

TEST_F(SongSelectionEdits, QuantiseChangesEverySelectedNoteAsOneStep)
{
    auto first = SelectedNote(59, 35, 50);
    auto second = SelectedNote(250, 36, 100);
    auto other = SelectedNote(700, 37, 100);
    // Taken out of the selection again to act as a control: on a 120 grid, tick 700 would
    // otherwise go to 720.
    song->GetSelectList().RemoveObject(Selectable(other));
    // The rest is selected and off the grid, where 120 is the nearest line, yet must stay at 130:
    // quantising applies to notes.
    auto rest = AddRest(130, 35, stave);
    Select(rest);

    // Starts go to the nearest multiple of 120 and lengths become the grid value. Tick 59 is just
    // under the halfway point of 60 and falls to 0, 250 falls to 240, and the lengths 50 and 100
    // both become 120.
    song->Quantise({120, true, NoteLengthMode::UseQuantiseValue}, DoubleDotted::Yes);
    EXPECT_EQ(LastCaption(), "Quantise");
    EXPECT_EQ(NoteView(first).GetTick(), 0);
    EXPECT_EQ(NoteView(first).GetDuration(), 120);
    EXPECT_EQ(NoteView(second).GetTick(), 240);
    EXPECT_EQ(NoteView(second).GetDuration(), 120);
    EXPECT_EQ(NoteView(other).GetTick(), 700);
    EXPECT_EQ(ObjectView(rest)->GetTick(), 130);

    // A single undo has to bring back both notes, which shows that they were changed in one step.
    song->Undo();
    EXPECT_EQ(NoteView(first).GetTick(), 59);
    EXPECT_EQ(NoteView(first).GetDuration(), 50);
    EXPECT_EQ(NoteView(second).GetTick(), 250);
}

TEST_F(SongSelectionEdits, RoundingToNoteValuesRunsWithoutAGrid)
{
    auto note = SelectedNote(59, 35, 230);
    // A zero grid stops the quantise-value mode, but rounding to note values needs no grid: 230
    // ticks become the crotchet of 240.
    song->Quantise({0, false, NoteLengthMode::RoundToNearestNote}, DoubleDotted::Yes);
    EXPECT_EQ(LastCaption(), "Quantise");
    EXPECT_EQ(NoteView(note).GetDuration(), 240);
}

TEST_F(SongSelectionEdits, TheLayoutsQuantisePassesOpenNoStep)
{
    auto audio = SelectedNote(0, 35, 45);
    int opened = 0;
    // Counts the requests to open an undo step. The handler holds a reference to the local
    // counter, so it is disconnected before the test ends, as the fixture's notifier outlives that
    // variable.
    auto connection = notifier.ConnectKey("StartNewOperation", false, [&](std::string) { ++opened; });
    const SmartQuantiseProps props{true, 0, 0, 0};
    song->AudioQuantiseSelected(&props, 240);
    EXPECT_EQ(NoteView(audio).GetDuration(), 60);
    // The visual pass replaces the note instead of changing it, so a pointer kept from before no
    // longer leads to an object in the note list. The test still holds the old note, so its
    // address cannot be reused by the new one.
    song->VisualQuantiseSelected(&props, 240);
    // Written again as a new note in its place.
    EXPECT_EQ(song->GetNoteList().FindObject(Persistable(audio).get()), song->GetNoteList().end());
    connection.disconnect();
    EXPECT_EQ(opened, 0);
}

TEST_F(SongSelectionEdits, TransposeMovesEverySelectedObjectOnAStaveAsOneStep)
{
    auto locked = AddTrack("Locked");
    auto note = SelectedNote(0, 37); // E
    auto lockedNote = SelectedNote(240, 37, 240, locked);
    // Locked after its note has been added and selected, so the note is in the selection and it is
    // the track's state that keeps it at 37.
    locked->SetEditable(false);
    auto rest = AddRest(480, 37, stave);
    Select(rest);
    // Same tick and pitch as the rest above but without a stave, so the stave alone decides that
    // one moves and the other does not.
    auto loose = AddRest(480, 37, nullptr);
    Select(loose);

    // The interval is two semitones and one staff step. E (37) becomes step 38, and since F is
    // only one semitone above E, a sharp is needed to make up the second.
    song->Transpose(DeltaKeySig{2, 1, true}, false, TransposeType::Diatonic);
    EXPECT_EQ(LastCaption(), "Transpose");
    EXPECT_EQ(NoteView(note).GetPitch(), 38); // F sharp
    EXPECT_EQ(NoteView(note).GetAccidental(), SharpOrFlat::Sharp);
    EXPECT_EQ(ObjectView(rest)->GetPitch(), 38);
    EXPECT_EQ(NoteView(lockedNote).GetPitch(), 37);
    EXPECT_EQ(ObjectView(loose)->GetPitch(), 37);

    song->Undo();
    EXPECT_EQ(NoteView(note).GetPitch(), 37);
    EXPECT_EQ(NoteView(note).GetAccidental(), SharpOrFlat::None);
}

// The sounds of the notes as a player reads them: a note without an
// accidental of its own takes the one written before it in its bar on its
// staff step, else its key signature's. Bars of 4/4.
std::vector<MidiPitch> ReadAsWritten(const std::vector<std::shared_ptr<Note>>& notes, KeySigType key)
{
    // Accidentals in force, keyed by bar and staff step, so one lapses at the bar line and does
    // not reach the same letter in another octave. The stave is not part of the key: pass notes of
    // one stave, in playing order.
    std::map<std::pair<Tick, NotePitch>, SharpOrFlat> held;
    std::vector<MidiPitch> sounds;
    for (const auto& note : notes) {
        // Whole division by the 960 ticks of a bar: ticks 0 to 959 give bar 0, and 960 starts bar
        // 1.
        const Tick bar = NoteView(note).GetTick() / 960;
        const NotePitch step = NoteView(note).GetPitch();
        SharpOrFlat accidental = NoteView(note).GetAccidental();
        // A natural is stored like any other sign, replacing an earlier sharp. After C sharp and C
        // natural, a plain C in that bar therefore reads as natural, even in a key that sharpens
        // C.
        if (accidental != SharpOrFlat::None) held[{bar, step}] = accidental;
        if (const auto found = held.find({bar, step}); found != held.end()) accidental = found->second;
        // If no sign is held, the accidental is still None here and the key signature decides the
        // sound.
        sounds.push_back(NotePitchToMidiPitch({key, 0}, {step, accidental}));
    }
    return sounds;
}

// Spelt by sound, a transposed bar reads as it sounds: the naturals that
// cancel an earlier accidental, and the accidentals a natural would
// otherwise cancel, are written again in the new key, over many keys and
// intervals, with and without the key signatures, in a bar where the same
// staff step comes back with and without its own sign.
TEST_F(SongSelectionEdits, ATransposedBarReadsAsItSounds)
{
    constexpr auto N = SharpOrFlat::None, S = SharpOrFlat::Sharp, F = SharpOrFlat::Flat, Nat = SharpOrFlat::Natural;
    // C C# D D# E C-natural C# D-natural | C# C D C-natural, a bar of quavers and one of crotchets.
    const std::vector<std::pair<NotePitch, SharpOrFlat>> written{{35, N}, {35, S},   {36, N}, {36, S},
                                                                 {37, N}, {35, Nat}, {35, S}, {36, Nat},
                                                                 {35, S}, {35, N},   {36, F}, {35, Nat}};
    const auto track = AddTrack("Piano");
    // Three keys, six intervals and two settings make 36 rounds. Each empties the note and key
    // signature lists and enters the same twelve notes again, so spelling left by one round cannot
    // affect the next.
    for (const KeySigType key : {KeySigType::CMajor, KeySigType::DMajor, KeySigType::EFlatMajor}) {
        for (const int semitones : {7, -5, 1, 3, -2, 12}) {
            for (const bool withKeys : {true, false}) {
                song->GetNoteList().clear();
                song->GetKeySigList().clear();
                AddClef(stave, 0, ClefType::Treble);
                const auto keySig = AddKeySig(stave, 0, key);
                song->GetSelectList().ClearObjects();
                std::vector<std::shared_ptr<Note>> notes;
                Tick tick = 0;
                for (const auto& [pitch, accidental] : written) {
                    // Eight quavers of 120 fill the first bar up to tick 960, then four crotchets
                    // of 240 fill the second.
                    const Tick length = tick < 960 ? 120 : 240;
                    notes.push_back(AddNote({.tick = tick,
                                             .pitch = pitch,
                                             .duration = length,
                                             .stave = stave,
                                             .track = track,
                                             .accidental = accidental}));
                    Select(notes.back());
                    tick += length;
                }
                Select(keySig);
                // Must be read before the transpose, since the same note objects are changed in
                // place.
                const auto before = ReadAsWritten(notes, key);
                // The second number is 0, so the interval is given in semitones without a count of
                // staff steps, and the spelling is left to the operation.
                song->Transpose(DeltaKeySig{semitones, 0, true}, withKeys, TransposeType::Chromatic);
                // The result has to be read in the key that now stands. If the signature stays
                // put, the old key applies and the accidentals alone must carry the difference.
                const KeySigType now = withKeys ? keySig->GetKeySigType() : key;
                const auto after = ReadAsWritten(notes, now);
                const std::string what = "key " + std::to_string(static_cast<int>(key)) + ", " +
                                         std::to_string(semitones) + " semitones" +
                                         (withKeys ? ", with key signatures" : "");
                for (std::size_t i = 0; i < notes.size(); ++i) {
                    // Compares sounds, not signs. The tenth note, a plain C after C sharp, sounds
                    // sharp before the move and must still do so, transposed, afterwards.
                    EXPECT_EQ(after[i], before[i] + semitones) << what << ", note " << i;
                    // A note written with its own sign keeps one.
                    if (written[i].second != N) {
                        EXPECT_NE(NoteView(notes[i]).GetAccidental(), N) << what << ", note " << i;
                    }
                }
                // Undoing must restore pitches and accidentals together, since the notes are read
                // in the original key again.
                song->Undo();
                EXPECT_EQ(ReadAsWritten(notes, key), before) << what;
            }
        }
    }
}

// The bar of the report: C C# D D# E C-natural C# D-natural a fifth up in G
// major reads G G# A A# B G-natural G# A-natural.
TEST_F(SongSelectionEdits, ABarTransposedIntoGMajorKeepsItsNaturals)
{
    constexpr auto N = SharpOrFlat::None, S = SharpOrFlat::Sharp, Nat = SharpOrFlat::Natural;
    const auto keySig = AddKeySig(stave, 0, KeySigType::CMajor);
    Select(keySig);
    const std::vector<std::pair<NotePitch, SharpOrFlat>> bar{{35, N}, {35, S},   {36, N}, {36, S},
                                                             {37, N}, {35, Nat}, {35, S}, {36, Nat}};
    std::vector<std::shared_ptr<Note>> notes;
    for (std::size_t i = 0; i < bar.size(); ++i) {
        notes.push_back(AddNote({.tick = static_cast<Tick>(i) * 120,
                                 .pitch = bar[i].first,
                                 .duration = 120,
                                 .stave = stave,
                                 .accidental = bar[i].second}));
        Select(notes.back());
    }
    // Seven semitones over four staff steps: 35 becomes 39. G major alters only F, which this bar
    // does not reach, so each note keeps the sign it had in C major.
    song->Transpose(DeltaKeySig{7, 4, true}, true, TransposeType::Chromatic);
    // Stops the test here if the key is wrong, because the signs expected below hold for G major.
    ASSERT_EQ(keySig->GetKeySigType(), KeySigType::GMajor);
    const std::vector<std::pair<NotePitch, SharpOrFlat>> read{{39, N}, {39, S},   {40, N}, {40, S},
                                                              {41, N}, {39, Nat}, {39, S}, {40, Nat}};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        EXPECT_EQ(NoteView(notes[i]).GetPitch(), read[i].first) << i;
        EXPECT_EQ(NoteView(notes[i]).GetAccidental(), read[i].second) << i;
    }
}

TEST_F(SongSelectionEdits, TransposingLaysTheBeamOfTheMovedNotesAgain)
{
    auto first = SelectedNote(0, 30, 120);
    auto second = SelectedNote(120, 32, 120);
    auto beam = AddBeam({first, second});
    AutoBeam(beam);
    // Read after the beam has been laid, so that the later check concerns the shift alone and not
    // where the layout puts a beam.
    const int left = ReadBeam(beam).leftPitch;
    const int right = ReadBeam(beam).rightPitch;
    // An octave is 12 semitones and 7 staff steps. The beam itself is never selected, so its ends
    // can only follow by being laid again from its notes.
    song->Transpose(DeltaKeySig{12, 7, true}, false, TransposeType::Diatonic);
    EXPECT_EQ(NoteView(first).GetPitch(), 37);
    EXPECT_EQ(ReadBeam(beam).leftPitch, left + 7);
    EXPECT_EQ(ReadBeam(beam).rightPitch, right + 7);
}

TEST_F(SongSelectionEdits, TransposedNotesStaySelectedSoATransposeCanFollow)
{
    auto note = SelectedNote(0, 30, 120);
    song->Transpose(DeltaKeySig{2, 1, true}, false, TransposeType::Diatonic);
    // Works only if the first call left the note selected: 30 goes to 31, then 32. The single undo
    // below returns to 31, so each call is a step of its own.
    song->Transpose(DeltaKeySig{2, 1, true}, false, TransposeType::Diatonic);
    EXPECT_EQ(NoteView(note).GetPitch(), 32);
    EXPECT_TRUE(song->GetSelectList().IsSelected(Selectable(note)));
    song->Undo();
    EXPECT_EQ(NoteView(note).GetPitch(), 31);
}

TEST_F(SongSelectionEdits, TransposingZeroSemitonesDoesNothing)
{
    SelectedNote(0, 37);
    const int before = UndoCount();
    // Zero semitones opens no step even though key signatures are included.
    song->Transpose(DeltaKeySig{0, 0, true}, true, TransposeType::Diatonic);
    EXPECT_EQ(UndoCount(), before);
}

TEST_F(SongSelectionEdits, SelectedKeySignaturesMoveOnlyWhenAsked)
{
    const auto filed = MakeKeySigAt(Services(), stave, 0, KeySigType::CMajor);
    song->AddToList(filed, ShouldDelete::No);
    const auto keySig = ScoreObject(filed);
    // Fetches a new view at each call, so the type is read as it stands after each transpose and
    // undo.
    const auto keyType = [&keySig] { return dynamic_cast<const IKeySigView&>(*ObjectView(keySig)).GetKeySig().type; };
    Select(keySig);
    auto note = SelectedNote(240, 37); // E in C major
    song->Transpose(DeltaKeySig{2, 1, true}, false, TransposeType::Diatonic);
    EXPECT_EQ(keyType(), KeySigType::CMajor);

    // Now the signature moves too, C major to D major, while the note goes from 38 to 39. One undo
    // takes back both, leaving the note at 38 from the first transpose.
    song->Transpose(DeltaKeySig{2, 1, true}, true, TransposeType::Diatonic);
    EXPECT_EQ(keyType(), KeySigType::DMajor);
    song->Undo();
    EXPECT_EQ(keyType(), KeySigType::CMajor);
    EXPECT_EQ(NoteView(note).GetPitch(), 38);
}

TEST_F(SongSelectionEdits, TranslatingPatchesIsOneStepThatUndoesTracksToo)
{
    auto piano = AddTrack(TrackSettings{.name = "Piano", .patch = 5});
    auto odd = AddTrack(TrackSettings{.name = "Odd", .patch = 200});
    auto note = AddNote({.tick = 0, .stave = stave});
    SetPatch(note, 7);
    RecordPatchMap table{};
    table[5] = 9;
    table[7] = 3;
    // Nothing is selected: the translation covers the song's tracks and the patches that notes
    // carry themselves. Old patch numbers index the table, so 5 becomes 9 and 7 becomes 3, while
    // 200, with no entry set here, must survive.
    song->TranslatePatches(table);
    EXPECT_EQ(LastCaption(), "Translate Patches");
    EXPECT_EQ(piano->GetPatch(), 9);
    EXPECT_EQ(odd->GetPatch(), 200);
    EXPECT_EQ(NoteView(note).GetPatch(), 3);
    song->Undo();
    EXPECT_EQ(piano->GetPatch(), 5);
    EXPECT_EQ(NoteView(note).GetPatch(), 7);
}

TEST_F(SongSelectionEdits, EditSelectedAppliesTheFieldsAndPitchAsOneStep)
{
    auto first = SelectedNote(0, 35);
    auto second = SelectedNote(240, 36);
    auto args = Untouched();
    args.velocity = "100";
    // Octave and letter together name one pitch: C of octave 4 is 35, so G is four steps up at 39.
    // Both notes end there although they started on different steps.
    args.octave = "4";
    args.pitch = "G";
    args.accidentIndex = 1;
    song->EditSelected(&args, {DoubleDotted::Yes}, {});
    EXPECT_EQ(LastCaption(), "Edit Selected");
    for (const auto& note : {first, second}) {
        EXPECT_EQ(NoteView(note).GetVelocity(), 100);
        EXPECT_EQ(NoteView(note).GetPitch(), 39);
        EXPECT_EQ(NoteView(note).GetAccidental(), SharpOrFlat::Sharp);
    }
    song->Undo();
    EXPECT_EQ(NoteView(first).GetPitch(), 35);
    EXPECT_EQ(NoteView(second).GetPitch(), 36);
}

TEST_F(SongSelectionEdits, AMultiplePitchLeavesEveryPitchAlone)
{
    auto note = SelectedNote(0, 35);
    auto args = Untouched();
    // An octave without a letter names no pitch, so the note stays at 35, while the velocity in
    // the same arguments still applies.
    args.octave = "4";
    args.velocity = "90";
    song->EditSelected(&args, {DoubleDotted::Yes}, {});
    EXPECT_EQ(NoteView(note).GetPitch(), 35);
    EXPECT_EQ(NoteView(note).GetVelocity(), 90);
}

TEST_F(SongSelectionEdits, NotesWithoutConnectorsChangeStaveWithoutAQuestion)
{
    auto lower = AddStave("Lower", 2);
    auto note = SelectedNote(0, 35, 120);
    auto args = Untouched();
    args.staveHasChanged = true;
    args.stave = "Lower";
    int asked = 0;
    // The answer is a refusal, so a question asked by mistake would show up in the count and could
    // also stop the move.
    song->EditSelected(&args, {DoubleDotted::Yes}, [&](const std::string&) {
        ++asked;
        return false;
    });
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(NoteView(note).GetStave(), lower);
}

TEST_F(SongSelectionEdits, ANoteTiedOutsideTheSelectionAsksBeforeItChangesStave)
{
    auto lower = AddStave("Lower", 2);
    auto note = SelectedNote(0, 35, 240);
    auto outside = AddNote({.tick = 240, .pitch = 35, .duration = 240, .stave = stave});
    // The tie is the attachment that triggers the question, so the test cannot go on without it.
    // The callback accepts whatever warning the tie raises.
    ASSERT_TRUE(Tieable(note)->AddTie(Tieable(outside), [](TieWarning) { return true; }));
    auto args = Untouched();
    args.staveHasChanged = true;
    args.stave = "Lower";
    // Refusal comes first because it must leave note, tie and undo history as they were; the
    // second pass then meets the same question and lets the move go ahead.
    for (const bool answer : {false, true}) {
        std::vector<std::string> asked;
        const std::string before = LastCaption();
        song->EditSelected(&args, {DoubleDotted::Yes}, [&](const std::string& question) {
            asked.push_back(question);
            return answer;
        });
        EXPECT_EQ(asked,
                  (std::vector<std::string>{"Some notes have attachments. Do you wish to remove the notes from "
                                            "the attachments so that they can be changed to different staves?"}));
        EXPECT_EQ(LastCaption(), answer ? "Edit Selected" : before) << answer;
        EXPECT_EQ(NoteView(note).GetStave(), answer ? lower : stave) << answer;
    }
}

TEST_F(SongSelectionEdits, EditSelectedLyricsAppliesWhatIsGivenToSelectedLyricsOnly)
{
    auto sung = AddLyricAt(Services(), stave, 0, 20, "la");
    auto other = AddLyricAt(Services(), stave, 240, 20, "lo");
    Select(sung);
    LyricEditData data;
    data.text = "da";
    // Not on the same scale as pitch: -10 here reads back as pitch 25 below.
    data.yPosition = -10;
    data.alignment = 1;
    song->EditSelectedLyrics(data);
    EXPECT_EQ(Words(sung).GetText(), "da");
    EXPECT_EQ(ObjectView(sung)->GetPitch(), 25);
    EXPECT_EQ(Words(sung).GetAlignment(), 1);
    EXPECT_EQ(Words(other).GetText(), "lo");
    EXPECT_TRUE(PageRebuildAsked());
}

TEST_F(SongSelectionEdits, AlignLyricsGivesEveryLyricTheHeightOfTheEarliest)
{
    // Added before the earlier lyric, so the reference height of 18 must be found by tick and not
    // by order of entry. Neither lyric is selected.
    auto late = AddLyricAt(Services(), stave, 480, 12, "b");
    auto early = AddLyricAt(Services(), stave, 0, 18, "a");
    song->AlignLyrics();
    EXPECT_EQ(LastCaption(), "Align Lyrics");
    EXPECT_EQ(ObjectView(late)->GetPitch(), 18);
    song->Undo();
    EXPECT_EQ(ObjectView(late)->GetPitch(), 12);
    EXPECT_EQ(ObjectView(early)->GetPitch(), 18);
}

} // namespace
} // namespace qs::test
