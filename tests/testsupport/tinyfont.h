#pragma once

#include <string>

namespace qs::test {

// The bytes of the least font file that names its family: the sfnt header and
// one name table whose family entry is the text (Windows platform, UTF-16).
// Files of one family differ by their edition, a byte after the table.
std::string TinyFontBytes(const std::string& family, char edition = 0);

} // namespace qs::test
