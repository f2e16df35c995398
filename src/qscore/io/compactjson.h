#pragma once

#include <map>
#include <string>
#include <string_view>

namespace qs {

// JSON text in the compact one-line form of the song export and the state
// report: ", " between items, ": " after keys, members in key order. Strings
// are escaped as that form does (quote, backslash, the named controls, other
// controls as \u00XX, and the line and paragraph separators); every other
// byte is written as it is, so no byte of a text is lost or changed.
class CompactJson {
public:
    static void AppendString(std::string& out, std::string_view text);
    // An object whose members are all strings.
    static void AppendObject(std::string& out, const std::map<std::string, std::string>& members);
};

} // namespace qs
