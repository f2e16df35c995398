#pragma once

#include <string>

namespace qs {

// True when the texts are equal after both are turned to lower case with the
// global locale's mapping.
[[nodiscard]] bool EqualsNoCase(const std::string& a, const std::string& b);
// The text as EqualsNoCase compares it: two texts it takes as equal fold alike.
[[nodiscard]] std::string FoldedCase(const std::string& text);

// The text without blanks, form feeds, line feeds, carriage returns and tabs at
// either end.
[[nodiscard]] std::string TrimWhitespace(const std::string& text);

// The text without control characters and without bytes from 128 on, as the
// MIDI file reader wants its meta-event texts.
[[nodiscard]] std::string RemoveControlCharacters(const std::string& text);

} // namespace qs
