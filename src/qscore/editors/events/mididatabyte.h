#pragma once

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

namespace qs::dlg {

// A MIDI data byte typed into an event dialog: read in base 16 with
// hexadecimal display, else with the base of its prefix ("0x" hexadecimal, a
// leading 0 octal), and only 0 to 127 is a data byte. Anything else is refused
// with a message that names the field, rather than being cut to 8 bits.
[[nodiscard]] std::expected<std::uint8_t, std::string> ConvertMidiDataByte(std::string_view text, bool hex,
                                                                           std::string_view fieldName);

} // namespace qs::dlg
