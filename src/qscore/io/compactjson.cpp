/*
 * Builds JSON text by appending to the caller's string, which keeps what it already holds.
 * AppendObject passes keys and values alike through AppendString, so both are quoted and escaped;
 * an empty map gives {}.
 */
#include "qscore/io/compactjson.h"

#include <fmt/format.h>

namespace qs {

void CompactJson::AppendString(std::string& out, std::string_view text)
{
    out.push_back('"');
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Unsigned, since a byte such as 0xE2 is negative where char is signed and would pass the
        // control test below.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '\\':
            out += "\\\\";
            continue;
        case '"':
            out += "\\\"";
            continue;
        case '\b':
            out += "\\b";
            continue;
        case '\f':
            out += "\\f";
            continue;
        case '\n':
            out += "\\n";
            continue;
        case '\r':
            out += "\\r";
            continue;
        case '\t':
            out += "\\t";
            continue;
        default:
            break;
        }
        if (byte <= 0x1F) {
            out += fmt::format("\\u{:04x}", byte);
        } else if (byte == 0xE2 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x80 &&
                   (static_cast<unsigned char>(text[i + 2]) == 0xA8 ||
                    static_cast<unsigned char>(text[i + 2]) == 0xA9)) {
            out += static_cast<unsigned char>(text[i + 2]) == 0xA8 ? "\\u2028" : "\\u2029";
            // The separators are three bytes in UTF-8, E2 80 A8 and E2 80 A9: this skips two and
            // the loop's own step the third. An E2 too near the end to have two bytes after it is
            // copied as it is.
            i += 2;
        } else {
            out.push_back(c);
        }
    }
    out.push_back('"');
}

void CompactJson::AppendObject(std::string& out, const std::map<std::string, std::string>& members)
{
    out.push_back('{');
    bool first = true;
    for (const auto& [key, value] : members) {
        if (!first) {
            out += ", ";
        }
        first = false;
        AppendString(out, key);
        out += ": ";
        AppendString(out, value);
    }
    out.push_back('}');
}

} // namespace qs
