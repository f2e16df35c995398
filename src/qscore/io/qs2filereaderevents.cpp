// The MIDI event and system-exclusive records of the binary song reader.
#include <cstdint>
#include <memory>

#include "common/logger.h"
#include "qscore/context/filter.h"
#include "qscore/context/iqscontext.h"
#include "qscore/io/bytereader.h"
#include "qscore/io/filteradmits.h"
#include "qscore/io/qs2filereader.h"
#include "qscore/io/songformat.h"
#include "qscore/objects/channelpressure.h"
#include "qscore/objects/event.h"
#include "qscore/objects/pitchwheel.h"
#include "qscore/objects/sysex.h"

namespace qs::io {
namespace sf = songformat;

namespace {

// A channel message's status byte with its low four bits zero: the channel is handed to the event
// as a separate argument.
constexpr std::uint8_t kControlChange = 0xB0;
constexpr std::uint8_t kChannelPressure = 0xD0;
constexpr std::uint8_t kPitchWheel = 0xE0;

} // namespace

// Reads the three leading fields in their stored order and leaves the payload at the event's own
// data, so a caller must call it before reading anything else. The stave comes back null when the
// number names none, and callers test for that.
QS2FileReader::EventPlace QS2FileReader::ReadEventPlace(ByteReader& payload)
{
    EventPlace place;
    place.tick = ReadTick(payload);
    place.stave = StaveByNumber(payload.U16());
    place.channel = static_cast<std::uint8_t>(payload.U16() & 0xFF);
    return place;
}

// Each data byte is stored in a 16-bit word of which the low byte is kept: the words 0x0007 and
// 0x0064 become the data 7, 100. The payload is taken by value, so the caller's reader does not
// move.
template <class T>
void QS2FileReader::ProcessChannelEvent(ByteReader payload, const std::shared_ptr<Track>& track, std::uint8_t status,
                                        std::size_t dataCount, const char* countKey)
{
    const EventPlace place = ReadEventPlace(payload);
    EventImpl::Data data;
    for (std::size_t i = 0; i < dataCount; ++i) data.push_back(static_cast<std::uint8_t>(payload.U16() & 0xFF));
    // Without a stave the event is dropped before it is built.
    if (!place.stave) return;
    AddToSong(std::make_shared<T>(ObjectServices(), track, place.stave, place.tick, place.channel, status, data),
              countKey);
}

void QS2FileReader::ProcessControlChange(ByteReader& payload, const std::shared_ptr<Track>& track)
{
    // The controller number is the first data byte, after tick, stave and channel.
    ByteReader peek = payload;
    // The 4 covers the stave and channel words, two bytes each. Only the copy moves, so
    // ProcessChannelEvent still starts at the tick. The skip has to match what ReadEventPlace
    // reads.
    peek.Skip(sf::TickFieldSize(m_revision) + 4);
    if (!FilterAdmits::ControlChange(m_filter, peek.U16() & 0xFF)) return;
    ProcessChannelEvent<Event>(payload, track, kControlChange, 2, "ControlChange");
}

void QS2FileReader::ProcessChannelPressure(ByteReader& payload, const std::shared_ptr<Track>& track)
{
    // The kind alone decides here, so no byte is read first; one data word follows the place.
    if (!FilterAdmits::ChannelEvent(m_filter, Filter::ChannelPressure)) return;
    ProcessChannelEvent<ChannelPressure>(payload, track, kChannelPressure, 1, "ChannelPressure");
}

void QS2FileReader::ProcessPitchWheel(ByteReader& payload, const std::shared_ptr<Track>& track)
{
    if (!FilterAdmits::ChannelEvent(m_filter, Filter::PitchBend)) return;
    ProcessChannelEvent<PitchWheel>(payload, track, kPitchWheel, 2, "PitchWheel");
}

// The data bytes follow the record, outside its payload: they are consumed
// even when the record is refused, so the next record starts where it should.
void QS2FileReader::ProcessSysEx(ByteReader& in, ByteReader& payload, const std::shared_ptr<Track>& track)
{
    const EventPlace place = ReadEventPlace(payload);
    const std::size_t length = payload.U16();
    // Tested before Take, since the length comes from the file and may exceed what is left.
    if (length > in.Remaining()) Damaged("system-exclusive data past the end of the data");
    const auto bytes = in.Take(length);
    if (!FilterAdmits::Flag(m_filter, Filter::SystemExclusive) || !place.stave) return;
    // An empty message is logged and still filed, with no data bytes.
    if (length == 0) QS_LOG(error) << "found zero length sysex while reading file";
    AddToSong(std::make_shared<SysEx>(ObjectServices(), track, place.stave, place.tick, place.channel,
                                      EventImpl::kSystemExclusive, EventImpl::Data(bytes.begin(), bytes.end())),
              "SysExe");
}

} // namespace qs::io
