// The dialogs of Edit Selected, Select and Go To as a user types in them:
// each opened by its command's id, answered by the program's own dialog and
// worked with keys, Tab and Enter alike. Beside them, what the program's
// dialogs refuse on OK, and what they name and ask.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "qscore/base/pitchconversion.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/filtersets.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/idialogmemory.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/pageviewstate.h"
#include "qscore/context/viewstateof.h"
#include "qscore/display/displaylist.h"
#include "qscore/display/idisplayable.h"
#include "qscore/display/ipageparts.h"
#include "qscore/dlg/edit/shiftdlg.h"
#include "qscore/dlg/edit/transposedlg.h"
#include "qscore/dlg/events/sysexdlg.h"
#include "qscore/dlg/framework/validatedcombobox.h"
#include "qscore/dlg/notes/editnotedlg.h"
#include "qscore/dlg/notes/editselecteddlg.h"
#include "qscore/dlg/select/selectdlg.h"
#include "qscore/dlg/settings/gotodlg.h"
#include "qscore/dlg/settings/mididevicedlg.h"
#include "qscore/dlg/settings/preferencesdlg.h"
#include "qscore/dlg/staves/choosetrackdlg.h"
#include "qscore/editors/edit/shiftargs.h"
#include "qscore/editors/edit/transposeargs.h"
#include "qscore/editors/events/sysexargs.h"
#include "qscore/editors/framework/songcombolists.h"
#include "qscore/editors/notes/editnoteargs.h"
#include "qscore/editors/notes/editselectedargs.h"
#include "qscore/editors/select/selectargs.h"
#include "qscore/editors/settings/gotoargs.h"
#include "qscore/editors/settings/mididevicesargs.h"
#include "qscore/editors/staves/choosetrackargs.h"
#include "qscore/io/qs2filewriter.h"
#include "qscore/io/songformat.h"
#include "qscore/markings/clef.h"
#include "qscore/objects/imusicobjectedit.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/objects/inoteview.h"
#include "qscore/objects/musicobjectimpl.h"
#include "qscore/objects/note.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/isong.h"
#include "qscore/song/songbars.h"
#include "qscore/windows/qsframewindow.h"
#include "testsupport/barmoves.h"
#include "testsupport/kitevents.h"
#include "testsupport/kitsigns.h"
#include "testsupport/memorymididevices.h"
#include "ui/commandids.h"
#include "ui/framefixture.h"
#include "ui/realdialog.h"
#include "uisupport/uitestenvironment.h"

