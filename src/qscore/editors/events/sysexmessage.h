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
// event's data bytes as they are stored, as hexadecimal bytes between any of
// these separators (a line break separates too, for a message over several
// lines).
inline constexpr std::string_view kSysExSeparators = ", ;:\t\r\n";
// The most bytes a song file keeps of a message.
inline constexpr std::size_t kMaxSysExBytes = 0xFFFF;

// The text of stored data: "0xf0;0x43;0x10;0xf7" for F0 43 10 F7; empty for
// no data.
[[nodiscard]] std::string SysExMessageText(const SysExBytes& data);
// The text of bytes loaded from a file: each byte as a blank and two
// upper-case digits (" F0 43 F7").
[[nodiscard]] std::string SysExFileText(const SysExBytes& bytes);

// The bytes of a message text. Every part between separators must be a
// hexadecimal byte (00 to FF, "0x" allowed), and there are at most
// kMaxSysExBytes of them; otherwise the reason.
[[nodiscard]] std::expected<SysExBytes, std::string> ParseSysExMessage(std::string_view text);

// The message text with its checksum appended: the text trimmed, a blank and
// the checksum as two upper-case digits. The checksum covers the selected
// text when there is a selection, else the whole text less its first `skip`
// bytes. The text unchanged when the text examined is empty.
[[nodiscard]] std::string AppendSysExChecksum(const std::string& text, const std::string& selection, int skip);

} // namespace qs::dlg
