#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "qscore/io/smfevent.h"

namespace qs {

class smfblok;

// One track chunk of a Standard MIDI File being read or written. Reading
// never goes past the chunk: an event that would is reported as damage and
// ends the track. Writing appends to the file's bytes and patches the chunk
// length on Close.
class tiob {
public:
    enum Flag : std::uint16_t { Open = 1, Ended = 2, Writing = 4, NoEventYet = 8 };

    // 1; -1 when the block is open already; 0 when the file has no such chunk.
    int OpenForReading(smfblok& file, int trackIndex);
    // The number of bytes of the chunk header written; 0 when the file is not open for writing.
    int OpenForWriting(smfblok& file);
    // The next event; after the end, or after damage, an event of kind None with end set.
    [[nodiscard]] SmfEvent GetEvent();
    // bytes: a whole channel message (status first) or data bytes only.
    int PutChannelEvent(std::uint32_t delta, std::span<const std::uint8_t> bytes);
    int PutMetaEvent(std::uint8_t type, std::uint32_t delta, std::span<const std::uint8_t> bytes);
    // Writes nothing for no bytes.
    int PutSysExEvent(std::uint32_t delta, std::span<const std::uint8_t> bytes);
    // Patches the length of a written chunk; may be called more than once.
    int Close();

    [[nodiscard]] bool IsEnded() const { return (flags & Ended) != 0; }

    std::uint32_t length{0};
    std::uint8_t runningStatus{0x90};
    std::uint8_t dataCount{2};
    std::array<std::uint8_t, 4> data{};
    std::uint16_t flags{NoEventYet};

private:
    // Reading: the next byte of the chunk; false at its end.
    bool ReadByte(std::uint8_t& byte);
    // At most four bytes of seven bits; false when longer or cut off.
    bool ReadVariableLength(std::uint32_t& value);
    SmfEvent Damaged(std::string what);
    [[gnu::cold, gnu::noinline]] SmfEvent StatusWhereDataBelongs(std::uint8_t byte);
    // Both fill the event in place, or make it the damage: an event carries
    // a string, and passing it through by value cost a move at each step.
    void ReadChannelMessage(SmfEvent& event, std::uint8_t first);
    void ReadCountedData(SmfEvent& event);
    void Append(std::uint32_t delta, std::span<const std::uint8_t> head, std::span<const std::uint8_t> body);

    smfblok* m_file{nullptr};
    std::span<const std::uint8_t> m_chunk;
    std::size_t m_position{0};
    std::size_t m_lengthPosition{0};
};

// The value's 7-bit groups, most significant first, bit 7 set on all but the last.
void AppendVariableLength(std::string& out, std::uint32_t value);

} // namespace qs
