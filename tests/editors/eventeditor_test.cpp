/*
 * Drives the editors for MIDI events through a scripted user instead of a real dialog. A test adds
 * an event to a song, installs a dialog handler that inspects and changes the record the editor
 * filled, and then checks the event, the undo step and the messages. EditAs is the usual path: it
 * makes the editor from the object's type, runs the handler and passes back the result of Edit.
 * Two tests call the fill and convert functions directly, without a dialog. The fixture's undo
 * manager and player notifier are shared state, so undo counts are compared before and after an
 * edit instead of being fixed numbers.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "qscore/context/controlflags.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/editors/events/channelpressureeditor.h"
#include "qscore/editors/events/eventeditor.h"
#include "qscore/editors/events/mididatabyte.h"
#include "qscore/editors/events/pitchwheeleditor.h"
#include "qscore/editors/events/sysexeditor.h"
#include "qscore/editors/framework/editorcontext.h"
#include "qscore/editors/framework/ieditor.h"
#include "qscore/editors/framework/transferrequest.h"
#include "qscore/objects/channelpressure.h"
#include "qscore/objects/event.h"
#include "qscore/objects/pitchwheel.h"
#include "qscore/objects/sysex.h"
#include "qscore/song/iundo.h"
#include "testsupport/markingsfixture.h"
#include "testsupport/scripteduserinteraction.h"

namespace qs::dlg {
namespace {

using Data = EventImpl::Data;
using platform::Answer;

// A change the user makes to the record of a dialog run.
template <class Args>
std::function<void(std::any&)> Spoil(std::function<void(Args&)> change)
{
    // RecordOf gives null for a record of another type and this dereferences it unchecked, so Args
    // must be the record type of the editor that the case's event gets.
    return [change](std::any& record) { change(*RecordOf<Args>(record)); };
}

// A song in 4/4 with two tracks, the editors' context over a scripted user,
// and the refresh notices the objects send.
class EventEditorTest : public test::MarkingsFixture {
protected:
    EventEditorTest() : piano(AddTrack("Piano")), bass(AddTrack("Bass")) {}

    // Puts the event on the fixture's stave. The track may be null, which the trackless controller
    // test relies on, and data may hold fewer than two bytes.
    template <class T>
    std::shared_ptr<T> AddEvent(const std::shared_ptr<Track>& track, Tick tick, std::uint8_t status, const Data& data)
    {
        return Add<T>(track, stave, tick, std::uint8_t{0}, status, data);
    }

    // Edits the object with its editor; the user fills the record and answers.
    template <class Args>
    bool EditAs(const std::shared_ptr<MusicObjectImpl>& object, std::function<Answer(Args&)> user)
    {
        // The handler holds `user` by reference, so it serves this call alone; a later run has to
        // install its own handler first.
        ui.SetDialogHandler([&](int dialogId, std::any& record) {
            dialogIds.push_back(dialogId);
            Args* args = RecordOf<Args>(record);
            // A record of the wrong type is answered with Cancel, so the edit returns false and
            // the test fails at its assertion instead of dereferencing null.
            return args != nullptr ? user(*args) : Answer::Cancel;
        });
        // A type without an editor also gives false, the same result as a cancelled or refused
        // edit. Tests that must tell these apart look at dialogIds or call MakeEditor themselves.
        const auto editor = editors.MakeEditor(object->GetObjectType());
        return editor && editor->Edit(object);
    }

    // Changes a copy of the current flags and installs that, so the other flags keep their values.
    // It must run before the edit whose texts it is to affect.
    void UseHexadecimal(bool hex)
    {
        auto flags = std::make_shared<ControlFlags>(*context.Services().GetControlFlags());
        flags->useHexForMidiEvents = hex;
        context.Services().SetControlFlags(flags);
    }

    // Tests compare this count before and after an edit, because adding events in the setup may
    // already have made steps.
    int UndoCount() { return undoManager.GetUndo().GetUndoCount(); }
    void Undo() { song->Undo(); }

    test::ScriptedUserInteraction ui;
    // Keeps the addresses of the user, context and notifier, so ui must stay the same object; a
    // test that wants a fresh user assigns to it in place.
    EditorContext editors{&ui, &context, &notifier};
    std::shared_ptr<Track> piano;
    std::shared_ptr<Track> bass;
    // Ids of the dialogs opened, in order. An empty list proves that the editor refused before
    // asking the user.
    std::vector<int> dialogIds;
};

// MakeEditor picks the editor from the object type alone. The handler leaves the record untouched,
// so this also shows that the text each editor fills in passes its own check on OK.
TEST_F(EventEditorTest, EachEventKindHasItsEditorDialogAndUndoCaption)
{
    struct Case {
        std::shared_ptr<EventImpl> event;
        int dialogId;
        std::string caption;
    };
    const std::vector<Case> cases = {
        {AddEvent<Event>(piano, 0, 0xB0, {7, 100}), 4021, "Edit MIDI Event"},
        {AddEvent<ChannelPressure>(piano, 0, 0xD0, {90, 0}), 4010, "Edit Channel Pressure"},
        {AddEvent<PitchWheel>(piano, 0, 0xE0, {0, 64}), 4034, "Edit Pitch Wheel"},
        {AddEvent<SysEx>(piano, 0, 0xF0, {0x43, 0xF7}), 4042, "Edit System Exclusive"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        // The list outlives a case, so without clearing it the second case would compare two ids
        // with its one.
        dialogIds.clear();
        ui.SetDialogHandler([&](int dialogId, std::any&) {
            dialogIds.push_back(dialogId);
            return Answer::Ok;
        });
        const auto editor = editors.MakeEditor(c.event->GetObjectType());
        ASSERT_NE(editor, nullptr);
        const int before = UndoCount();
        // OK without a change still makes the editor's own step.
        EXPECT_TRUE(editor->Edit(c.event));
        EXPECT_EQ(dialogIds, std::vector<int>{c.dialogId});
        EXPECT_GT(UndoCount(), before);
        EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), c.caption);
    }
    // A note has no editor here, and the factory reports that with null instead of a default
    // editor.
    EXPECT_EQ(editors.MakeEditor(ObjectType::Note), nullptr);
}

// Follows one controller event through fill, change, convert and apply. Tick 240 shows as 1:2:0,
// so a beat has 240 ticks, and 2:1:0 is one bar of four beats later: 4 * 240 = 960.
TEST_F(EventEditorTest, TheControllerEditorShowsTheEventAndAppliesOkAsOneUndoStep)
{
    const auto event = AddEvent<Event>(piano, 240, 0xB0, {7, 100});
    // Adding the event may have sent refresh notices; clearing them makes the check below depend
    // on the edit.
    refreshed.clear();
    ASSERT_TRUE(EditAs<MidiEventArgs>(event, [](MidiEventArgs& args) {
        EXPECT_EQ(args.beat, "1:2:0");
        EXPECT_EQ(args.value, "0x64");
        EXPECT_EQ(args.track.GetSelection(), "Piano");
        EXPECT_EQ(args.event.selIndex, 7);
        EXPECT_EQ(args.event.strings.size(), 128u);
        args.beat = "2:1:0";
        // With hexadecimal display on, a number without a prefix is read as hexadecimal too: "10"
        // is stored as 0x10, which is 16. The controller below is set by its list index, so 10
        // there is decimal.
        args.value = "10";
        args.track.Select("Bass");
        args.event.SelectIndex(10);
        return Answer::Ok;
    }));
    EXPECT_EQ(event->GetTick(), 960);
    EXPECT_EQ(event->GetTrack(), bass);
    EXPECT_EQ(event->GetData(), (Data{10, 0x10}));
    EXPECT_FALSE(refreshed.empty());

    // One Undo must bring back tick, track and data together; if they were applied in separate
    // steps, some of them would keep their new values.
    Undo();
    EXPECT_EQ(event->GetTick(), 240);
    EXPECT_EQ(event->GetTrack(), piano);
    EXPECT_EQ(event->GetData(), (Data{7, 100}));
}

// The user changes the record before cancelling, which shows that the editor works on a copy:
// neither the event nor the undo count may follow the record.
TEST_F(EventEditorTest, CancelChangesNothingAndOpensNoStep)
{
    const auto event = AddEvent<PitchWheel>(piano, 240, 0xE0, {1, 2});
    const int before = UndoCount();
    EXPECT_FALSE(EditAs<PitchWheelArgs>(event, [](PitchWheelArgs& args) {
        args.beat = "3:1:0";
        args.data1 = "0x7F";
        return Answer::Cancel;
    }));
    EXPECT_EQ(event->GetTick(), 240);
    EXPECT_EQ(event->GetData(), (Data{1, 2}));
    EXPECT_EQ(UndoCount(), before);
}

// Covers numbers just past the limit (0x80 is 128), an empty text, an unreadable position, a list
// without a choice and text that is no number. "1FF" is read as hexadecimal 511, so it fails on
// range and not on syntax.
TEST_F(EventEditorTest, ABadFieldKeepsTheDialogOpenAndChangesNothing)
{
    const auto controller = AddEvent<Event>(piano, 240, 0xB0, {7, 100});
    const auto pressure = AddEvent<ChannelPressure>(piano, 240, 0xD0, {90});
    const auto wheel = AddEvent<PitchWheel>(piano, 240, 0xE0, {0, 64});
    struct Case {
        std::shared_ptr<EventImpl> event;
        std::function<void(std::any&)> spoil;
        std::string message;
    };
    const std::vector<Case> cases = {
        {controller, Spoil<MidiEventArgs>([](MidiEventArgs& a) { a.value = "0x80"; }),
         "Value must be a number from 0x00 to 0x7F"},
        {controller, Spoil<MidiEventArgs>([](MidiEventArgs& a) { a.value = ""; }),
         "Value must be a number from 0x00 to 0x7F"},
        {controller, Spoil<MidiEventArgs>([](MidiEventArgs& a) { a.beat = "two"; }),
         "\"two\" is not a position: give bar:beat:tick"},
        {controller, Spoil<MidiEventArgs>([](MidiEventArgs& a) { a.event.SelectIndex(-1); }), "Choose the controller"},
        {pressure, Spoil<ChannelPressureArgs>([](ChannelPressureArgs& a) { a.pressure = "1FF"; }),
         "Pressure must be a number from 0x00 to 0x7F"},
        {wheel, Spoil<PitchWheelArgs>([](PitchWheelArgs& a) { a.data2 = "zz"; }),
         "Data 2 must be a number from 0x00 to 0x7F"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Drops the messages of the previous case, since Texts() is compared as a whole list.
        // Assigning in place keeps the pointer held by `editors` valid.
        ui = test::ScriptedUserInteraction{};
        const Data before = c.event->GetData();
        const int steps = UndoCount();
        std::optional<std::string> refusal;
        // RequestOf gives null for the other record types, so just the check belonging to the open
        // dialog runs.
        ui.SetDialogHandler([&](int, std::any& record) {
            c.spoil(record);
            // What the open dialog does on OK: the record check refuses with the message.
            if (auto* request = RequestOf<MidiEventArgs>(record)) refusal = request->check(*request->record);
            if (auto* request = RequestOf<ChannelPressureArgs>(record)) refusal = request->check(*request->record);
            if (auto* request = RequestOf<PitchWheelArgs>(record)) refusal = request->check(*request->record);
            // OK is answered although the check refused. The editor must therefore convert the
            // record again itself, show the message once and leave the event alone.
            return Answer::Ok;
        });
        EXPECT_FALSE(editors.MakeEditor(c.event->GetObjectType())->Edit(c.event));
        EXPECT_EQ(refusal, c.message);
        EXPECT_EQ(ui.Texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(c.event->GetData(), before);
        EXPECT_EQ(c.event->GetTick(), 240);
        EXPECT_EQ(UndoCount(), steps);
    }
}

// Stored data may be shorter than two bytes. A missing byte reads as zero, and OK writes both:
// {90} edited to 0x20 becomes {0x20, 0}, and an empty pitch wheel with "40" as its second byte
// becomes {0, 0x40}.
TEST_F(EventEditorTest, MissingDataBytesShowAsZerosAndOkStoresTwo)
{
    const auto pressure = AddEvent<ChannelPressure>(piano, 0, 0xD0, {90});
    ASSERT_TRUE(EditAs<ChannelPressureArgs>(pressure, [](ChannelPressureArgs& args) {
        EXPECT_EQ(args.pressure, "0x5A");
        args.pressure = "0x20";
        return Answer::Ok;
    }));
    EXPECT_EQ(pressure->GetData(), (Data{0x20, 0}));

    const auto wheel = AddEvent<PitchWheel>(piano, 0, 0xE0, {});
    ASSERT_TRUE(EditAs<PitchWheelArgs>(wheel, [](PitchWheelArgs& args) {
        EXPECT_EQ(args.data1, "0x00");
        EXPECT_EQ(args.data2, "0x00");
        args.data2 = "40";
        return Answer::Ok;
    }));
    EXPECT_EQ(wheel->GetData(), (Data{0, 0x40}));
}

// With decimal display, a prefix still chooses the base: "0x40" gives 64, and the leading zero
// makes "010" octal, which gives 8.
TEST_F(EventEditorTest, DecimalDisplayReadsTheBaseOfThePrefix)
{
    UseHexadecimal(false);
    const auto wheel = AddEvent<PitchWheel>(piano, 0, 0xE0, {5, 6});
    ASSERT_TRUE(EditAs<PitchWheelArgs>(wheel, [](PitchWheelArgs& args) {
        EXPECT_EQ(args.data1, "5");
        args.data1 = "0x40";
        args.data2 = "010";
        return Answer::Ok;
    }));
    EXPECT_EQ(wheel->GetData(), (Data{64, 8}));
}

// This conversion is strict: the whole text must be one number in range. Surrounding spaces are
// accepted, but "12ab", a bare "0x" and "09", whose 9 is no octal digit, are refused, as is a
// number too long for an integer.
TEST_F(EventEditorTest, MidiDataBytesAreZeroTo127)
{
    const struct {
        std::string text;
        bool hex;
        std::optional<int> value;
    } cases[] = {
        {"7f", true, 127},  {"0x7F", true, 127}, {" 40 ", true, 64}, {"80", true, {}},  {"127", false, 127},
        {"128", false, {}}, {"0x40", false, 64}, {"010", false, 8},  {"09", false, {}}, {"-1", false, {}},
        {"", false, {}},    {"12ab", false, {}}, {"0x", true, {}},   {"00", true, 0},   {"999999999999", false, {}}};
    for (const auto& c : cases) {
        const auto byte = ConvertMidiDataByte(c.text, c.hex, "Value");
        // The byte is widened to int so that it compares with the table and prints as a number,
        // not as a character.
        EXPECT_EQ(byte ? std::optional<int>(*byte) : std::nullopt, c.value) << c.text;
    }
    // The message gives the limits in the display's own base: 0 to 127 here, 0x00 to 0x7F when
    // hexadecimal is on.
    const auto tooLarge = ConvertMidiDataByte("200", false, "Value");
    ASSERT_FALSE(tooLarge.has_value());
    EXPECT_EQ(tooLarge.error(), "Value must be a number from 0 to 127");
}

// "Mod" and "mod" differ in case alone, so a search by text that ignored case would stop at index
// 1 instead of 2. Three names are given for 128 entries; the entries past them show their own
// number, as entry 100 does.
TEST_F(EventEditorTest, TheControllerIsFoundByItsIndexAndMissingNamesShowTheNumber)
{
    const auto event = AddEvent<Event>(piano, 0, 0xB0, {2, 0});
    const std::vector<std::string> names = {"Bank", "Mod", "mod"};
    MidiEventArgs args = FillMidiEventArgs(*song, *context.Services().GetControlFlags(), names, *event);
    EXPECT_EQ(args.event.selIndex, 2);
    EXPECT_EQ(args.event.GetSelection(), "mod");
    EXPECT_EQ(args.event.strings[100], "100");
    const auto values = ConvertMidiEventArgs(*song, *context.Services().GetControlFlags(), args);
    ASSERT_TRUE(values.has_value());
    EXPECT_EQ(values->data, (Data{2, 0}));
}

// Filling in the current track happens outside the undoable edit, so a cancelled dialog leaves the
// event on bass. The second run then edits an event that already has its track.
TEST_F(EventEditorTest, ATracklessControllerGetsTheCurrentTrackBeforeItsDialogEvenWhenCancelled)
{
    song->SetCurrentTrack(bass);
    const auto event = AddEvent<Event>(nullptr, 0, 0xB0, {7, 100});
    EXPECT_FALSE(EditAs<MidiEventArgs>(event, [](MidiEventArgs& args) {
        EXPECT_EQ(args.track.GetSelection(), "Bass");
        return Answer::Cancel;
    }));
    EXPECT_EQ(event->GetTrack(), bass);

    ASSERT_TRUE(EditAs<MidiEventArgs>(event, [](MidiEventArgs&) { return Answer::Ok; }));
    EXPECT_EQ(event->GetTrack(), bass);
    EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), "Edit MIDI Event");
}

// The refusal comes before the dialog: the handler would answer OK, yet no id is recorded.
TEST_F(EventEditorTest, NothingIsEditedWhileTheSongPlays)
{
    const auto event = AddEvent<ChannelPressure>(piano, 0, 0xD0, {90});
    notifier.Notify(PlayerStatus::Playing);
    EXPECT_FALSE(EditAs<ChannelPressureArgs>(event, [](ChannelPressureArgs&) { return Answer::Ok; }));
    EXPECT_TRUE(dialogIds.empty());
    notifier.Notify(PlayerStatus::Stopped);
}

} // namespace
} // namespace qs::dlg
