/*
 * Checks selection by criteria, from the dialog's lists to the objects that end up selected.
 * MakeSelectArgs opens a record from the remembered filter, ConvertSelectArgs turns the record
 * into ticks, pitch bounds and pointers, and ApplySelect matches that filter against the song;
 * RunSelectCommand joins these steps around the dialog. The remembered filter holds dialog text,
 * while the filter applied to the song holds converted values, and both types are named
 * SelectFilter in different namespaces. Pitch bounds depend on the MIDI comparison setting, so
 * tests that check their numbers set it first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/logfont.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/idialogmemory.h"
#include "qscore/editors/framework/songcombolists.h"
#include "qscore/editors/framework/transferrequest.h"
#include "qscore/editors/select/selectcommand.h"
#include "qscore/markings/clef.h"
#include "qscore/markings/keysig.h"
#include "qscore/markings/lyric.h"
#include "qscore/markings/sharedfont.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/song/iselectlist.h"
#include "testsupport/editors/selectfixture.h"
#include "testsupport/kitevents.h"
#include "testsupport/kitsigns.h"
#include "testsupport/kitstaves.h"
#include "testsupport/kitviews.h"

namespace qs::dlg {
namespace {

// Brings the fixture into this namespace under the name that TEST_F uses for the suite.
class SelectTest : public test::SelectFixture {};

// Every use opens the lists afresh on "[all]" and the accidentals on Nat,
// whatever the last use chose: a pitch, track, stave, duration or patch
// chosen once never narrows a later selection unseen. The beat range and
// "Add to existing selection" come back as they were left.
TEST_F(SelectTest, EveryUseOpensTheListsOnAllAndKeepsTheBeatsAndAdding)
{
    SelectArgs args = Args();
    // Octaves 0 to 10 make eleven entries, and "[all]" at the end makes twelve.
    ASSERT_EQ(args.lowOctave.strings.size(), 12U);
    EXPECT_EQ(args.lowOctave.strings.front(), "0");
    EXPECT_EQ(args.lowOctave.strings[10], "10");
    EXPECT_EQ(args.highPitch.strings, (std::vector<std::string>{"C", "D", "E", "F", "G", "A", "B", kAllEntry}));
    EXPECT_EQ(args.tracks.strings, (std::vector<std::string>{"Piano", "Organ", kAllEntry}));
    EXPECT_EQ(args.patch.strings.back(), kAllEntry);
    // The entry for the layer's patch stands just before "[all]", so code that goes by position
    // has to count from the end.
    EXPECT_EQ(args.patch.strings[args.patch.strings.size() - 2], kUsePatchFromLayer);

    args.lowBeat = "3";
    args.highBeat = "4:2";
    args.lowOctave.Select("5");
    args.lowPitch.Select("D");
    // A typed number is no entry of the list, so the index is cleared first and the text is set by
    // hand.
    args.lowMidiValue.SelectIndex(-1);
    args.lowMidiValue.selection = "61";
    args.lowAccidental = kFl;
    args.highAccidental = -1;
    args.lowByMidi = true;
    args.tracks.Select("Organ");
    args.staves.Select("Lower");
    args.duration.SelectIndex(0);
    args.patch.Select(kUsePatchFromLayer);
    args.addToSelection = true;
    // Taken after the changes above, this is what the dialog would remember; the fields it leaves
    // out are the ones that start afresh.
    const SelectFilter kept = KeptSelectFilter(args);

    // The first use, and every use after, however the last one ended.
    for (const SelectFilter& memory : {SelectFilter{}, kept}) {
        const SelectArgs opened = MakeSelectArgs(memory, *song, context);
        for (const ComboBoxData* list :
             {&opened.lowOctave, &opened.lowPitch, &opened.lowMidiValue, &opened.highOctave, &opened.highPitch,
              &opened.highMidiValue, &opened.duration, &opened.patch, &opened.tracks, &opened.staves}) {
            EXPECT_EQ(list->GetSelection(), kAllEntry);
            // Text and index have to agree: "[all]" is the last entry, so its index is the list's
            // size less one.
            EXPECT_EQ(list->selIndex, static_cast<int>(list->strings.size()) - 1);
        }
        EXPECT_EQ(opened.lowMidiValue.strings, std::vector<std::string>{kAllEntry});
        // The kept filter holds a flat and -1 for the accidentals, yet the dialog opens on
        // naturals whatever the memory says.
        EXPECT_EQ(opened.lowAccidental, kNat);
        EXPECT_EQ(opened.highAccidental, kNat);
        EXPECT_FALSE(opened.lowByMidi || opened.highByMidi);
        EXPECT_EQ(opened.lowBeat, memory.lowBeat);
        EXPECT_EQ(opened.highBeat, memory.highBeat);
        EXPECT_EQ(opened.addToSelection, memory.addToSelection);
    }
    // The accidentals are still recorded in the memory even though the next opening does not show
    // them.
    EXPECT_EQ(kept, (SelectFilter{"3", "4:2", kFl, -1, true}));
}

TEST_F(SelectTest, ANamelessTrackOrStaveIsSelectedInPlaceOfAll)
{
    organ->SetName("");
    test::SetStaveName(upper, "");
    const SelectArgs args = Args();
    // Organ is the second track, so the list opens on index 1 and not on "[all]" at index 2.
    EXPECT_EQ(args.tracks.selIndex, 1);
    EXPECT_EQ(args.tracks.GetSelection(), "");
    EXPECT_EQ(args.staves.GetSelection(), "");
    // The duration list has no nameless entry, so it still opens on "[all]".
    EXPECT_EQ(args.duration.GetSelection(), kAllEntry);
}

TEST_F(SelectTest, EveryListOnAllSelectsEverything)
{
    const auto filter = ConvertSelectArgs(Args(), *song, context);
    ASSERT_TRUE(filter);
    EXPECT_EQ(filter->lowTick, 0);
    // This is the largest 32-bit signed value, which leaves the range without an upper end.
    EXPECT_EQ(filter->highTick, 2147483647);
    // 1 and 180 are the bounds of an unrestricted pitch range. The tests below use the same pair
    // to recognise that no pitch range was applied.
    EXPECT_EQ(filter->lowPitch, 1);
    EXPECT_EQ(filter->highPitch, 180);
    EXPECT_FALSE(filter->track);
    EXPECT_FALSE(filter->stave);
    // A duration of 0 stands for any length.
    EXPECT_EQ(filter->duration, 0);
    // 0xFFFE stands for any patch and differs from 0xFFFF, which the layer's patch entry gives;
    // mixing them up would narrow the selection.
    EXPECT_EQ(filter->patch, 0xFFFE);
}

TEST_F(SelectTest, PitchBoundsUseTheDialogsConversionWithAllFiveAccidentals)
{
    UseMidiComparison(true);
    // The expected number is octave * 12 + letter + accidental. For octave 1, B and a double sharp
    // that is 12 + 11 + 2 = 25. A flat on the lowest C goes below zero to -1, while A in octave 10
    // adds up to 129 but is expected as 128.
    const struct {
        const char* octave;
        const char* letter;
        int accidental;
        int low;
    } cases[] = {
        {"5", "C", kNat, 60},   {"5", "C", kSh, 61},    {"5", "C", kFl, 59},
        {"5", "C", kDblFl, 58}, {"5", "C", kDblSh, 62}, {"0", "C", kNat, 0},
        {"0", "C", kFl, -1},    {"10", "A", kNat, 128}, {"1", "B", kDblSh, 25},
    };
    for (const auto& c : cases) {
        // A fresh record for each case keeps one case's choices out of the next.
        SelectArgs args = Args();
        args.lowOctave.Select(c.octave);
        args.lowPitch.Select(c.letter);
        args.lowAccidental = c.accidental;
        const auto filter = ConvertSelectArgs(args, *song, context);
        ASSERT_TRUE(filter);
        EXPECT_EQ(filter->lowPitch, c.low) << c.octave << c.letter << ' ' << c.accidental;
        // The high side stays on "[all]", so a complete low side leaves the upper bound open.
        EXPECT_EQ(filter->highPitch, 180);
    }

    // Without MIDI comparison the bounds are staff steps, middle C at 35.
    UseMidiComparison(false);
    SelectArgs args = Args();
    args.lowOctave.Select("5");
    args.lowPitch.Select("C");
    args.lowAccidental = kSh;
    args.highOctave.Select("5");
    args.highPitch.Select("E");
    const auto steps = ConvertSelectArgs(args, *song, context);
    // Octave 5 times seven letters is 35. The sharp chosen above makes no difference, since staff
    // steps do not count accidentals.
    EXPECT_EQ(steps->lowPitch, 35);
    // E is two letters above C, so 35 + 2 = 37.
    EXPECT_EQ(steps->highPitch, 37);
}

TEST(SelectOctavesTest, AreNumberedAsTheStatusBarNumbersThemAndReachEveryMidiNote)
{
    const struct {
        const char* midi;
        const char* octave;
        const char* letter;
    } cases[] = {{"0", "0", "C"}, {"60", "5", "C"}, {"64", "5", "E"}, {"127", "10", "G"}};
    for (const auto& c : cases) {
        // The MIDI text is split into octave and letter and then joined again, which has to give
        // the number it started from; 127 becomes octave 10 and G, and 10 * 12 + 7 is 127.
        const auto fields = SelectFieldsOfMidiText(c.midi);
        ASSERT_TRUE(fields) << c.midi;
        EXPECT_EQ(fields->octaveText, c.octave);
        EXPECT_EQ(fields->noteText, c.letter);
        const auto pitch = PitchOfSelectFields(c.octave, c.letter, SharpOrFlat::None);
        ASSERT_TRUE(pitch) << c.midi;
        EXPECT_EQ(std::to_string(pitch->value), c.midi);
    }
    // A change is no octave of the list.
    EXPECT_EQ(SelectFieldsOfMidiText("+13")->octaveText, "+1");
}

TEST_F(SelectTest, ThePitchRangeAppliesOnceOneSideHasBothOctaveAndLetter)
{
    // MIDI numbers show which semitone fills in for a missing letter; staff steps would give other
    // bounds.
    UseMidiComparison(true);
    // Once one side is complete, the other is filled in. An octave alone starts at its C on the
    // low side, so 5 gives 60, and ends at its B on the high side, so 6 gives 6 * 12 + 11 = 83. A
    // side without an octave is left open, at 0 below or 180 above, even if a letter is chosen. If
    // neither side is complete, the bounds stay at 1 and 180.
    const struct {
        const char* lowOctave;
        const char* lowLetter;
        const char* highOctave;
        const char* highLetter;
        int low;
        int high;
    } cases[] = {
        {"5", kAllEntry, kAllEntry, kAllEntry, 1, 180},
        {kAllEntry, kAllEntry, "5", kAllEntry, 1, 180},
        {kAllEntry, "E", kAllEntry, "G", 1, 180},
        {"5", kAllEntry, "6", "C", 60, 72},
        {kAllEntry, kAllEntry, "5", "D", 0, 62},
        {"5", "D", "6", kAllEntry, 62, 83},
        {"5", "D", kAllEntry, "G", 62, 180},
    };
    for (const auto& c : cases) {
        SelectArgs args = Args();
        args.lowOctave.Select(c.lowOctave);
        args.lowPitch.Select(c.lowLetter);
        args.highOctave.Select(c.highOctave);
        args.highPitch.Select(c.highLetter);
        const auto filter = ConvertSelectArgs(args, *song, context);
        ASSERT_TRUE(filter);
        // Comparing the bounds as a pair shows both numbers in a single failure message.
        EXPECT_EQ(std::pair(filter->lowPitch, filter->highPitch), std::pair(c.low, c.high))
            << c.lowOctave << c.lowLetter << ' ' << c.highOctave << c.highLetter;
    }
}

TEST_F(SelectTest, BeatsTrackStaveAndPatchBecomeTheFilter)
{
    SelectArgs args = Args();
    args.lowBeat = "1:2";
    args.highBeat = "2";
    args.tracks.Select("Organ");
    args.staves.Select("Upper");
    args.patch.Select(kUsePatchFromLayer);
    const auto filter = ConvertSelectArgs(args, *song, context);
    ASSERT_TRUE(filter);
    // Beats count from 1 and last 240 ticks here, so beat 2 of bar 1 starts at 240.
    EXPECT_EQ(filter->lowTick, 240);
    // A number alone is a bar, and the bound is that bar's start: bar 2 begins at 960.
    EXPECT_EQ(filter->highTick, 960);
    EXPECT_EQ(filter->track, organ);
    EXPECT_EQ(filter->stave, upper);
    EXPECT_EQ(filter->patch, 0xFFFF);

    // The first text is no number and the second has a tick too large for 32 bits; both have to be
    // refused and not cut down to some other position.
    for (const char* bad : {"a", "1:0:99999999999"}) {
        args.highBeat = bad;
        EXPECT_FALSE(ConvertSelectArgs(args, *song, context)) << bad;
    }
}

TEST_F(SelectTest, NotesMeetEveryFieldAndOtherKindsTheirTrackStavePitchAndBeats)
{
    // 720 ticks are three beats of 240.
    constexpr Tick kDottedMinim = 720;
    // The two long notes agree in tick and length and differ in stave, track and pitch. As the
    // pitch bounds are wide open and no track is asked for, only the stave can separate them.
    const auto lowerLong =
        AddNote({.tick = 960, .pitch = 30, .duration = kDottedMinim, .stave = lower, .track = organ});
    const auto upperLong =
        AddNote({.tick = 960, .pitch = 36, .duration = kDottedMinim, .stave = upper, .track = piano});
    const std::shared_ptr<MusicObjectImpl> lowerSigns[] = {
        AddClef(lower, 960, ClefType::Bass), Add<KeySig>(lower, Tick{960}, KeySigDetails{KeySigType::GMajor, 0}, 0),
        Add<Lyric>(organ, lower, Tick{960}, 28, 0, "lo", SharedFont(LogFont{}), 0)};
    const std::shared_ptr<MusicObjectImpl> upperSigns[] = {
        AddClef(upper, 960, ClefType::Treble), Add<KeySig>(upper, Tick{960}, KeySigDetails{KeySigType::GMajor, 0}, 0),
        Add<Lyric>(piano, upper, Tick{960}, 28, 0, "la", SharedFont(LogFont{}), 0)};
    // Stave "Lower" and a dotted minim: the length is asked of notes only.
    ApplySelect(*song,
                qs::SelectFilter{.lowTick = 0,
                                 .highTick = 0x7fffffff,
                                 .lowPitch = 1,
                                 .highPitch = 180,
                                 .stave = lower,
                                 .duration = kDottedMinim},
                false);
    // Reads the song's selection list directly for the signs, which the test holds as plain music
    // objects and not as notes.
    const auto selected = [this](const auto& object) {
        return song->GetSelectList().IsSelected(test::Selectable(object));
    };
    EXPECT_TRUE(Selected(lowerLong));
    EXPECT_FALSE(Selected(bass)) << "a crotchet";
    EXPECT_FALSE(Selected(upperLong)) << "on the other stave";
    for (const auto& sign : lowerSigns) EXPECT_TRUE(selected(sign)) << static_cast<int>(sign->GetObjectType());
    for (const auto& sign : upperSigns) EXPECT_FALSE(selected(sign)) << static_cast<int>(sign->GetObjectType());

    // A track chosen leaves out the clef and key signature, which belong to no track.
    ApplySelect(*song,
                qs::SelectFilter{.lowTick = 0, .highTick = 0x7fffffff, .lowPitch = 1, .highPitch = 180, .track = organ},
                false);
    EXPECT_FALSE(selected(lowerSigns[0]));
    EXPECT_FALSE(selected(lowerSigns[1]));
    // The lyric was added with the organ track, so a chosen track can match it.
    EXPECT_TRUE(selected(lowerSigns[2]));
}

TEST_F(SelectTest, TheCommandSelectsWhatMatches)
{
    // Selecting the bass note beforehand gives the command something to replace.
    song->GetSelectList().AddObject(test::Selectable(bass));
    ui.SetDialogHandler([](int id, std::any& record) {
        EXPECT_EQ(id, kSelectDialogId);
        // The pointer leads into the dialog's own record, so changes made through it are what the
        // command reads after OK.
        auto* args = RecordOf<SelectArgs>(record);
        args->lowOctave.Select("5");
        args->lowPitch.Select("C");
        args->highOctave.Select("5");
        args->highPitch.Select("D");
        args->tracks.Select("Piano");
        return platform::Answer::Ok;
    });
    ASSERT_TRUE(RunSelectCommand(ui, context));
    EXPECT_FALSE(Selected(melody[0]));
    EXPECT_TRUE(Selected(melody[1]));
    EXPECT_TRUE(Selected(melody[2]));
    EXPECT_FALSE(Selected(melody[3]));
    EXPECT_FALSE(Selected(bass)); // the selection was replaced

    // Adding keeps what was selected; a bad beat keeps the dialog open and selects nothing.
    ui.SetDialogHandler([](int, std::any& record) {
        auto* request = RequestOf<SelectArgs>(record);
        request->record->addToSelection = true;
        request->record->highBeat = "1:1:99999999999";
        // A value returned by the check is the reason for refusing, so true here means that the
        // record was not accepted.
        EXPECT_TRUE(request->check(*request->record));
        return platform::Answer::Cancel;
    });
    EXPECT_FALSE(RunSelectCommand(ui, context));
    // The two are melody notes 1 and 2 from the first run; a cancelled run leaves the selection
    // alone.
    EXPECT_EQ(song->GetSelectList().GetCount(), 2);
    // The bad beat was written into the record but not remembered, because the run ended in
    // Cancel.
    EXPECT_EQ(context.DialogMemory().GetSelectFilter().highBeat, "");

    ui.SetDialogHandler([](int, std::any& record) {
        auto* args = RecordOf<SelectArgs>(record);
        // The lists open on "[all]" again, not on the pitches and track chosen before.
        EXPECT_EQ(args->tracks.GetSelection(), kAllEntry);
        EXPECT_EQ(args->lowOctave.GetSelection(), kAllEntry);
        EXPECT_EQ(args->highPitch.GetSelection(), kAllEntry);
        // The cancelled run had ticked this box, so finding it clear shows that Cancel remembers
        // none of the record.
        EXPECT_FALSE(args->addToSelection);
        // Adding is what keeps the melody notes selected when the bass on the other stave joins
        // them.
        args->addToSelection = true;
        args->staves.Select("Lower");
        return platform::Answer::Ok;
    });
    ASSERT_TRUE(RunSelectCommand(ui, context));
    EXPECT_TRUE(Selected(bass));
    EXPECT_TRUE(Selected(melody[1]));
}

// A chosen range of pitches, by octave and letter or by MIDI value, by staff
// step or by MIDI number, takes only what has a pitch: the clefs, a time
// signature and a controller stay out. With no pitch chosen they are taken
// as ever.
TEST_F(SelectTest, APitchRangeTakesNoSignWithoutAPitch)
{
    // Together with the fixture's two clefs, this time signature and the controller below make the
    // four objects without a pitch counted at the end.
    song->AddToList(test::MakeTimeSigAt(Services(), 0, 3, 4));
    test::AddEvent(
        Services(),
        {.kind = ObjectType::Event, .tick = 240, .status = 0xB0, .data = {7, 100}, .track = piano, .stave = upper});
    // Counts selected objects whose view reports pitch -1. An object without such a view is passed
    // over, since the cast gives null for it.
    const auto pitchless = [this] {
        int count = 0;
        for (const auto& object : song->GetSelectList().GetObjects()) {
            const auto* view = dynamic_cast<const IMusicObjectView*>(object.get());
            if (view != nullptr && view->GetPitch() == -1) ++count;
        }
        return count;
    };
    struct Case {
        const char* what;
        bool byMidi;
        bool midiSetting;
    };
    for (const Case c : {Case{"by letter", false, false}, Case{"by letter, MIDI compared", false, true},
                         Case{"by MIDI value", true, false}}) {
        UseMidiComparison(c.midiSetting);
        // The handler refers to the loop's own case, so it may only run within this turn of the
        // loop; a new handler is set before the next run.
        ui.SetDialogHandler([&c](int, std::any& record) {
            auto* args = RecordOf<SelectArgs>(record);
            args->lowOctave.Select("5");
            args->lowPitch.Select("C");
            args->highOctave.Select("5");
            args->highPitch.Select("D");
            args->lowAccidental = args->highAccidental = kNat;
            // The octave and letter stay chosen in all three cases; only the way of comparing
            // changes, and the same two notes have to be found.
            args->lowByMidi = args->highByMidi = c.byMidi;
            args->tracks.Select(kAllEntry);
            args->staves.Select(kAllEntry);
            return platform::Answer::Ok;
        });
        ASSERT_TRUE(RunSelectCommand(ui, context)) << c.what;
        EXPECT_TRUE(Selected(melody[1])) << c.what;
        EXPECT_TRUE(Selected(melody[2])) << c.what;
        EXPECT_FALSE(Selected(melody[0])) << c.what;
        // An object without a pitch reports -1, so this count shows that it is kept out on purpose
        // and not matched as a low note.
        EXPECT_EQ(pitchless(), 0) << c.what;
    }

    ui.SetDialogHandler([](int, std::any& record) {
        auto* args = RecordOf<SelectArgs>(record);
        // Clearing all four boxes leaves no side complete, which takes the pitch range away and
        // lets the signs in again.
        for (ComboBoxData* box : {&args->lowOctave, &args->lowPitch, &args->highOctave, &args->highPitch})
            box->Select(kAllEntry);
        return platform::Answer::Ok;
    });
    ASSERT_TRUE(RunSelectCommand(ui, context));
    EXPECT_EQ(pitchless(), 4) << "both clefs, the time signature and the controller";
}

} // namespace
} // namespace qs::dlg
