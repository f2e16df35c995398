#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace qs::io {

// Reads little-endian numbers and fixed text fields from a span of bytes and
// never past its end: a read that does not fit marks the reader failed, moves
// it to the end and gives zeros, so a damaged file can be read on safely and
// checked once.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    [[nodiscard]] std::size_t Position() const { return m_position; }
    [[nodiscard]] std::size_t Remaining() const { return m_bytes.size() - m_position; }
    [[nodiscard]] bool AtEnd() const { return Remaining() == 0; }
    [[nodiscard]] bool Failed() const { return m_failed; }

    std::uint8_t U8();
    std::uint16_t U16();
    std::int16_t S16() { return static_cast<std::int16_t>(U16()); }
    std::uint32_t U32();
    std::int32_t S32() { return static_cast<std::int32_t>(U32()); }
    void Skip(std::size_t count) { (void)Take(count); }
    // The next `count` bytes; empty, and failed, when fewer remain.
    std::span<const std::uint8_t> Take(std::size_t count);
    // A reader over the next `count` bytes: reads past its end give zeros
    // and leave this reader as it is. Fails this reader when fewer remain.
    ByteReader Sub(std::size_t count);
    // A text field of `size` bytes: the text up to its first NUL, decoded.
    std::string TextField(std::size_t size);
    // The text up to the next NUL, which is consumed too; at most the bytes left.
    std::string TextToNul();

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_position{0};
    bool m_failed{false};
};

} // namespace qs::io
