/*
 * Exercises MIDI events on a stave: their fixed type information, how their data bytes are stored,
 * and how they are cloned, exported, edited and undone. Channel messages and system-exclusive
 * messages share one implementation base but differ in what they keep of each byte. Events built
 * without a song are used to see which operations need one and what is logged when it is gone. A
 * last test covers a small power-of-two helper.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "qscore/display/idisplayable.h"
#include "qscore/io/jsonproperties.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/ruler.h"
#include "qscore/objects/channelpressure.h"
#include "qscore/objects/event.h"
#include "qscore/objects/note.h"
#include "qscore/objects/pad.h"
#include "qscore/objects/pitchwheel.h"
#include "qscore/objects/symbol.h"
#include "qscore/objects/sysex.h"
#include "qscore/objects/sysexutils.h"
#include "qscore/song/iundo.h"
#include "testsupport/eventsfixture.h"
#include "testsupport/logcapture.h"

namespace qs::test {
namespace {

using Data = EventImpl::Data;

class EventTest : public EventsFixture {};

TEST_F(EventTest, EachKindHasItsNumbersNamesAndSign)
{
    struct Case {
        std::shared_ptr<EventImpl> event;
        ObjectType type;
        int classNumber;
        std::string name;
        DisplayObjectType display;
        SymbolIndex sign;
    };
    const std::vector<Case> cases = {
        {AddEvent<Event>(0, 0xB0, {7, 100}), ObjectType::Event, 278, "Event", DisplayObjectType::MidiEvent,
         SymbolIndex::MidiEvent},
        {AddEvent<ChannelPressure>(0, 0xD0, {90}), ObjectType::ChannelPressure, 270, "ChannelPressure",
         DisplayObjectType::ChannelPressure, SymbolIndex::CHANNELPRESSURE},
        {AddEvent<PitchWheel>(0, 0xE0, {0, 64}), ObjectType::PitchWheel, 309, "PitchWheel",
         DisplayObjectType::PitchWheel, SymbolIndex::PITCHWHEEL},
        {AddEvent<SysEx>(0, 0xF0, {0x43, 0xF7}), ObjectType::SysEx, 333, "SysEx", DisplayObjectType::SysEx,
         SymbolIndex::SYSEX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.event->GetObjectType(), c.type);
        EXPECT_EQ(c.event->GetClassNumber(), c.classNumber);
        EXPECT_EQ(c.event->GetTypeName(), c.name);
        EXPECT_EQ(c.event->GetEventDisplayType(), c.display);
        EXPECT_EQ(c.event->GetEventSymbol(), c.sign);
        EXPECT_EQ(c.event->GetDisplayObjectType(), DisplayObjectType::MidiEvent);
        EXPECT_EQ(c.event->GetPitch(), -1);
        EXPECT_TRUE(c.event->IsPlayable());
        // An event has no pitch of its own, so setting one must leave the -1 in place.
        c.event->SetPitch(NotePitch{40});
        EXPECT_EQ(c.event->GetPitch(), -1);
    }
}

// A channel message holds 7-bit data whatever it was made from; a
// system-exclusive message keeps its closing byte.
TEST_F(EventTest, ChannelMessagesKeepSevenBitDataAndTheirCommandNibble)
{
    // The low nibble of the status is dropped, 0xE5 giving 0xE0, and each data byte loses its top
    // bit: 0x80 becomes 0x00 and 0xC0 becomes 0x40.
    const auto wheel = AddEvent<PitchWheel>(0, 0xE5, {0x80, 0xC0});
    EXPECT_EQ(wheel->GetStatus(), 0xE0);
    EXPECT_EQ(wheel->GetData(), (Data{0x00, 0x40}));
    // Cut to seven bits, the closing 0xF7 would turn into 0x77 and the message would lose its end.
    EXPECT_EQ(AddEvent<SysEx>(0, 0xF0, {0x43, 0xF7})->GetData(), (Data{0x43, 0xF7}));
}

TEST_F(EventTest, ThePalettePrototypeHasNoPlaceAndUsesTheTracksChannel)
{
    const auto prototype = Make<Event>(std::uint8_t{0xB0});
    EXPECT_EQ(prototype->GetTick(), -1);
    EXPECT_EQ(prototype->GetChannel(), 255);
    EXPECT_TRUE(prototype->GetData().empty());
    // Asking for a byte that the empty message does not have gives 0 instead of reading past the
    // end.
    EXPECT_EQ(prototype->GetDataByte(1), 0);
    EXPECT_TRUE(prototype->IsVisible() && prototype->IsPrintable() && prototype->IsEditable());
}

TEST_F(EventTest, CloneCopiesTheMessageToTheNewPlaceAndNeedsTheSong)
{
    const auto wheel = AddEvent<PitchWheel>(240, 0xE0, {1, 64}, 9);
    // Clone returns a general pointer, so the cast below checks that the copy is still a
    // PitchWheel. Tick, track and stave come from the arguments; channel 9 and the data come from
    // the original.
    const auto clone = wheel->Clone(track, stave, 480);
    ASSERT_NE(std::dynamic_pointer_cast<PitchWheel>(clone), nullptr);
    EXPECT_EQ(clone->GetTick(), 480);
    EXPECT_EQ(clone->GetChannel(), 9);
    EXPECT_EQ(clone->GetData(), (Data{1, 64}));
    EXPECT_EQ(clone->GetStave(), stave);

    const auto orphan = MakeWithoutSong<Event>(std::uint8_t{0xB0});
    LogCapture log;
    EXPECT_EQ(orphan->Clone(track, stave, 0), nullptr);
    EXPECT_TRUE(log.Contains("attempting to lock song"));
}

// Events, user symbols and pad spaces ask for their song before anything
// else when they save an undo copy, so a lost song is told even for one not
// filed yet; a note not filed asks nothing.
TEST_F(EventTest, UndoCopiesOfEventsSymbolsAndPadsAskForTheSongFirst)
{
    const std::vector<std::shared_ptr<MusicObjectImpl>> songFirst{
        MakeWithoutSong<Event>(std::uint8_t{0xB0}), MakeWithoutSong<Symbol>(std::string("segno"), ObjectType::Symbol),
        MakeWithoutSong<Pad>(Tick{0}, 2)};
    for (const auto& object : songFirst) {
        // Each object gets a fresh capture, so the count of one is its own. The objects live in
        // the vector until after the loop because a MusicObjectImpl destroyed without its song
        // logs the same text.
        LogCapture log;
        object->BuildUndoObject();
        EXPECT_EQ(log.Count("attempting to lock song"), 1u) << object->GetTypeName();
    }
    const auto note = MakeWithoutSong<Note>(Tick{240}, 1, false, HeadType::Normal, Accent::None, SharpOrFlat::None, 0);
    // Declared after the note, the capture ends first and does not see what the note's destructor
    // logs.
    LogCapture log;
    note->BuildUndoObject();
    EXPECT_TRUE(log.Records().empty());
}

TEST_F(EventTest, TheExportKeepsEveryDataByte)
{
    EXPECT_EQ(JsonProperties::Of(*AddEvent<Event>(0, 0xB0, {7, 100})).at("data"), "7 100");
    // Bytes are written in decimal with spaces between: 0x43 is 67, 0x10 is 16, and the closing
    // 0xF7 appears as 247. A message without data gives an empty text.
    EXPECT_EQ(JsonProperties::Of(*AddEvent<SysEx>(0, 0xF0, {0x43, 0x10, 0xF7})).at("data"), "67 16 247");
    EXPECT_EQ(JsonProperties::Of(*Make<SysEx>(std::uint8_t{0xF0})).at("data"), "");
}

TEST_F(EventTest, ApplyingTheDialogsBytesIsOneUndoableEdit)
{
    const auto event = AddEvent<Event>(0, 0xB0, {7, 100});
    refreshed.clear();
    const int before = UndoCount();
    // Applying the bytes the event already holds must neither redraw it nor leave an undo step.
    event->ApplyEditor({7, 100});
    EXPECT_TRUE(refreshed.empty());
    EXPECT_EQ(UndoCount(), before);

    event->ApplyEditor({10, 0x90});
    // Bytes from the dialog are cut to seven bits like those given at construction, so 0x90 is
    // stored as 0x10.
    EXPECT_EQ(event->GetData(), (Data{10, 0x10}));
    EXPECT_EQ(refreshed.size(), 1u);
    EXPECT_GT(UndoCount(), before);

    // Both bytes changed, and a single undo brings both back.
    undoManager.GetUndo().Undo(song);
    EXPECT_EQ(event->GetData(), (Data{7, 100}));
}

TEST_F(EventTest, ALockedTrackRefusesTheDialogsBytes)
{
    const auto event = AddEvent<ChannelPressure>(0, 0xD0, {90});
    track->SetEditable(false);
    event->ApplyEditor({20});
    EXPECT_EQ(event->GetData(), (Data{90}));
}

TEST(SysExUtils, PowerOfTwoKeepsToEightBits)
{
    EXPECT_EQ(SysExUtils::PowerOfTwo(0), 1);
    EXPECT_EQ(SysExUtils::PowerOfTwo(2), 4);
    EXPECT_EQ(SysExUtils::PowerOfTwo(7), 128);
    // 256 does not fit in eight bits, so the result is 0. An exponent of 255 must give 0 too,
    // although a plain C++ shift by that much is undefined.
    EXPECT_EQ(SysExUtils::PowerOfTwo(8), 0);
    EXPECT_EQ(SysExUtils::PowerOfTwo(255), 0);
}

} // namespace
} // namespace qs::test
