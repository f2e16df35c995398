/*
 * Tests the dialogs for MIDI events at two levels. In the first tests an event is added to the
 * song, a Fill function turns it into a record, and the dialog's fields are compared with it by
 * object name. The last test goes through the editor instead: it runs the dialog registered for
 * the event, and a queued callback plays the user while the editor waits. The first tests
 * therefore cover what is shown, and the last one what is written back to the event or left alone
 * on closing.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

#include <memory>
#include <string>

#include "platform/qt/qtuserinteraction.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/dlg/events/channelpressuredlg.h"
#include "qscore/dlg/events/midieventdlg.h"
#include "qscore/dlg/events/pitchwheeldlg.h"
#include "qscore/dlg/registerdialogs.h"
#include "qscore/editors/events/channelpressureeditor.h"
#include "qscore/editors/events/eventeditor.h"
#include "qscore/editors/events/pitchwheeleditor.h"
#include "qscore/editors/framework/editorcontext.h"
#include "qscore/editors/framework/ieditor.h"
#include "qscore/objects/channelpressure.h"
#include "qscore/objects/event.h"
#include "qscore/objects/pitchwheel.h"
#include "testsupport/markingsfixture.h"
#include "testsupport/scripteduserinteraction.h"
#include "uisupport/uitestenvironment.h"

namespace qs::dlg {
namespace {

// Provides three tracks so that the track box offers a choice. Only the piano is kept as a member,
// since the events start there; "Bass" is later chosen by its name.
class MidiEventDlgTest : public test::MarkingsFixture {
protected:
    MidiEventDlgTest() : piano(AddTrack("Piano"))
    {
        AddTrack("Bass");
        AddTrack("Strings");
    }

    // Reads a field whatever its widget is, first as a line edit and then as a combo box. A wrong
    // name yields a text that appears in the failure message, so no null pointer is used.
    static std::string Text(const QWidget& dialog, const char* name)
    {
        if (auto* edit = dialog.findChild<QLineEdit*>(name)) return edit->text().toStdString();
        if (auto* box = dialog.findChild<QComboBox*>(name)) return box->currentText().toStdString();
        return "(no such field)";
    }

    static void Grab(QWidget& dialog, const std::string& name)
    {
        EXPECT_TRUE(dialog.grab().save(QString::fromStdString(test::ShownPicture(name).string())));
    }

    test::ScriptedUserInteraction ui;
    std::shared_ptr<Track> piano;
};

TEST_F(MidiEventDlgTest, TheControllerDialogShowsItsRecord)
{
    // Position 1200 is one bar of 960 ticks plus one beat of 240, hence "2:2:0". 0xB0 is the MIDI
    // status of a control change: data byte 7 picks the entry at index 7 of the names below,
    // "Volume", and the value 100 is shown in hex as 0x64.
    const auto event = Add<Event>(piano, stave, 1200, 0, 0xB0, EventImpl::Data{7, 100});
    MidiEventArgs args = FillMidiEventArgs(
        *song, *context.Services().GetControlFlags(),
        {"Bank Select", "Modulation", "Breath", "Controller 3", "Foot", "Portamento Time", "Data Entry", "Volume"},
        *event);
    MidiEventDlg dialog(nullptr, args, ui);
    dialog.SetupWindow();
    EXPECT_EQ(dialog.windowTitle(), "MIDI Event");
    EXPECT_EQ(Text(dialog, "beat"), "2:2:0");
    EXPECT_EQ(Text(dialog, "value"), "0x64");
    EXPECT_EQ(Text(dialog, "track"), "Piano");
    EXPECT_EQ(Text(dialog, "event"), "Volume");
    Grab(dialog, "dialog_midievent");
}

TEST_F(MidiEventDlgTest, TheChannelPressureAndPitchWheelDialogsShowTheirRecords)
{
    // Channel pressure carries a single data byte, and 90 is 0x5A. Position 0 reads "1:1:0"
    // because bars and beats count from 1.
    const auto pressure = Add<ChannelPressure>(piano, stave, 0, 0, 0xD0, EventImpl::Data{90});
    ChannelPressureArgs pressureArgs = FillChannelPressureArgs(*song, *context.Services().GetControlFlags(), *pressure);
    ChannelPressureDlg pressureDialog(nullptr, pressureArgs, ui);
    pressureDialog.SetupWindow();
    EXPECT_EQ(pressureDialog.windowTitle(), "Channel Pressure");
    EXPECT_EQ(Text(pressureDialog, "beat"), "1:1:0");
    EXPECT_EQ(Text(pressureDialog, "pressure"), "0x5A");
    EXPECT_EQ(Text(pressureDialog, "track"), "Piano");
    Grab(pressureDialog, "dialog_channelpressure");

    // A pitch wheel event has two data bytes, the low seven bits first. 0 and 64 make 64 * 128 =
    // 8192, the centre of the wheel, and the dialog shows the bytes separately as 0x00 and 0x40.
    const auto wheel = Add<PitchWheel>(piano, stave, 480, 0, 0xE0, EventImpl::Data{0, 64});
    PitchWheelArgs wheelArgs = FillPitchWheelArgs(*song, *context.Services().GetControlFlags(), *wheel);
    PitchWheelDlg wheelDialog(nullptr, wheelArgs, ui);
    wheelDialog.SetupWindow();
    EXPECT_EQ(wheelDialog.windowTitle(), "Pitch Wheel");
    EXPECT_EQ(Text(wheelDialog, "data1"), "0x00");
    EXPECT_EQ(Text(wheelDialog, "data2"), "0x40");
    Grab(wheelDialog, "dialog_pitchwheel");
}

// The whole road of a double click: the editor runs its registered dialog,
// the user types and confirms, and the event changes.
TEST_F(MidiEventDlgTest, AnEditorRunsItsRegisteredDialog)
{
    platform::qt::QtUserInteraction qtUi;
    RegisterDialogs(qtUi);
    const EditorContext editors{&qtUi, &context, &notifier};
    const auto event = Add<Event>(piano, stave, 0, 0, 0xB0, EventImpl::Data{7, 100});
    // Queued before Edit, which does not return while its dialog is open. The callback runs inside
    // the dialog's event loop and confirms with TryOk, which lets Edit go on.
    QTimer::singleShot(0, [] {
        auto* dialog = dynamic_cast<MidiEventDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QLineEdit*>("value")->setText("0x20");
        dialog->findChild<QComboBox*>("track")->setCurrentText("Bass");
        dialog->TryOk();
    });
    EXPECT_TRUE(editors.MakeEditor(ObjectType::Event)->Edit(event));
    // Only the value byte changes, from 100 to 0x20; the controller number 7 stays.
    EXPECT_EQ(event->GetData(), (EventImpl::Data{7, 0x20}));
    EXPECT_EQ(event->GetTrack()->GetName(), "Bass");

    // Closing the window counts as cancelling: Edit returns false and the data from the first
    // round remains.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    EXPECT_FALSE(editors.MakeEditor(ObjectType::Event)->Edit(event));
    EXPECT_EQ(event->GetData(), (EventImpl::Data{7, 0x20}));
}

} // namespace
} // namespace qs::dlg
