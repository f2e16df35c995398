#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace qs::io {

// Appends little-endian numbers, raw bytes and fixed text fields to a byte
// buffer. Numbers are stored as their low bits, as the file format keeps them.
class ByteWriter {
public:
    explicit ByteWriter(std::vector<std::uint8_t>& bytes) : m_bytes(bytes) {}

    [[nodiscard]] std::size_t Size() const { return m_bytes.size(); }

    void U8(unsigned value) { m_bytes.push_back(static_cast<std::uint8_t>(value)); }
    void U16(unsigned value);
    void S16(int value) { U16(static_cast<unsigned>(value)); }
    void S32(std::int32_t value) { U32(static_cast<std::uint32_t>(value)); }
    void U32(std::uint32_t value);
    void Bytes(std::span<const std::uint8_t> bytes) { m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end()); }
    void Zeros(std::size_t count) { m_bytes.resize(m_bytes.size() + count, 0); }
    // Fills with zeros up to the position; nothing when already past it.
    void PadTo(std::size_t position);
    // The text in a field of `size` bytes, cut on a UTF-8 character boundary
    // so that a NUL always follows it, and zero-filled.
    void TextField(std::string_view text, std::size_t size);
    // Overwrites a 16-bit word written before.
    void PatchU16(std::size_t position, unsigned value);

private:
    std::vector<std::uint8_t>& m_bytes;
};

} // namespace qs::io
