#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

namespace qs::dlg {

using SysExBytes = std::vector<std::uint8_t>;

// A system-exclusive message as the System Exclusive dialog shows it: the
// whole message, F0 to F7, as hexadecimal bytes between any of these
// separators (a line break separates too, for a message over several lines).
inline constexpr std::string_view kSysExSeparators = ", ;:\t\r\n";
inline constexpr std::uint8_t kSysExStart = 0xF0;
inline constexpr std::uint8_t kSysExEnd = 0xF7;
// F0 and the 65535 bytes after it that a song file keeps of a message.
inline constexpr std::size_t kMaxSysExMessageBytes = 0x10000;
inline constexpr std::size_t kMaxSysExDataBytes = kMaxSysExMessageBytes - 1;

// The text of a stored message, whose data are the bytes after F0:
// "0xf0;0x43;0x10;0xf7" for 43 10 F7; empty for no data.
[[nodiscard]] std::string SysExMessageText(const SysExBytes& data);
// The text of bytes loaded from a file: each byte as a blank and two
// upper-case digits (" F0 43 F7").
[[nodiscard]] std::string SysExFileText(const SysExBytes& bytes);

// The bytes of a message text. Every part between separators must be a
// hexadecimal byte (00 to FF, "0x" allowed); otherwise the reason.
[[nodiscard]] std::expected<SysExBytes, std::string> ParseSysExMessage(std::string_view text);

// What keeps the bytes from being one well-formed message (F0, 7-bit data,
// F7), as a sentence for the user; empty for a well-formed or an empty message.
[[nodiscard]] std::string SysExFramingProblem(const SysExBytes& message);
// The message made well-formed: F0 put first and F7 last where missing, and
// the bytes between cut to their low 7 bits.
[[nodiscard]] SysExBytes FixSysExFraming(SysExBytes message);
// The data an event stores of a message: the bytes after F0.
[[nodiscard]] SysExBytes SysExDataOf(const SysExBytes& message);

// The message text with its checksum appended: the text trimmed, a blank and
// the checksum as two upper-case digits. The checksum covers the selected
// text when there is a selection, else the whole text less its first `skip`
// bytes. The text unchanged when the text examined is empty.
[[nodiscard]] std::string AppendSysExChecksum(const std::string& text, const std::string& selection, int skip);

} // namespace qs::dlg
