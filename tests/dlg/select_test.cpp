/*
 * Checks selecting notes by pitch, beat, track, stave and patch, from the dialog's fields to the
 * song's select list. MakeSelectArgs builds the record from the kept choices and the song's
 * current lists, and ConvertSelectArgs turns it into a filter of ticks, pitch numbers and object
 * pointers, or into nothing when a beat is bad. RunSelectCommand joins these around a dialog
 * answered by a scripted handler, and keeps the choices once confirmed. SelectDlgTest works the
 * real widgets, where octave, letter and accidental must agree with the MIDI value.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <memory>
#include <string>
#include <vector>

#include "qscore/context/controlflags.h"
#include "qscore/dlg/selectcommand.h"
#include "qscore/dlg/selectdlg.h"
#include "qscore/dlg/songcombolists.h"
#include "qscore/dlg/transferrequest.h"
#include "qscore/dlg/validatedcombobox.h"
#include "qscore/song/iselectlist.h"
#include "testsupport/scripteduserinteraction.h"
#include "testsupport/songkit.h"
#include "uisupport/uitestenvironment.h"

namespace qs::dlg {
namespace {

// These serve both as the accidental numbers in the record and as indexes into the button lists
// below, so they must follow the order of the dialog's radio buttons.
constexpr int kFl = 0, kSh = 1, kNat = 2, kDblFl = 3, kDblSh = 4;

// Two tracks on two staves; the melody climbs one staff step per beat from
// the B below middle C (staff step 34) to the E above it (37).
class SelectTest : public ::testing::Test, public test::SongKit {
protected:
    SelectTest()
    {
        piano = AddTrack("Piano");
        organ = AddTrack("Organ");
        upper = AddStave("Upper", 0, ClefType::Treble);
        lower = AddStave("Lower", 1, ClefType::Bass);
        // The notes get ticks 0, 240, 480 and 720 with staff steps 34 to 37, so a note's index
        // gives both its beat and its pitch.
        for (int i = 0; i < 4; ++i) {
            melody.push_back(AddNote({.tick = 240 * i, .pitch = 34 + i, .stave = upper, .track = piano}));
        }
        // This note shares staff step 35 with melody[1], so a pitch range cannot separate the two;
        // only track or stave can.
        bass = AddNote({.tick = 0, .pitch = 35, .stave = lower, .track = organ});
        ShowSong();
    }

    // An empty kept filter leaves the lists on "[all]", which gives each test the same neutral
    // record to start from.
    [[nodiscard]] SelectArgs Args() const { return MakeSelectArgs({}, *song, context); }

    // Changes a copy of the flags and installs it in the context, leaving the previous flags
    // object as it was. Records converted afterwards use the new setting.
    void UseMidiComparison(bool on)
    {
        auto flags = std::make_shared<ControlFlags>(*context.GetControlFlags());
        flags->useMidiForNoteComparison = on;
        context.SetControlFlags(flags);
    }

    [[nodiscard]] bool Selected(const std::shared_ptr<Note>& note) const
    {
        return song->GetSelectList().IsSelected(std::static_pointer_cast<ISelectable>(note));
    }

    test::ScriptedUserInteraction ui;
    std::shared_ptr<Track> piano;
    std::shared_ptr<Track> organ;
    std::shared_ptr<Stave> upper;
    std::shared_ptr<Stave> lower;
    std::vector<std::shared_ptr<Note>> melody;
    std::shared_ptr<Note> bass;
};

TEST_F(SelectTest, TheRecordOpensOnTheKeptChoicesOverFreshLists)
{
    SelectArgs args = Args();
    // Eleven octaves from "-1" to "9" and the closing "[all]" make twelve entries, so "9" sits at
    // index 10.
    ASSERT_EQ(args.lowOctave.strings.size(), 12U);
    EXPECT_EQ(args.lowOctave.strings.front(), "-1");
    EXPECT_EQ(args.lowOctave.strings[10], "9");
    EXPECT_EQ(args.lowOctave.GetSelection(), kAllEntry);
    EXPECT_EQ(args.highPitch.strings, (std::vector<std::string>{"C", "D", "E", "F", "G", "A", "B", kAllEntry}));
    EXPECT_EQ(args.lowMidiValue.strings, std::vector<std::string>{kAllEntry});
    EXPECT_EQ(args.tracks.strings, (std::vector<std::string>{"Piano", "Organ", kAllEntry}));
    EXPECT_EQ(args.staves.GetSelection(), kAllEntry);
    EXPECT_EQ(args.patch.strings.back(), kAllEntry);
    EXPECT_EQ(args.patch.strings[args.patch.strings.size() - 2], kUsePatchFromLayer);
    EXPECT_EQ(args.lowAccidental, kNat);

    args.lowBeat = "3";
    args.lowOctave.Select("4");
    args.tracks.Select("Organ");
    // The MIDI list holds nothing but "[all]", so a typed number has no index: the index is
    // cleared and the text is set directly.
    args.lowMidiValue.SelectIndex(-1);
    args.lowMidiValue.selection = "60";
    args.lowAccidental = kSh;
    args.addToSelection = true;
    // The choices go through the kept filter and back into a new record. Accidental and
    // addToSelection are not carried along and return to their defaults.
    const SelectArgs again = MakeSelectArgs(KeptSelectFilter(args), *song, context);
    EXPECT_EQ(again.lowBeat, "3");
    EXPECT_EQ(again.lowOctave.GetSelection(), "4");
    EXPECT_EQ(again.tracks.GetSelection(), "Organ");
    EXPECT_EQ(again.lowMidiValue.GetSelection(), "60");
    EXPECT_EQ(again.lowAccidental, kNat);
    EXPECT_FALSE(again.addToSelection);
}

TEST_F(SelectTest, EveryListOnAllSelectsEverything)
{
    const auto filter = ConvertSelectArgs(Args(), *song, context);
    ASSERT_TRUE(filter);
    EXPECT_EQ(filter->lowTick, 0);
    // This is the largest signed 32-bit value, so an open upper beat leaves the tick range without
    // a practical end.
    EXPECT_EQ(filter->highTick, 2147483647);
    EXPECT_EQ(filter->lowPitch, 1);
    EXPECT_EQ(filter->highPitch, 180);
    EXPECT_FALSE(filter->track);
    EXPECT_FALSE(filter->stave);
    EXPECT_EQ(filter->duration, 0);
    // "[all]" for the patch gives 0xFFFE, which must stay distinct from the 0xFFFF that
    // kUsePatchFromLayer gives.
    EXPECT_EQ(filter->patch, 0xFFFE);
}

TEST_F(SelectTest, PitchBoundsUseTheDialogsConversionWithAllFiveAccidentals)
{
    UseMidiComparison(true);
    // With MIDI comparison on, a pitch is 12 * (octave + 1) plus the letter's offset and the
    // accidental: "0", "B", kDblSh gives 12 + 11 + 2 = 25. A letter on "[all]" counts as C for a
    // low bound. The result may drop to -1 at the bottom, while 9 A, 129 by the sum, is expected
    // as 128.
    const struct {
        const char* octave;
        const char* letter;
        int accidental;
        int low;
    } cases[] = {
        {"4", "C", kNat, 60},   {"4", "C", kSh, 61},        {"4", "C", kFl, 59},  {"4", "C", kDblFl, 58},
        {"4", "C", kDblSh, 62}, {"4", kAllEntry, kNat, 60}, {"-1", "C", kNat, 0}, {"-1", "C", kFl, -1},
        {"9", "A", kNat, 128},  {"0", "B", kDblSh, 25},
    };
    for (const auto& c : cases) {
        SelectArgs args = Args();
        args.lowOctave.Select(c.octave);
        args.lowPitch.Select(c.letter);
        args.lowAccidental = c.accidental;
        const auto filter = ConvertSelectArgs(args, *song, context);
        ASSERT_TRUE(filter);
        EXPECT_EQ(filter->lowPitch, c.low) << c.octave << c.letter << ' ' << c.accidental;
        EXPECT_EQ(filter->highPitch, 180);
    }
    // A high bound's letter left on "[all]" is the octave's B.
    SelectArgs args = Args();
    args.highOctave.Select("4");
    args.highAccidental = kNat;
    // The low lists are still on "[all]", and once the high octave is set the low bound comes out
    // as 0.
    EXPECT_EQ(ConvertSelectArgs(args, *song, context)->lowPitch, 0);
    EXPECT_EQ(ConvertSelectArgs(args, *song, context)->highPitch, 71);

    // Without MIDI comparison the bounds are staff steps, middle C at 35.
    UseMidiComparison(false);
    // The high octave 4 chosen above still applies here. The accidental has no effect on staff
    // steps: C stays at 35 with kSh, and E lies two steps up at 37.
    args.lowOctave.Select("4");
    args.lowPitch.Select("C");
    args.lowAccidental = kSh;
    args.highPitch.Select("E");
    const auto steps = ConvertSelectArgs(args, *song, context);
    EXPECT_EQ(steps->lowPitch, 35);
    EXPECT_EQ(steps->highPitch, 37);
}

TEST_F(SelectTest, BeatsTrackStaveAndPatchBecomeTheFilter)
{
    SelectArgs args = Args();
    // A beat is written bar:beat:tick, counted from 1, and later parts may be left out. "1:2" is
    // one beat of 240 ticks into the song, and "2" is the start of bar 2, four beats in at 960.
    args.lowBeat = "1:2";
    args.highBeat = "2";
    args.tracks.Select("Organ");
    args.staves.Select("Upper");
    args.patch.Select(kUsePatchFromLayer);
    const auto filter = ConvertSelectArgs(args, *song, context);
    ASSERT_TRUE(filter);
    EXPECT_EQ(filter->lowTick, 240);
    EXPECT_EQ(filter->highTick, 960);
    EXPECT_EQ(filter->track, organ);
    EXPECT_EQ(filter->stave, upper);
    EXPECT_EQ(filter->patch, 0xFFFF);

    // One entry is not a number and the other has a tick count too large for 32 bits; both must
    // yield no filter at all instead of a wrapped or partial one.
    for (const char* bad : {"a", "1:0:99999999999"}) {
        args.highBeat = bad;
        EXPECT_FALSE(ConvertSelectArgs(args, *song, context)) << bad;
    }
}

TEST_F(SelectTest, TheCommandSelectsWhatMatchesAndKeepsTheChoices)
{
    // Selecting the bass beforehand makes it visible whether the command replaces the selection or
    // adds to it.
    song->GetSelectList().AddObject(bass);
    ui.SetDialogHandler([](int id, std::any& record) {
        EXPECT_EQ(id, kSelectDialogId);
        auto* args = RecordOf<SelectArgs>(record);
        // C to D in octave 4 covers staff steps 35 and 36, which are melody[1] and melody[2]. The
        // bass at 35 fits the range too and is kept out by the track alone.
        args->lowOctave.Select("4");
        args->lowPitch.Select("C");
        args->highOctave.Select("4");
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
    EXPECT_EQ(context.GetSelectFilter().tracks, "Piano");

    // Adding keeps what was selected; a bad beat keeps the dialog open and selects nothing.
    ui.SetDialogHandler([](int, std::any& record) {
        auto* request = RequestOf<SelectArgs>(record);
        request->record->addToSelection = true;
        request->record->highBeat = "1:1:99999999999";
        // The check gives a result that tests true when it has something to object to, so true
        // here means the record was refused.
        EXPECT_TRUE(request->check(*request->record));
        return platform::Answer::Cancel;
    });
    EXPECT_FALSE(RunSelectCommand(ui, context));
    // The two melody notes from the first run are still selected, and the cancelled run's beat has
    // not reached the kept filter.
    EXPECT_EQ(song->GetSelectList().GetCount(), 2);
    EXPECT_EQ(context.GetSelectFilter().highBeat, "");

    ui.SetDialogHandler([](int, std::any& record) {
        auto* args = RecordOf<SelectArgs>(record);
        // The choices of the last confirmed run come back.
        EXPECT_EQ(args->tracks.GetSelection(), "Piano");
        EXPECT_EQ(args->lowOctave.GetSelection(), "4");
        // The restored octave and letters still limit the pitch to steps 35 and 36. The bass fits
        // them, so opening the track and choosing its stave is enough to add it.
        args->addToSelection = true;
        args->tracks.Select(kAllEntry);
        args->staves.Select("Lower");
        return platform::Answer::Ok;
    });
    ASSERT_TRUE(RunSelectCommand(ui, context));
    EXPECT_TRUE(Selected(bass));
    EXPECT_TRUE(Selected(melody[1]));
}

// The dialog's pitch fields, driven as a user drives them.
class SelectDlgTest : public SelectTest {
protected:
    // The dialog works on args directly, so args must be declared before dialog: members are
    // initialised in declaration order.
    SelectDlgTest() : args(Args()), dialog(nullptr, args, ui)
    {
        dialog.SetupWindow();
        const auto boxes = dialog.findChildren<QComboBox*>();
        // Octave, pitch, MIDI value of each pitch, then tracks, staves, duration and patch.
        const auto groups = dialog.findChildren<ValidatedComboBox*>();
        // Widgets are picked by the order in which they are found, low pitch before high.
        // Rearranging the dialog's controls can silently swap the two groups.
        lowMidi = groups.at(0);
        highMidi = groups.at(1);
        for (QComboBox* box : boxes) {
            // The octave and letter boxes share a parent with their MIDI box, which sets them
            // apart from the track, stave, duration and patch lists.
            if (box->parentWidget() == lowMidi->parentWidget() && box != lowMidi) lowBoxes.push_back(box);
            if (box->parentWidget() == highMidi->parentWidget() && box != highMidi) highBoxes.push_back(box);
        }
        // Accidental buttons sit one level deeper than the MIDI box, hence the grandparent test.
        // Whatever is not in the low group lands in highButtons, including a radio button added
        // elsewhere in the dialog.
        for (QRadioButton* button : dialog.findChildren<QRadioButton*>()) {
            (button->parentWidget()->parentWidget() == lowMidi->parentWidget() ? lowButtons : highButtons)
                .push_back(button);
        }
    }

    // Picks an entry as a user would. Qt emits activated only for user action, not for
    // setCurrentIndex, so it is emitted by hand. A missing entry fails the test but returns from
    // this helper only.
    static void Choose(QComboBox* box, const std::string& text)
    {
        const int index = box->findText(QString::fromStdString(text));
        ASSERT_GE(index, 0) << text;
        box->setCurrentIndex(index);
        emit box->activated(index);
    }

    // Setting the text alone does not count as finishing the entry, so a focus-out event follows.
    // sendEvent delivers it at once, and the dependent fields can be read as soon as this returns.
    static void TypeAndLeave(QComboBox* box, const std::string& text)
    {
        box->setEditText(QString::fromStdString(text));
        QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(box->lineEdit(), &leave);
    }

    static std::vector<bool> Checked(const std::vector<QRadioButton*>& buttons)
    {
        std::vector<bool> checked;
        for (const auto* button : buttons) checked.push_back(button->isChecked());
        return checked;
    }

    SelectArgs args;
    SelectDlg dialog;
    ValidatedComboBox* lowMidi{nullptr};
    ValidatedComboBox* highMidi{nullptr};
    std::vector<QComboBox*> lowBoxes;  // octave, pitch
    std::vector<QComboBox*> highBoxes; // octave, pitch
    std::vector<QRadioButton*> lowButtons;
    std::vector<QRadioButton*> highButtons;
};

TEST_F(SelectDlgTest, OctaveLetterAndAccidentalShowTheirMidiValue)
{
    ASSERT_EQ(lowBoxes.size(), 2U);
    ASSERT_EQ(lowButtons.size(), 5U);
    // Everything on "[all]": the letter and accidentals wait for an octave.
    EXPECT_FALSE(lowBoxes[1]->isEnabled());
    EXPECT_FALSE(lowButtons[kNat]->isEnabled());
    EXPECT_EQ(lowMidi->currentText(), kAllEntry);
    EXPECT_TRUE(dialog.grab().save(QString::fromStdString(test::ShownPicture("dialog_select").string())));

    // An octave alone enables the letter but does not fix a pitch, so the MIDI value stays on
    // "[all]" until a letter is chosen, and returns to it when the letter is cleared.
    Choose(lowBoxes[0], "4");
    EXPECT_TRUE(lowBoxes[1]->isEnabled());
    EXPECT_EQ(lowMidi->currentText(), kAllEntry);
    Choose(lowBoxes[1], "C");
    lowButtons[kNat]->click();
    EXPECT_EQ(lowMidi->currentText(), "60");
    lowButtons[kSh]->click();
    EXPECT_EQ(lowMidi->currentText(), "61");
    lowButtons[kDblFl]->click();
    EXPECT_EQ(lowMidi->currentText(), "58");
    Choose(lowBoxes[1], kAllEntry);
    EXPECT_EQ(lowMidi->currentText(), kAllEntry);
    EXPECT_EQ(highMidi->currentText(), kAllEntry); // the other pitch is left alone
    Choose(lowBoxes[1], "G");
    EXPECT_TRUE(dialog.grab().save(QString::fromStdString(test::ShownPicture("dialog_select_pitch").string())));
}

TEST_F(SelectDlgTest, ATypedMidiValueSetsOctaveLetterAndAccidental)
{
    TypeAndLeave(highMidi, "64");
    EXPECT_EQ(highBoxes[0]->currentText(), "4");
    EXPECT_EQ(highBoxes[1]->currentText(), "E");
    // 64 is a plain E, so no button is checked, not even kNat, although the buttons are now
    // enabled.
    EXPECT_EQ(Checked(highButtons), std::vector<bool>(5, false));
    EXPECT_TRUE(highButtons[kNat]->isEnabled());
    // 61 could be written from C or from D; the dialog settles on C with kSh.
    TypeAndLeave(highMidi, "61");
    EXPECT_EQ(highBoxes[1]->currentText(), "C");
    EXPECT_EQ(Checked(highButtons), (std::vector<bool>{false, true, false, false, false}));
    // A change keeps the octave, whose list has no signed entry.
    TypeAndLeave(highMidi, "+5");
    EXPECT_EQ(highBoxes[0]->currentText(), "4");
    EXPECT_EQ(highBoxes[1]->currentText(), "C");
    EXPECT_EQ(Checked(highButtons), std::vector<bool>(5, false));
    // Clearing the MIDI value clears the octave as well and locks the letter again, while the low
    // pitch is not affected.
    Choose(highMidi, kAllEntry);
    EXPECT_EQ(highBoxes[0]->currentText(), kAllEntry);
    EXPECT_FALSE(highBoxes[1]->isEnabled());
    EXPECT_EQ(lowBoxes[0]->currentText(), kAllEntry);
}

TEST_F(SelectDlgTest, AMidiValueOutOfRangeOrABadBeatCannotBeConfirmed)
{
    // The text is set without leaving the field, so it is TryOk itself that has to catch the
    // value.
    highMidi->setEditText("129");
    EXPECT_FALSE(dialog.TryOk());
    ASSERT_EQ(ui.Texts().size(), 1U);
    EXPECT_NE(ui.Texts()[0].find("value must be selected from dropdown"), std::string::npos);
    // The MIDI value must be valid again before the beat is tried, or the next refusal could come
    // from this field.
    highMidi->setEditText(kAllEntry);
    auto* lowBeat = dialog.findChildren<QLineEdit*>().at(0);
    // The colon promises a beat that is not given, so the entry is incomplete.
    lowBeat->setText("12:");
    EXPECT_FALSE(dialog.TryOk());
    EXPECT_EQ(ui.Texts().back(), "Invalid low beat value");
    lowBeat->setText("12:3:240");
    // Once every field is valid, TryOk writes the beat into args exactly as typed, without turning
    // it into ticks.
    EXPECT_TRUE(dialog.TryOk());
    EXPECT_EQ(args.lowBeat, "12:3:240");
    EXPECT_EQ(args.highMidiValue.GetSelection(), kAllEntry);
}

} // namespace
} // namespace qs::dlg