namespace qs {
namespace {

using test::kSelectAll;
constexpr int kSelect = 212;
using test::kEditSelected;
constexpr int kGoto = 540;
constexpr int kShift = 316;
constexpr int kUserPreferences = 511;
using test::kMergeTrack;
using test::kMidiDevices;
using test::kTranspose;

// The note's MIDI number, when the object is a note.
template <class Object>
void AddMidiOf(const Object* object, std::vector<int>& pitches)
{
    const auto* view = dynamic_cast<const IMusicObjectView*>(object);
    if (view == nullptr || !view->IsNote()) return;
    if (const INoteView* note = AsNote(*view)) pitches.push_back(note->GetMidiPitch());
}

class DialogKeysTest : public test::FrameFixture {
protected:
    std::shared_ptr<ISong> Song() const { return SongOf(context); }
    void OpenShipped(const std::string& name)
    {
        ASSERT_TRUE(frame->Open(test::BuildFolder() / "music" / name, FilterList::Default));
        QApplication::processEvents();
    }
    // The MIDI numbers of the song's notes, in list order.
    std::vector<int> MidiOfNotes() const
    {
        std::vector<int> pitches;
        for (const auto& [key, object] : Song()->GetNoteList()) AddMidiOf(object.get(), pitches);
        return pitches;
    }
    // The MIDI numbers of the selected notes.
    std::vector<int> SelectedMidi() const
    {
        std::vector<int> pitches;
        for (const auto& object : Song()->GetSelectList().GetObjects()) AddMidiOf(object.get(), pitches);
        return pitches;
    }
    // A crotchet of every MIDI note from the lowest to the highest after the
    // fixture's notes, as C major writes them (black keys sharp).
    void AddScale(MidiPitch lowest, MidiPitch highest)
    {
        for (MidiPitch midi = lowest; midi <= highest; ++midi) {
            const auto [pitch, accidental] = MidiPitchToNotePitch(KeySigDetails{}, midi);
            AddNote({.tick = 3840 + (midi - lowest) * 240,
                     .pitch = pitch,
                     .duration = 240,
                     .stave = stave,
                     .track = track,
                     .accidental = accidental});
        }
    }
    // Has `open` ask for the program's own dialog of that kind, played by `play`.
    template <class Dialog, class Args>
    void OpenWith(const std::function<void()>& open, const std::function<void(Dialog&)>& play)
    {
        interaction.SetDialogHandler([this, play](int, std::any& record) {
            return test::RunRealDialog<Dialog, Args>(record, interaction, play);
        });
        open();
        interaction.SetDialogHandler({});
    }
    // Runs the command with the program's own dialog of that kind, played by `play`.
    template <class Dialog, class Args>
    void RunWith(int command, const std::function<void(Dialog&)>& play)
    {
        OpenWith<Dialog, Args>([&] { EXPECT_TRUE(frame->DispatchCommand(command)); }, play);
    }
    // Edits the object in the dialog its kind opens, played by `play`.
    template <class Dialog, class Args>
    void EditWith(MusicObjectImpl& object, const std::function<void(Dialog&)>& play)
    {
        OpenWith<Dialog, Args>([&] { (void)frame->Edit(object, EditOf(object).ObjectView().GetDisplayObjectType()); },
                               play);
    }
    // OK is refused with the message, and the dialog stays open with the
    // focus back in the field to mend.
    void ExpectRefused(QDialog& dialog, bool ok, QWidget* field, const std::string& message)
    {
        EXPECT_FALSE(ok);
        ASSERT_FALSE(interaction.Texts().empty());
        EXPECT_EQ(interaction.Texts().back(), message);
        QApplication::processEvents();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(field->hasFocus()) << message;
    }
    // Select with the lowest and highest MIDI values typed, the second
    // confirmed with Enter or left with Tab before OK.
    void SelectMidiRange(const char* low, const char* high, bool byEnter)
    {
        RunWith<dlg::SelectDlg, dlg::SelectArgs>(kSelect, [&](dlg::SelectDlg& dialog) {
            const auto boxes = dialog.findChildren<dlg::ValidatedComboBox*>();
            ASSERT_EQ(boxes.size(), 2);
            Type(boxes[0], low);
            QTest::keyClick(boxes[0], Qt::Key_Tab);
            Type(boxes[1], high);
            if (byEnter) {
                QTest::keyClick(boxes[1], Qt::Key_Return);
            } else {
                QTest::keyClick(boxes[1], Qt::Key_Tab);
                EXPECT_TRUE(dialog.TryOk());
            }
        });
    }
    // The box's text replaced by what the user types into it.
    static void Type(QComboBox* box, const char* text)
    {
        box->setFocus();
        box->lineEdit()->selectAll();
        QTest::keyClicks(box, text);
    }
};

std::vector<int> RaisedBy(std::vector<int> pitches, int semitones)
{
    for (int& pitch : pitches) pitch = std::min(pitch + semitones, 127);
    return pitches;
}

// A change typed in Octave beside "[multiple]" in Note leaves each note's
// letter as it is: leaving Note, changed or not, makes it "+0", so the notes
// rise an octave however the dialog is closed.
TEST_F(DialogKeysTest, EditSelectedTakesAnOctaveChangeBesideMultipleNotes)
{
    OpenShipped("Waltz for two.qsw");
    ASSERT_TRUE(frame->DispatchCommand(kSelectAll));
    const std::vector<int> before = MidiOfNotes();
    const std::size_t toldBefore = interaction.Texts().size();
    ASSERT_GT(std::ranges::count_if(before, [&](int p) { return p != before.front(); }), 0) << "pitches differ";

    // Each way to close: Tab twice then OK, or Enter in the box the user is in.
    const std::vector<std::function<void(dlg::EditSelectedDlg&)>> closings{
        [](dlg::EditSelectedDlg& dialog) {
            QTest::keyClick(dialog.m_octave, Qt::Key_Tab);
            EXPECT_TRUE(dialog.m_noteLetter->hasFocus());
            QTest::keyClick(dialog.m_noteLetter, Qt::Key_Tab);
            EXPECT_EQ(dialog.m_noteLetter->currentText(), "+0");
            EXPECT_EQ(dialog.m_midi->currentText(), "+12");
            EXPECT_TRUE(dialog.TryOk());
        },
        // Enter in the MIDI box, reached by Tab, keeps the octave typed.
        [](dlg::EditSelectedDlg& dialog) {
            QTest::keyClick(dialog.m_octave, Qt::Key_Tab);
            QTest::keyClick(dialog.m_noteLetter, Qt::Key_Tab);
            QTest::keyClick(dialog.m_midi, Qt::Key_Return);
            EXPECT_EQ(dialog.m_octave->currentText(), "+1");
        },
        // Enter in Octave itself, Note never visited.
        [](dlg::EditSelectedDlg& dialog) {
            QTest::keyClick(dialog.m_octave, Qt::Key_Return);
            EXPECT_EQ(dialog.m_noteLetter->currentText(), "+0");
        },
    };
    std::vector<int> expected = before;
    for (std::size_t i = 0; i < closings.size(); ++i) {
        bool opened = false;
        RunWith<dlg::EditSelectedDlg, dlg::EditSelectedArgs>(kEditSelected, [&](dlg::EditSelectedDlg& dialog) {
            opened = true;
            ASSERT_EQ(dialog.m_octave->currentText(), "[multiple]");
            ASSERT_EQ(dialog.m_noteLetter->currentText(), "[multiple]");
            Type(dialog.m_octave, "+1");
            closings[i](dialog);
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
        });
        ASSERT_TRUE(opened);
        expected = RaisedBy(expected, 12);
        EXPECT_EQ(MidiOfNotes(), expected) << "closing " << i;
    }
    EXPECT_EQ(interaction.Texts().size(), toldBefore) << interaction.Texts().back();
}

// The same rule the other way round: a change in Note beside "[multiple]" in Octave.
TEST_F(DialogKeysTest, EditSelectedTakesANoteChangeBesideMultipleOctaves)
{
    OpenShipped("Waltz for two.qsw");
    ASSERT_TRUE(frame->DispatchCommand(kSelectAll));
    const std::vector<int> before = MidiOfNotes();
    RunWith<dlg::EditSelectedDlg, dlg::EditSelectedArgs>(kEditSelected, [](dlg::EditSelectedDlg& dialog) {
        Type(dialog.m_noteLetter, "-2");
        QTest::keyClick(dialog.m_noteLetter, Qt::Key_Tab);
        EXPECT_EQ(dialog.m_octave->currentText(), "+0");
        EXPECT_EQ(dialog.m_midi->currentText(), "-2");
        QTest::keyClick(dialog.m_midi, Qt::Key_Return);
    });
    std::vector<int> expected = before;
    for (int& pitch : expected) pitch = std::max(pitch - 2, 0);
    EXPECT_EQ(MidiOfNotes(), expected);
}

// A MIDI value confirmed with Enter selects as the same value left with Tab,
// for the lowest and the highest pitch alike.
TEST_F(DialogKeysTest, SelectTakesAMidiValueConfirmedWithEnter)
{
    OpenShipped("C major scale.qsw");
    const std::vector<int> pitches = MidiOfNotes();
    struct Range {
        const char* low;
        const char* high;
    };
    for (const Range range : {Range{"60", "62"}, Range{"62", "67"}, Range{"65", "72"}, Range{"0", "61"}}) {
        const auto inRange = [&](int p) { return p >= std::stoi(range.low) && p <= std::stoi(range.high); };
        const auto wanted = static_cast<std::size_t>(std::ranges::count_if(pitches, inRange));
        ASSERT_GT(wanted, 0U) << range.low;
        for (const bool byEnter : {true, false}) {
            SelectMidiRange(range.low, range.high, byEnter);
            const std::vector<int> selected = SelectedMidi();
            EXPECT_TRUE(std::ranges::all_of(selected, [&](int p) { return inRange(p); }));
            EXPECT_EQ(selected.size(), wanted)
                << range.low << " to " << range.high << (byEnter ? " by Enter" : " by Tab");
        }
    }
}

// A range typed as MIDI values is compared as MIDI values, confirmed with
// Enter or with Tab and OK: 60 to 62 takes C, C sharp and D, not the D sharp
// written on D's step. And a range of pitches takes no clef, time signature
// or event, which have none: a Delete that follows is meant for the notes.
TEST_F(DialogKeysTest, SelectByMidiValueTakesThosePitchesAndNoSignWithoutOne)
{
    AddScale(57, 66);
    song->AddToList(test::MakeTimeSigAt(Services(), 0, 4, 4));
    test::AddEvent(
        Services(),
        {.kind = ObjectType::Event, .tick = 4080, .status = 0xB0, .data = {7, 100}, .track = track, .stave = stave});
    const std::vector<int> pitches = MidiOfNotes();
    struct Range {
        const char* low;
        const char* high;
    };
    for (const Range range : {Range{"60", "62"}, Range{"61", "63"}, Range{"58", "60"}}) {
        std::vector<int> wanted;
        for (const int p : pitches) {
            if (p >= std::stoi(range.low) && p <= std::stoi(range.high)) wanted.push_back(p);
        }
        std::ranges::sort(wanted);
        for (const bool byEnter : {true, false}) {
            SelectMidiRange(range.low, range.high, byEnter);
            const auto what = ::testing::Message()
                              << range.low << " to " << range.high << (byEnter ? " by Enter" : " by Tab");
            std::vector<int> selected = SelectedMidi();
            std::ranges::sort(selected);
            EXPECT_EQ(selected, wanted) << what;
            for (const auto& object : Song()->GetSelectList().GetObjects()) {
                const auto* view = dynamic_cast<const IMusicObjectView*>(object.get());
                ASSERT_NE(view, nullptr);
                EXPECT_TRUE(view->IsNote()) << what << ": kind " << static_cast<int>(view->GetObjectType());
            }
        }
    }
}

// Select opens afresh: a range of MIDI values chosen once is not shown nor
// applied again. After Select by MIDI 60 to 62 and another song opened, the
// dialog shows "[all]" in every box with Nat ticked, and a track alone
// selects every note of that track; "Add to existing selection" is as the
// user left it.
TEST_F(DialogKeysTest, SelectOpensOnAllAndATrackAloneSelectsAllItsNotes)
{
    AddScale(59, 64);
    SelectMidiRange("60", "62", true);
    ASSERT_FALSE(SelectedMidi().empty());
    for (const char* shipped : {"Waltz for two.qsw", "C major scale.qsw"}) {
        OpenShipped(shipped);
        SCOPED_TRACE(shipped);
        const auto tracks = Song()->GetTracks();
        ASSERT_FALSE(tracks.empty());
        for (const auto& track : tracks) {
            const std::string name = track->GetName();
            RunWith<dlg::SelectDlg, dlg::SelectArgs>(kSelect, [&](dlg::SelectDlg& dialog) {
                QComboBox* trackList = nullptr;
                for (auto* group : dialog.findChildren<QGroupBox*>()) {
                    if (group->title() == "Tracks") trackList = group->findChild<QComboBox*>();
                }
                ASSERT_NE(trackList, nullptr);
                for (QComboBox* box : dialog.findChildren<QComboBox*>())
                    EXPECT_EQ(box->currentText().toStdString(), std::string(dlg::kAllEntry));
                trackList->setCurrentIndex(trackList->findText(QString::fromStdString(name)));
                const auto buttons = dialog.findChildren<QRadioButton*>();
                ASSERT_EQ(buttons.size(), 10);
                for (int i = 0; i < buttons.size(); ++i)
                    EXPECT_EQ(buttons[i]->text() == "Nat", buttons[i]->isChecked());
                EXPECT_TRUE(dialog.TryOk());
            });
            std::size_t onTrack = 0;
            std::size_t selected = 0;
            for (const auto& [key, object] : Song()->GetNoteList()) {
                const auto* view = dynamic_cast<const IMusicObjectView*>(object.get());
                if (view == nullptr || !view->IsNote() || view->GetTrack() != track) continue;
                ++onTrack;
                if (Song()->GetSelectList().IsSelected(dynamic_cast<const ISelectable*>(object.get()))) ++selected;
            }
            EXPECT_GT(onTrack, 0U) << name;
            EXPECT_EQ(selected, onTrack) << name;
        }
    }

    // Ticked once, adding stays ticked at the next opening.
    RunWith<dlg::SelectDlg, dlg::SelectArgs>(kSelect, [](dlg::SelectDlg& dialog) {
        auto* adding = dialog.findChild<QCheckBox*>();
        ASSERT_NE(adding, nullptr);
        EXPECT_FALSE(adding->isChecked());
        adding->setChecked(true);
        EXPECT_TRUE(dialog.TryOk());
    });
    RunWith<dlg::SelectDlg, dlg::SelectArgs>(kSelect, [](dlg::SelectDlg& dialog) {
        EXPECT_TRUE(dialog.findChild<QCheckBox*>()->isChecked());
        dialog.reject();
    });
}

// Select All and a move of one bar in Edit Selected move the notes and a
// later clef; each stave's first clef stays at the start, where the stave's
// first notes are read in it, and the page still shows every note.
TEST_F(DialogKeysTest, EditSelectedLeavesEachStavesFirstClefAtTheStart)
{
    const auto lower = AddStave("Lower", 1, ClefType::Bass);
    AddNote({.tick = 0, .pitch = 24, .duration = 240, .stave = lower, .track = track});
    const auto change = AddClef(stave, 1920, ClefType::Bass);
    const auto upperFirst = FindClefOnStave(song->GetKeySigList(), *stave);
    const auto lowerFirst = FindClefOnStave(song->GetKeySigList(), *lower);
    ASSERT_TRUE(frame->DispatchCommand(test::kRefreshPage));
    ASSERT_TRUE(frame->DispatchCommand(kSelectAll));
    std::vector<std::pair<std::shared_ptr<const IMusicObjectView>, Tick>> notes;
    for (const auto& [key, object] : song->GetNoteList()) {
        auto view = std::dynamic_pointer_cast<const IMusicObjectView>(object);
        if (view && view->IsNote()) notes.emplace_back(view, view->GetTick());
    }

    RunWith<dlg::EditSelectedDlg, dlg::EditSelectedArgs>(kEditSelected, [](dlg::EditSelectedDlg& dialog) {
        Type(dialog.m_beat, "+1:0:0");
        QTest::keyClick(dialog.m_beat, Qt::Key_Return);
    });
    QApplication::processEvents();
    for (const auto& [first, on] : {std::pair{upperFirst, stave}, std::pair{lowerFirst, lower}}) {
        EXPECT_EQ(first->GetTick(), 0);
        EXPECT_EQ(first->GetStave(), on);
        EXPECT_EQ(FindClefOnStave(song->GetKeySigList(), *on), first);
    }
    EXPECT_EQ(change->GetTick(), 1920 + 960);
    std::set<const IPartOwner*> shown;
    for (const auto& part : DisplayListOf(context)->GetObjects()) {
        if (part && part->GetOwner()) shown.insert(part->GetOwner());
    }
    for (const auto& [note, before] : notes) {
        EXPECT_EQ(note->GetTick(), before + 960);
        EXPECT_TRUE(shown.contains(note.get())) << "a note at " << before << " is not on the page";
    }
}

// A move by bars typed in Edit Selected's Beat puts each object as far past
// the line of the bar that many bars away, read in the bars as they stand
// after the move, whatever metres the song changes through and whether the
// selection carries time signatures along (as one block, so that each lands
// on a bar line) or not; what the selection leaves stays, and Undo gives the
// song back byte for byte, Redo the song the move made.
TEST_F(DialogKeysTest, EditSelectedMovesByBarsAcrossChangesOfMetre)
{
    constexpr Bar kBars = 9;
    const auto lower = AddStave("Lower", 1, ClefType::Bass);
    const auto flags = *context.Services().GetControlFlags();
    const auto saved = [this] {
        return io::QS2FileWriter(&context, "test")
            .SaveImage(song.get(), 0, io::songformat::kNewestRevision, true, nullptr)
            .value_or(std::vector<std::uint8_t>{});
    };
    const auto& metres = test::MetreLayouts();
    for (std::size_t m = 0; m < metres.size(); ++m) {
        song->DeselectAll();
        song->GetNoteList().clear();
        song->GetGlobalList().clear();
        for (const test::MetreChange& metre : metres[m])
            song->AddToList(test::MakeTimeSigAt(Services(), SongBars(*song, flags).BarToTick(metre.bar),
                                                metre.numerator, metre.denominator));
        const SongBars bars(*song, flags);
        song->AddToList(test::MakeTempoAt(Services(), bars.BarToTick(2), 90));
        for (Bar bar = 0; bar < kBars; ++bar) {
            const Tick start = bars.BarToTick(bar);
            const Tick beat = bars.TicksPerBeatAt(start);
            for (Tick at = start; at < bars.BarToTick(bar + 1); at += beat)
                AddNote({.tick = at,
                         .pitch = 30 + bar % 5,
                         .duration = 120,
                         .stave = (at / beat) % 2 == 0 ? stave : lower,
                         .track = track});
        }
        ASSERT_TRUE(frame->DispatchCommand(test::kRefreshPage));
        for (const test::MovedPart taken : test::kMovedParts) {
            for (const int shift : {1, 2, -1}) {
                // Select All from the first bar cannot go back past the start.
                if (taken == test::MovedPart::All && shift < 0) continue;
                const auto what = ::testing::Message()
                                  << "metres " << m << ", selection " << static_cast<int>(taken) << ", shift " << shift;
                std::vector<std::shared_ptr<const IMusicObjectView>> all;
                for (const ObjectList* list : {&song->GetNoteList(), &song->GetKeySigList(), &song->GetGlobalList()}) {
                    for (const auto& [key, entry] : *list)
                        all.push_back(std::dynamic_pointer_cast<const IMusicObjectView>(entry));
                }
                std::vector<bool> moves;
                std::vector<Tick> ticksBefore;
                std::vector<std::pair<Bar, Tick>> placeBefore;
                for (const auto& object : all) {
                    moves.push_back(test::IsInMovedPart(taken, *object, bars));
                    ticksBefore.push_back(object->GetTick());
                    placeBefore.push_back(test::PlaceInBar(bars, object->GetTick()));
                }
                song->DeselectAll();
                if (taken == test::MovedPart::All) {
                    ASSERT_TRUE(frame->DispatchCommand(kSelectAll));
                } else {
                    for (std::size_t i = 0; i < all.size(); ++i) {
                        if (moves[i])
                            song->GetSelectList().AddObject(std::dynamic_pointer_cast<ISelectable>(
                                std::const_pointer_cast<IMusicObjectView>(all[i])));
                    }
                }
                const auto before = saved();

                RunWith<dlg::EditSelectedDlg, dlg::EditSelectedArgs>(kEditSelected, [&](dlg::EditSelectedDlg& dialog) {
                    Type(dialog.m_beat, ((shift > 0 ? "+" : "") + std::to_string(shift) + ":0:0").c_str());
                    QTest::keyClick(dialog.m_beat, Qt::Key_Return);
                });
                const SongBars barsAfter(*song, flags);
                for (std::size_t i = 0; i < all.size(); ++i) {
                    const auto& object = *all[i];
                    const auto kind = static_cast<int>(object.GetObjectType());
                    const auto [bar, intoBar] = placeBefore[i];
                    EXPECT_EQ(object.GetTick(), moves[i] ? barsAfter.BarToTick(bar + shift) + intoBar : ticksBefore[i])
                        << what << ", object " << i << " of kind " << kind << " at tick " << ticksBefore[i];
                }
                const auto after = saved();
                ASSERT_TRUE(frame->DispatchCommand(test::kUndo));
                EXPECT_EQ(saved(), before) << what << ": Undo";
                ASSERT_TRUE(frame->DispatchCommand(test::kRedo));
                EXPECT_EQ(saved(), after) << what << ": Redo";
                ASSERT_TRUE(frame->DispatchCommand(test::kUndo));
            }
        }
    }
}

// Ctrl+G offers the bar: what is typed replaces the number and keeps the "b".
TEST_F(DialogKeysTest, GotoKeepsTheBarWhenANumberIsTyped)
{
    constexpr Tick kBar = 4 * 240;
    for (const char* typed : {"3", "2", "4"}) {
        RunWith<dlg::GotoDlg, dlg::GotoArgs>(kGoto, [&](dlg::GotoDlg& dialog) {
            auto* entry = dialog.findChild<QLineEdit*>("entry");
            ASSERT_EQ(entry, QApplication::focusWidget());
            EXPECT_EQ(entry->selectedText(), "1");
            QTest::keyClicks(entry, typed);
            EXPECT_EQ(entry->text(), QString("b") + typed);
            QTest::keyClick(entry, Qt::Key_Return);
        });
        const auto* state = ViewStateOf(&context);
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(state->marker.tick, (std::stoi(typed) - 1) * kBar) << typed;
    }
}

// Select Track opens on the first track, the one merged here: OK on it is
// refused with a word, as merging a track into itself would delete it with
// its music, and the dialog waits for another choice.
TEST_F(DialogKeysTest, MergeTrackRefusesTheTrackItself)
{
    const auto strings = AddTrack("Strings");
    song->SetCurrentTrack(track);
    const std::size_t notes = song->GetNoteList().size();
    bool opened = false;
    RunWith<dlg::ChooseTrackDlg, dlg::ChooseTrackArgs>(kMergeTrack, [&](dlg::ChooseTrackDlg& dialog) {
        opened = true;
        auto* tracks = dialog.findChild<QComboBox*>("tracks");
        ASSERT_EQ(tracks->currentText(), "Piano");
        ExpectRefused(dialog, dialog.TryOk(), tracks, "Choose another track");
        tracks->setCurrentIndex(tracks->findText("Strings"));
        EXPECT_TRUE(dialog.TryOk());
    });
    ASSERT_TRUE(opened);
    EXPECT_EQ(song->GetNoteList().size(), notes);
    for (const auto& [key, object] : song->GetNoteList()) {
        const auto* note = dynamic_cast<const IMusicObjectView*>(object.get());
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->GetTrack(), strings);
    }
    EXPECT_EQ(std::ranges::count(song->GetTracks(), track), 0);
}

// The default output is named as the default, not as a second synthesizer,
// and the question on mixed outputs comes only for two devices in truth.
TEST_F(DialogKeysTest, MidiDevicesNameTheDefaultOutputAndAskOnlyOfDevicesThatDiffer)
{
    test::MemoryMidiDevices devices;
    devices.SetOutputs(
        {{"Built-in synthesizer", platform::MidiTechnology::Synth}, {"Port", platform::MidiTechnology::Port}});
    frame->UseMidiDevices(devices);
    constexpr int kSynth = 0;
    constexpr int kPort = 1;
    constexpr int kDefault = 2;
    const auto choose = [](dlg::MidiDeviceDlg& dialog, int player, int metronome) {
        dialog.findChild<QCheckBox*>("sendAll")->setChecked(false);
        dialog.findChild<QCheckBox*>("metronomeOnPlay")->setChecked(true);
        dialog.findChild<QComboBox*>("player")->setCurrentIndex(player);
        dialog.findChild<QComboBox*>("metronome")->setCurrentIndex(metronome);
    };
    const std::size_t asked = interaction.Texts().size();
    RunWith<dlg::MidiDeviceDlg, dlg::MidiDeviceArgs>(kMidiDevices, [&](dlg::MidiDeviceDlg& dialog) {
        const auto* player = dialog.findChild<QComboBox*>("player");
        ASSERT_EQ(player->count(), 3);
        EXPECT_EQ(player->itemText(kSynth), "Built-in synthesizer");
        EXPECT_EQ(player->itemText(kDefault), "Default output (Built-in synthesizer)");
        choose(dialog, kDefault, kSynth);
        EXPECT_TRUE(dialog.TryOk());
    });
    EXPECT_EQ(interaction.Texts().size(), asked) << "one synthesizer both ways";
    EXPECT_EQ(context.Services().GetControlFlags()->playerDevice, -1);
    EXPECT_EQ(context.Services().GetControlFlags()->metronomeDevice, kSynth);

    RunWith<dlg::MidiDeviceDlg, dlg::MidiDeviceArgs>(kMidiDevices, [&](dlg::MidiDeviceDlg& dialog) {
        choose(dialog, kDefault, kPort);
        interaction.QueueAnswer(platform::Answer::No);
        EXPECT_FALSE(dialog.TryOk());
        ASSERT_EQ(interaction.Texts().size(), asked + 1);
        EXPECT_NE(interaction.Texts().back().find("MIDI Mapper"), std::string::npos);
        dialog.reject();
    });
    EXPECT_EQ(context.Services().GetControlFlags()->metronomeDevice, kSynth);
    // The window's player goes before the devices it plays through.
    frame.reset();
}

// Enter in MIDI Devices is OK wherever the focus stands, on Default too: it
// keeps the devices chosen and says nothing. It ran Default, which set every
// output to the default device and told of the missing inputs.
TEST_F(DialogKeysTest, EnterInMidiDevicesMeansOk)
{
    test::MemoryMidiDevices devices;
    devices.SetOutputs(
        {{"Built-in synthesizer", platform::MidiTechnology::Synth}, {"Port", platform::MidiTechnology::Port}});
    frame->UseMidiDevices(devices);
    constexpr int kPort = 1;
    for (const bool onDefault : {false, true}) {
        SCOPED_TRACE(onDefault ? "focus on Default" : "focus as opened");
        const std::size_t told = interaction.Texts().size();
        bool accepted = false;
        RunWith<dlg::MidiDeviceDlg, dlg::MidiDeviceArgs>(kMidiDevices, [&](dlg::MidiDeviceDlg& dialog) {
            dialog.findChild<QComboBox*>("player")->setCurrentIndex(kPort);
            if (onDefault) dialog.findChild<QPushButton*>("Default")->setFocus();
            QWidget* focused = QApplication::focusWidget();
            ASSERT_NE(focused, nullptr);
            QTest::keyClick(focused, Qt::Key_Return);
            QApplication::processEvents();
            accepted = dialog.result() == QDialog::Accepted;
        });
        EXPECT_TRUE(accepted);
        EXPECT_EQ(interaction.Texts().size(), told);
        EXPECT_EQ(context.Services().GetControlFlags()->playerDevice, kPort);
    }
    frame.reset();
}

// A MIDI value is a note from 0 to 127: 128 is refused with the range and
// the list the box offers.
TEST_F(DialogKeysTest, SelectRefusesAMidiValueThatIsNoNote)
{
    RunWith<dlg::SelectDlg, dlg::SelectArgs>(kSelect, [&](dlg::SelectDlg& dialog) {
        const auto boxes = dialog.findChildren<dlg::ValidatedComboBox*>();
        ASSERT_EQ(boxes.size(), 2);
        Type(boxes[1], "128");
        ExpectRefused(dialog, dialog.TryOk(), boxes[1],
                      "value must be in range 0 to 127 or\nvalue must be selected from dropdown");
        Type(boxes[1], "127");
        EXPECT_TRUE(dialog.TryOk());
    });
}

// After Touch holds tick:pressure pairs in hexadecimal: anything else is
// refused with a word, where it used to be dropped without one, and a list
// that reads is kept.
TEST_F(DialogKeysTest, EditNoteRefusesAnAfterTouchItCannotReadAndKeepsOneItCan)
{
    const auto note = AddNote({.tick = 4000, .pitch = 30, .duration = 240, .stave = stave, .track = track});
    struct Refused {
        const char* text;
        const char* message;
    };
    const Refused refused[] = {
        {"abc", "After Touch \"abc\" is no tick:pressure pair in hexadecimal."},
        {"0:40 50", "After Touch \"50\" is no tick:pressure pair in hexadecimal."},
        {"0:4G", "After Touch \"0:4G\" is no tick:pressure pair in hexadecimal."},
        {"1E:100", "An after-touch pressure must lie from 00 to FF."},
        {"80000000:40", "An after-touch tick must lie from 0 to 7FFFFFFF."},
    };
    bool opened = false;
    EditWith<dlg::EditNoteDlg, dlg::EditNoteArgs>(*note, [&](dlg::EditNoteDlg& dialog) {
        opened = true;
        for (const Refused& entry : refused) {
            dialog.m_afterTouch->setFocus();
            dialog.m_afterTouch->setText(entry.text);
            ExpectRefused(dialog, dialog.TryOk(), dialog.m_afterTouch, entry.message);
        }
        dialog.m_afterTouch->setText("0:40, 1E:50");
        EXPECT_TRUE(dialog.TryOk());
    });
    ASSERT_TRUE(opened);
    EXPECT_EQ(note->GetAfterTouches(), (std::vector<AfterTouch>{{0, 0x40}, {0x1E, 0x50}}));
}

// A system-exclusive message of no bytes is refused, not stored as an event
// that sends nothing.
TEST_F(DialogKeysTest, SystemExclusiveRefusesAMessageOfNoBytes)
{
    const auto event = test::AddEvent(Services(), {.kind = ObjectType::SysEx,
                                                   .tick = 480,
                                                   .status = 0xF0,
                                                   .data = {0xF0, 0x43, 0xF7},
                                                   .track = track,
                                                   .stave = stave});
    auto* object = dynamic_cast<MusicObjectImpl*>(event.get());
    ASSERT_NE(object, nullptr);
    EditWith<dlg::SysExDlg, dlg::SysExArgs>(*object, [&](dlg::SysExDlg& dialog) {
        auto* message = dialog.findChild<QPlainTextEdit*>("message");
        message->setFocus();
        message->setPlainText(" ");
        ExpectRefused(dialog, dialog.TryOk(), message, "The message has no bytes; a message holds at least one");
        message->setPlainText("F0 41 F7");
        EXPECT_TRUE(dialog.TryOk());
    });
    const auto events = test::EventsIn(song->GetNoteList());
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events.front().data, (std::vector<std::uint8_t>{0xF0, 0x41, 0xF7}));
}

