// The MIDI event objects of a track chunk: controllers, channel pressure,
// pitch-wheel moves and system-exclusive messages.
#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "qscore/context/filter.h"
#include "qscore/io/filekeysendnotes.h"
#include "qscore/io/filteradmits.h"
#include "qscore/io/midifilewriter.h"
#include "qscore/io/tiob.h"
#include "qscore/objects/eventimpl.h"
#include "qscore/objects/playtick.h"

namespace qs {

namespace {

// Clears the top bit, which in a MIDI stream marks a status byte: a stored 0x85 goes out as 0x05
// and cannot start a new message.
constexpr std::uint8_t kDataBits = 0x7F;
constexpr std::uint8_t kEndOfExclusive = 0xF7;

// An event of the track's channel, or with no channel a file could hold,
// goes out on the channel written for the track.
std::uint8_t ChannelOf(const File_Keys_EndNotes& record, const EventImpl& event)
{
    const std::uint8_t channel = event.GetChannel();
    return channel <= BaseNoteImpl::kHighestChannel ? channel : static_cast<std::uint8_t>(record.channel);
}

} // namespace

Tick WrittenTick(const IMusicObjectView& object)
{
    const std::int64_t t = PlayTickOf(object);
    // Clamped while still 64 bits wide, so a tick past the range of Tick stays at its maximum
    // instead of wrapping in the cast.
    return t < 1 ? 0 : static_cast<Tick>(std::min<std::int64_t>(t, std::numeric_limits<Tick>::max()));
}

void MidiFileWriter::WriteEvent(File_Keys_EndNotes& record, const IMusicObjectView& object)
{
    switch (object.GetObjectType()) {
    case ObjectType::Event:
    case ObjectType::ChannelPressure:
    case ObjectType::PitchWheel:
        // The casts are unchecked and rely on the object type: whatever reports one of these kinds
        // must be an EventImpl.
        WriteMidiEvent(record, static_cast<const EventImpl&>(static_cast<const MusicObjectImpl&>(object)));
        return;
    case ObjectType::SysEx:
        WriteSysEx(record, static_cast<const EventImpl&>(static_cast<const MusicObjectImpl&>(object)));
        return;
    default:
        return;
    }
}

void MidiFileWriter::WriteMidiEvent(File_Keys_EndNotes& record, const EventImpl& event)
{
    const Filter* filter = record.filter;
    const std::uint8_t command = event.GetStatus() & 0xF0;
    // The channel half of the stored status gives way to what ChannelOf returns: status 0xB3 with
    // channel 5 goes out as 0xB5.
    const auto status = static_cast<std::uint8_t>(command | ChannelOf(record, event));
    const auto data = [&event](std::size_t i) { return static_cast<std::uint8_t>(event.GetDataByte(i) & kDataBits); };
    const Tick t = WrittenTick(event);
    switch (command) {
    case 0xB0:
        if (FilterAdmits::ControlChange(filter, event.GetDataByte(0))) {
            PutChannel(record, t, std::array<std::uint8_t, 3>{status, data(0), data(1)});
        }
        return;
    case 0xD0:
        if (FilterAdmits::ChannelEvent(filter, Filter::ChannelPressure)) {
            // Channel pressure carries one data byte; a second would be read as another pressure
            // message under running status.
            PutChannel(record, t, std::array<std::uint8_t, 2>{status, data(0)});
        }
        return;
    case 0xE0:
        if (FilterAdmits::ChannelEvent(filter, Filter::PitchBend)) {
            PutChannel(record, t, std::array<std::uint8_t, 3>{status, data(0), data(1)});
        }
        return;
    default:
        return;
    }
}

void MidiFileWriter::WriteSysEx(File_Keys_EndNotes& record, const EventImpl& event)
{
    const auto& data = event.GetData();
    // Leaving before DeltaTo keeps the last tick where it is: moved on without an event, it would
    // make the later events of the track come too early. The empty test also guards back() below.
    if (data.empty() || !FilterAdmits::Flag(record.filter, Filter::SystemExclusive)) return;
    std::vector<std::uint8_t> bytes(data);
    // Data stored without its closing byte gets it here, in the copy, as the event is const; data
    // that has it is not closed twice.
    if (bytes.back() != kEndOfExclusive) bytes.push_back(kEndOfExclusive);
    record.block->PutSysExEvent(DeltaTo(record, WrittenTick(event)), bytes);
}

} // namespace qs
