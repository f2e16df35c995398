// The dialogs of Edit Selected, Select and Go To as a user types in them:
// each opened by its command's id, answered by the program's own dialog and
// worked with keys, Tab and Enter alike.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "qscore/context/filtersets.h"
#include "qscore/context/pageviewstate.h"
#include "qscore/context/viewstateof.h"
#include "qscore/dlg/framework/validatedcombobox.h"
#include "qscore/dlg/notes/editselecteddlg.h"
#include "qscore/dlg/select/selectdlg.h"
#include "qscore/dlg/settings/gotodlg.h"
#include "qscore/editors/notes/editselectedargs.h"
#include "qscore/editors/select/selectargs.h"
#include "qscore/editors/settings/gotoargs.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/objects/inoteview.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/isong.h"
#include "qscore/windows/qsframewindow.h"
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
    // Runs the command with the program's own dialog of that kind, played by `play`.
    template <class Dialog, class Args>
    void RunWith(int command, const std::function<void(Dialog&)>& play)
    {
        interaction.SetDialogHandler([this, play](int, std::any& record) {
            return test::RunRealDialog<Dialog, Args>(record, interaction, play);
        });
        EXPECT_TRUE(frame->DispatchCommand(command));
        interaction.SetDialogHandler({});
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
            RunWith<dlg::SelectDlg, dlg::SelectArgs>(kSelect, [&](dlg::SelectDlg& dialog) {
                const auto boxes = dialog.findChildren<dlg::ValidatedComboBox*>();
                ASSERT_EQ(boxes.size(), 2);
                Type(boxes[0], range.low);
                QTest::keyClick(boxes[0], Qt::Key_Tab);
                Type(boxes[1], range.high);
                if (byEnter) {
                    QTest::keyClick(boxes[1], Qt::Key_Return);
                } else {
                    QTest::keyClick(boxes[1], Qt::Key_Tab);
                    EXPECT_TRUE(dialog.TryOk());
                }
            });
            const std::vector<int> selected = SelectedMidi();
            EXPECT_TRUE(std::ranges::all_of(selected, [&](int p) { return inRange(p); }));
            EXPECT_EQ(selected.size(), wanted)
                << range.low << " to " << range.high << (byEnter ? " by Enter" : " by Tab");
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

} // namespace
} // namespace qs