// A semitone count that is no whole number gets the word every number field
// gives, not the range of a number it never was.
TEST_F(DialogKeysTest, TransposeTellsOfASemitoneCountThatIsNoNumber)
{
    auto flags = std::make_shared<ControlFlags>(*context.Services().GetControlFlags());
    flags->showTransposeWarning = false;
    context.Services().SetControlFlags(std::move(flags));
    ASSERT_TRUE(frame->DispatchCommand(kSelectAll));
    const std::vector<int> before = MidiOfNotes();
    RunWith<dlg::TransposeDlg, dlg::TransposeArgs>(kTranspose, [&](dlg::TransposeDlg& dialog) {
        auto* semitones = dialog.findChild<QLineEdit*>("semitones");
        semitones->setFocus();
        semitones->setText("+-5");
        ExpectRefused(dialog, dialog.TryOk(), semitones, "value must be a whole number");
        semitones->setText("101");
        ExpectRefused(dialog, dialog.TryOk(), semitones, "Semitones must be between -100 and 100.");
        semitones->setText("2");
        EXPECT_TRUE(dialog.TryOk());
    });
    EXPECT_EQ(MidiOfNotes(), RaisedBy(before, 2));
}

// User Preferences confirmed as it opened leaves the program's state as it
// was: "Open at last location" is where songs open, not whether the main
// window takes its saved place.
TEST_F(DialogKeysTest, UntouchedUserPreferencesChangeNoState)
{
    for (const bool lastLocation : {true, false}) {
        context.Services().GetConfig()->SetBool("Preferences.OpenFilesAtLastLocation", lastLocation);
        // Opened once, so that the kept record is what the dialog shows.
        RunWith<dlg::PreferencesDlg, data::PreferencesArgs>(
            kUserPreferences, [](dlg::PreferencesDlg& dialog) { EXPECT_TRUE(dialog.TryOk()); });
        for (const bool savedPlace : {false, true}) {
            context.DialogMemory().SetUseSavedLocation(savedPlace);
            const auto before = context.Dump();
            RunWith<dlg::PreferencesDlg, data::PreferencesArgs>(
                kUserPreferences, [](dlg::PreferencesDlg& dialog) { EXPECT_TRUE(dialog.TryOk()); });
            EXPECT_EQ(context.Dump(), before) << lastLocation << savedPlace;
            EXPECT_EQ(context.DialogMemory().GetUseSavedLocation(), savedPlace);
        }
    }
}

