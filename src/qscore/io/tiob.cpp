/*
 * Reads and writes the events of one track chunk of a MIDI file. Reading walks a view of the
 * chunk, each GetEvent taking a delta time and then a system-exclusive, meta or channel event,
 * until the end or damage sets a flag that stops further reading. Writing appends to the file's
 * shared output, counts the bytes and fills in the chunk length on Close. Both directions carry a
 * running status, the last channel status, which lets later messages leave theirs out. The file
 * object must stay open throughout.
 */
#include "qscore/io/tiob.h"

#include <utility>

#include <fmt/format.h>

#include "qscore/io/smfblok.h"

namespace qs {

namespace {

constexpr int kMaxVariableLengthBytes = 4;
constexpr std::uint8_t kEndOfTrack = 0x2F;

// Data bytes of a channel status by its high nibble; the system statuses
// 0xF1 to 0xFE take none.
std::uint8_t DataBytesOf(std::uint8_t status)
{
    switch (status & 0xF0) {
    case 0xC0:
    case 0xD0:
        return 1;
    case 0xF0:
        return 0;
    default:
        return 2;
    }
}

std::span<const std::uint8_t> AsBytes(const std::string& text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

} // namespace

// Seven bits go in each byte, most significant group first, with the top bit set on all but the
// last. 200 splits into 0x48 and 0x01 and is written as 81 48; zero still writes one byte. Five
// groups are enough for 32 bits.
void AppendVariableLength(std::string& out, std::uint32_t value)
{
    char groups[5];
    int count = 0;
    do {
        groups[count++] = static_cast<char>(value & 0x7F);
        value >>= 7;
    } while (value != 0);
    while (count > 1) {
        out.push_back(static_cast<char>(groups[--count] | 0x80));
    }
    out.push_back(groups[0]);
}

// Until a status byte has been read, 0x90 with two data bytes is assumed, so a track that opens
// with a data byte reads as a note message.
int tiob::OpenForReading(smfblok& file, int trackIndex)
{
    if ((flags & Open) != 0) {
        return -1;
    }
    if (!file.HasChunk(trackIndex)) {
        return 0;
    }
    m_file = &file;
    m_chunk = file.ChunkData(trackIndex);
    length = static_cast<std::uint32_t>(m_chunk.size());
    m_position = 0;
    runningStatus = 0x90;
    dataCount = 2;
    flags = Open | NoEventYet;
    return 1;
}

bool tiob::ReadByte(std::uint8_t& byte)
{
    if (m_position >= m_chunk.size()) {
        return false;
    }
    byte = m_chunk[m_position++];
    return true;
}

// The bytes 81 48 give 1 * 128 + 72 = 200. It fails when the chunk runs out or when the fourth
// byte still has its top bit set, which limits values to 28 bits.
bool tiob::ReadVariableLength(std::uint32_t& value)
{
    value = 0;
    for (int i = 0; i < kMaxVariableLengthBytes; ++i) {
        std::uint8_t byte = 0;
        if (!ReadByte(byte)) {
            return false;
        }
        value = (value << 7) | (byte & 0x7Fu);
        if ((byte & 0x80) == 0) {
            return true;
        }
    }
    return false;
}

// Returns a fresh event, so whatever the caller had already filled in, the delta included, is lost
// once assigned. The Ended flag makes later GetEvent calls report a plain end without repeating
// the damage.
SmfEvent tiob::Damaged(std::string what)
{
    flags |= Ended;
    SmfEvent event;
    event.end = true;
    event.damage = fmt::format("{} at byte {} of the track", what, m_position);
    return event;
}

void tiob::ReadCountedData(SmfEvent& event)
{
    std::uint32_t count = 0;
    if (!ReadVariableLength(count)) {
        event = Damaged("an event length longer than four bytes or cut off");
        return;
    }
    // Compared against what is left, not by adding to the position, so a huge count cannot
    // overflow the test.
    if (count > m_chunk.size() - m_position) {
        event = Damaged(fmt::format("an event of {} bytes running past the end of its track", count));
        return;
    }
    event.data = m_chunk.subspan(m_position, count);
    m_position += count;
}

// A first byte with its top bit clear is already data under the running status. With 0x90 running,
// the bytes 3C 40 make a whole message: 3C is stored here and one more byte is needed. The event's
// data points into a buffer that the next channel message overwrites, so a caller must use or copy
// it before then.
void tiob::ReadChannelMessage(SmfEvent& event, std::uint8_t first)
{
    event.kind = SmfEvent::Channel;
    std::size_t have = 0;
    if ((first & 0x80) != 0) {
        event.status = first;
        if (first > 0xF0) {
            // A system message inside a file: no data, and no running status.
            return;
        }
        runningStatus = first;
        dataCount = DataBytesOf(first);
    } else {
        event.status = runningStatus;
        data[have++] = first;
    }
    // Every note of a file comes through here twice: the bytes are read in
    // place, and the damage, rare, is worded apart.
    const std::size_t need = have < dataCount ? dataCount - have : 0;
    const std::size_t left = m_chunk.size() - m_position;
    const std::uint8_t* const bytes = m_chunk.data() + m_position;
    for (std::size_t i = 0; i < need; ++i) {
        // Tested before the byte is looked at, so a message cut off by the end of the chunk never
        // reads beyond it.
        if (i == left) {
            m_position += left;
            event = Damaged("the track ends inside a channel message");
            return;
        }
        if ((bytes[i] & 0x80) != 0) {
            m_position += i + 1;
            event = StatusWhereDataBelongs(bytes[i]);
            return;
        }
        data[have++] = bytes[i];
    }
    m_position += need;
    event.data = std::span<const std::uint8_t>(data.data(), have);
}

SmfEvent tiob::StatusWhereDataBelongs(std::uint8_t byte)
{
    return Damaged(fmt::format("status byte 0x{:02X} where a data byte belongs", byte));
}

SmfEvent tiob::GetEvent()
{
    // One event object, filled in place on every path.
    SmfEvent event;
    // A chunk that stops after a whole event without an end-of-track event is not damage: it ends
    // here with the text empty.
    if ((flags & Open) == 0 || (flags & Ended) != 0 || m_position >= m_chunk.size()) {
        flags |= Ended;
        event.end = true;
        return event;
    }
    if (!ReadVariableLength(event.delta)) {
        event = Damaged("a delta time longer than four bytes or cut off");
        return event;
    }
    std::uint8_t first = 0;
    if (!ReadByte(first)) {
        event = Damaged("the track ends after a delta time");
        return event;
    }
    if (first == 0xF0 || first == 0xF7) {
        event.kind = SmfEvent::SysEx;
        event.status = first;
        ReadCountedData(event);
        return event;
    }
    if (first == 0xFF) {
        event.kind = SmfEvent::Meta;
        if (!ReadByte(event.status)) {
            event = Damaged("the track ends inside a meta event");
            return event;
        }
        ReadCountedData(event);
        // The kind is tested again because a bad length replaces the event with a damaged one of
        // kind None. Bytes after an end-of-track event are not read.
        if (event.kind == SmfEvent::Meta && event.status == kEndOfTrack) {
            flags |= Ended;
            event.end = true;
        }
        return event;
    }
    ReadChannelMessage(event, first);
    // The last message is still handed over with end unset; the next call reports the end.
    if (m_position >= m_chunk.size()) {
        flags |= Ended;
    }
    return event;
}

// The delta time counts towards the chunk length as well, so the growth of the whole output is
// added.
void tiob::Append(std::uint32_t delta, std::span<const std::uint8_t> head, std::span<const std::uint8_t> body)
{
    std::string& out = m_file->Output();
    const std::size_t before = out.size();
    AppendVariableLength(out, delta);
    out.append(reinterpret_cast<const char*>(head.data()), head.size());
    out.append(reinterpret_cast<const char*>(body.data()), body.size());
    length += static_cast<std::uint32_t>(out.size() - before);
}

int tiob::OpenForWriting(smfblok& file)
{
    if (file.open == 0) {
        return 0;
    }
    m_file = &file;
    std::string& out = file.Output();
    out.append("MTrk\0\0\0\0", kChunkHeaderBytes);
    // Kept as an index, not a pointer, because the output string may move as it grows. Close
    // writes the real length over these four zero bytes, and the eight header bytes are not part
    // of it.
    m_lengthPosition = out.size() - 4;
    length = 0;
    runningStatus = 0x90;
    dataCount = 2;
    flags = Open | Writing | NoEventYet;
    return static_cast<int>(kChunkHeaderBytes);
}

// Leaves out a status equal to the running one. 90 3C 40 followed by 90 3C 00 is stored as 90 3C
// 40 and then, after its delta, 3C 00. The first message of a track, or after a meta or
// system-exclusive event, always carries its status, taken from the running one if the caller gave
// only data.
int tiob::PutChannelEvent(std::uint32_t delta, std::span<const std::uint8_t> bytes)
{
    if ((flags & Writing) == 0 || bytes.empty()) {
        return 0;
    }
    std::uint8_t status[1] = {bytes[0]};
    std::span<const std::uint8_t> head;
    std::span<const std::uint8_t> body = bytes;
    const bool hasStatus = (bytes[0] & 0x80) != 0;
    if ((flags & NoEventYet) != 0) {
        if (!hasStatus) {
            status[0] = runningStatus;
            head = status;
        }
        flags &= static_cast<std::uint16_t>(~NoEventYet);
    } else if (hasStatus && bytes[0] == runningStatus) {
        body = bytes.subspan(1);
    }
    if (hasStatus) {
        runningStatus = bytes[0];
    }
    Append(delta, head, body);
    return 1;
}

int tiob::PutMetaEvent(std::uint8_t type, std::uint32_t delta, std::span<const std::uint8_t> bytes)
{
    if ((flags & Writing) == 0) {
        return 0;
    }
    std::string head{'\xFF', static_cast<char>(type)};
    AppendVariableLength(head, static_cast<std::uint32_t>(bytes.size()));
    Append(delta, AsBytes(head), bytes);
    // Meta and system-exclusive events cancel running status in a MIDI file, so the next channel
    // message has to spell out its status.
    flags |= NoEventYet;
    return 1;
}

int tiob::PutSysExEvent(std::uint32_t delta, std::span<const std::uint8_t> bytes)
{
    if ((flags & Writing) == 0 || bytes.empty()) {
        return 0;
    }
    // The F0 and the length are put in front here, and the length counts only the caller's bytes.
    std::string head{'\xF0'};
    AppendVariableLength(head, static_cast<std::uint32_t>(bytes.size()));
    Append(delta, AsBytes(head), bytes);
    flags |= NoEventYet;
    return 1;
}

// For a written track this must run before the file's own Close, which writes out and empties the
// output. A length of 300 is stored as 00 00 01 2C.
int tiob::Close()
{
    if ((flags & Open) != 0 && (flags & Writing) != 0) {
        std::string& out = m_file->Output();
        for (int i = 0; i < 4; ++i) {
            out[m_lengthPosition + static_cast<std::size_t>(i)] = static_cast<char>((length >> (24 - 8 * i)) & 0xFF);
        }
    }
    return 1;
}

} // namespace qs
