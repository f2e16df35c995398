#pragma once

#include <expected>
#include <optional>
#include <string>
#include <string_view>

namespace qs::dlg {

// Whole numbers in edit fields: written in plain decimal, read back with the
// base their prefix gives ("0x" hexadecimal, a leading 0 octal, otherwise
// decimal). Reading stops at the first character that is no digit; text that
// starts with no number reads as 0, and a number too large for an int gives
// the nearest end of the range.
[[nodiscard]] std::string NumberText(int value);
[[nodiscard]] int ParseNumberText(std::string_view text);

// The one rule for a number typed in a field: the whole text, blanks at
// either end aside, as a signed decimal number ("+" allowed); empty for a
// text that is anything else, even in part, or too large to hold.
[[nodiscard]] std::optional<long long> WholeNumber(std::string_view text);
// A number field's text as an int by that rule, an empty or blank text
// counting 0; empty for any other text, or a number too large for an int.
[[nodiscard]] std::optional<int> NumberFieldValue(std::string_view text);
// What a number field whose text is no whole number by that rule says.
inline constexpr const char* kNotAWholeNumber = "value must be a whole number";
// A number field's value by that rule when it lies from -limit to limit;
// otherwise kNotAWholeNumber for a text that is no whole number, else the
// field's own message of its range.
[[nodiscard]] std::expected<int, std::string> NumberFieldWithin(std::string_view text, int limit,
                                                                std::string_view rangeMessage);

// A MIDI data byte as shown: "0x%02X" with hexadecimal display, else
// decimal. Read back in base 16 with hexadecimal display, else with the base
// of its prefix; the result keeps its low 8 bits.
[[nodiscard]] std::string MidiByteText(int value, bool hex);
[[nodiscard]] int ParseMidiByte(std::string_view text, bool hex);

} // namespace qs::dlg