// Shift and Transpose open in their first field: "1" and Enter typed at once
// move the selection by a bar, or raise it an octave.
TEST_F(DialogKeysTest, ShiftAndTransposeTakeWhatIsTypedAtOnce)
{
    auto flags = std::make_shared<ControlFlags>(*context.Services().GetControlFlags());
    flags->showTransposeWarning = false;
    context.Services().SetControlFlags(std::move(flags));
    ASSERT_TRUE(frame->DispatchCommand(kSelectAll));
    const auto typeOneAndEnter = [](QDialog& dialog) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        EXPECT_TRUE(qobject_cast<QLineEdit*>(focused) != nullptr) << focused->metaObject()->className();
        QTest::keyClicks(focused, "1");
        QTest::keyClick(focused, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    };
    const auto noteTicks = [this](Tick less) {
        std::vector<Tick> ticks;
        for (const auto& [key, object] : Song()->GetNoteList()) {
            const auto* view = dynamic_cast<const IMusicObjectView*>(object.get());
            if (view != nullptr && view->IsNote()) ticks.push_back(view->GetTick() - less);
        }
        return ticks;
    };
    const std::vector<Tick> ticks = noteTicks(0);
    ASSERT_FALSE(ticks.empty());
    RunWith<dlg::ShiftDlg, dlg::ShiftArgs>(kShift, [&](dlg::ShiftDlg& dialog) { typeOneAndEnter(dialog); });
    EXPECT_EQ(noteTicks(960), ticks) << "every note a bar later";

    const std::vector<int> before = MidiOfNotes();
    RunWith<dlg::TransposeDlg, dlg::TransposeArgs>(kTranspose,
                                                   [&](dlg::TransposeDlg& dialog) { typeOneAndEnter(dialog); });
    EXPECT_EQ(MidiOfNotes(), RaisedBy(before, 12));
}

} // namespace
} // namespace qs
